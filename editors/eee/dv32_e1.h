#pragma once
// DV32_E1: the start-up of dv32_EEE, the employee editor program (allowances, base data,
// accumulated data), and the state of one run of it.

#include "editors/eee/accumed.h"
#include "editors/eee/allowed.h"
#include "editors/eee/eeedit.h"
#include "editors/shared/editor_run.h"
#include "platform/forms/forms.h"

namespace editors::eee {

// The command codes of dv32_EEE.
enum CommandCode : std::int16_t {
  kEditAllowances = 1,
  kEditBaseData = 2,
  kEditAccumulated = 3,
  kViewAllowances = 21,
  kViewBaseData = 22,
  kViewAccumulated = 23,
};

struct EeeRun : EditorRun {
  explicit EeeRun(platform::System& system) : EditorRun(system) {}
  forms::FormHandle<dv32fm11> fm11 = FormOf<dv32fm11>();  // ALLOWED
  forms::FormHandle<dv32fm4> fm4 = FormOf<dv32fm4>();
  forms::FormHandle<dv32fm12> fm12 = FormOf<dv32fm12>();  // ACCUMED
};

// AcceptHandOver, HelpRegister("dorvi32.HLP") and the command of the code.
void StartEditor(EeeRun& run);

}  // namespace editors::eee
