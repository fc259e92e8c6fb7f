#include "editors/eee/dv32_e1.h"

#include "editors/eee/editor_main.h"
#include "editors/shared/editor_start.h"

namespace editors::eee {

void StartEditor(EeeRun& run) {
  auto base = [&run]() -> screens::RecordScreen& { return run.fm4.Get(); };
  const CommandTable table = {
      {kEditAllowances, {}, false, {}, -1, {}, "Edit Allowance Data"},
      {kEditBaseData, base, false, {}, -1, {}, ""},
      {kEditAccumulated, {}, false, {}, -1, {}, "Edit Accumulated Data"},
      {kViewAllowances, {}, true, {}, 29, {}, "Print Allowance Data"},
      {kViewBaseData, base, true, {"cmdDeleteEmployee"}, 27,
       {"optActive", "optDeactivated", "optTerminated", "optFullTime", "optPartTime", "optCasual", "optWeekly",
        "optFortnightly", "optMonthly", "optGenExempYes", "optGenExempNo", "optMediVarYes", "optMediVarNo",
        "optRDOYes", "optRDONo"},
       ""},
      {kViewAccumulated, {}, true, {}, 6, {}, "Print Accumulated Data"},
  };
  editors::StartEditor(run, kHelpFileLower, table);
}

void EditorMain(platform::System& system) { RunEditor<EeeRun>(system, &StartEditor); }

}  // namespace editors::eee
