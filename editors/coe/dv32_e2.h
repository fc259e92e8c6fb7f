#pragma once
// DV32_E2: the start-up of dv32_COE, the employer editor program (details, month-to-date and
// year-to-date totals), and the state of one run of it.

#include "editors/coe/codeted.h"
#include "editors/shared/editor_run.h"
#include "editors/shared/totals_screen.h"
#include "platform/forms/forms.h"

namespace editors::coe {

// The command codes of dv32_COE.
enum CommandCode : std::int16_t {
  kEditDetails = 1,
  kEditMtdTotals = 2,
  kEditYtdTotals = 3,
  kViewDetails = 21,
  kViewMtdTotals = 22,
  kViewYtdTotals = 23,
};

struct CoeRun : EditorRun {
  explicit CoeRun(platform::System& system) : EditorRun(system) {}
  forms::FormHandle<dv32fm13> fm13 = FormOf<dv32fm13>();                                  // CODETED
  forms::FormHandle<TotalsScreen> fm8 = FormOf<TotalsScreen>(TotalsMember::kEmployerMtd);  // COMTDED
  forms::FormHandle<TotalsScreen> fm7 = FormOf<TotalsScreen>(TotalsMember::kEmployerYtd);  // COYTDED
};

// AcceptHandOver, HelpRegister("dorvi32.HLP") and the command of the code.
void StartEditor(CoeRun& run);

}  // namespace editors::coe
