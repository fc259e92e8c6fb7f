#pragma once
// DV32_E4: the start-up of dv32_EE2, the employee totals editor program (month-to-date and
// year-to-date totals), and the state of one run of it.

#include "editors/shared/editor_run.h"
#include "editors/shared/totals_screen.h"
#include "platform/forms/forms.h"

namespace editors::ee2 {

// The command codes of dv32_EE2.
enum CommandCode : std::int16_t {
  kEditMtdTotals = 4,
  kEditYtdTotals = 5,
  kViewMtdTotals = 28,
  kViewYtdTotals = 29,
};

struct Ee2Run : EditorRun {
  explicit Ee2Run(platform::System& system) : EditorRun(system) {}
  forms::FormHandle<TotalsScreen> fm6 = FormOf<TotalsScreen>(TotalsMember::kEmployeeMtd);  // EEMTDED
  forms::FormHandle<TotalsScreen> fm5 = FormOf<TotalsScreen>(TotalsMember::kEmployeeYtd);  // EEYTDED
};

// AcceptHandOver, HelpRegister("dorvi32.HLP") and the command of the code.
void StartEditor(Ee2Run& run);

}  // namespace editors::ee2
