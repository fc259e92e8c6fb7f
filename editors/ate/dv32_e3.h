#pragma once
// DV32_E3: the start-up of dv32_ATE, the award and tax-scale editor program, and the state of
// one run of it.

#include "editors/ate/awarded.h"
#include "editors/ate/taxedit.h"
#include "editors/shared/editor_run.h"
#include "platform/forms/forms.h"

namespace editors::ate {

enum CommandCode : std::int16_t {
  kEditAwards = 1,
  kEditTaxScales = 7,
  kViewAwards = 21,
  kViewTaxScales = 31,
};

struct AteRun : EditorRun {
  explicit AteRun(platform::System& system) : EditorRun(system) {}
  forms::FormHandle<dv32fm9> fm9 = FormOf<dv32fm9>();
  forms::FormHandle<dv32fm10> fm10 = FormOf<dv32fm10>();
};

// AcceptHandOver, HelpRegister("DORVI32.HLP") and the command of the code.
void StartEditor(AteRun& run);

}  // namespace editors::ate
