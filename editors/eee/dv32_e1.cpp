#include "editors/eee/dv32_e1.h"

#include "editors/eee/editor_main.h"
#include "editors/shared/editor_start.h"

namespace editors::eee {

void StartEditor(EeeRun& run) {
  auto allowances = [&run]() -> screens::RecordScreen& { return run.fm11.Get(); };
  auto base = [&run]() -> screens::RecordScreen& { return run.fm4.Get(); };
  auto accumulated = [&run]() -> screens::RecordScreen& { return run.fm12.Get(); };
  const CommandTable table = {
      {.code = kEditAllowances, .form = allowances},
      {.code = kEditBaseData, .form = base},
      {.code = kEditAccumulated, .form = accumulated},
      {.code = kViewAllowances, .form = allowances, .view = true, .lastFieldBox = 29},
      {.code = kViewBaseData,
       .form = base,
       .view = true,
       .furtherHidden = {"cmdDeleteEmployee"},
       .lastFieldBox = 27,
       .disabledControls = {"optActive", "optDeactivated", "optTerminated", "optFullTime", "optPartTime",
                            "optCasual", "optWeekly", "optFortnightly", "optMonthly", "optGenExempYes",
                            "optGenExempNo", "optMediVarYes", "optMediVarNo", "optRDOYes", "optRDONo"}},
      {.code = kViewAccumulated, .form = accumulated, .view = true, .lastFieldBox = 6},
  };
  editors::StartEditor(run, kHelpFileLower, table);
}

void EditorMain(platform::System& system) { RunEditor<EeeRun>(system, &StartEditor); }

}  // namespace editors::eee
