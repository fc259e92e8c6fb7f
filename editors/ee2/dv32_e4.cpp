// DV32_E4: the start-up of dv32_EE2, the employee totals editor program.
#include "editors/ee2/dv32_e4.h"

#include "editors/ee2/editor_main.h"
#include "editors/shared/editor_start.h"

namespace editors::ee2 {

void StartEditor(Ee2Run& run) {
  auto mtd = [&run]() -> screens::RecordScreen& { return run.fm6.Get(); };
  auto ytd = [&run]() -> screens::RecordScreen& { return run.fm5.Get(); };
  const CommandTable table = {
      {.code = kEditMtdTotals, .form = mtd},
      {.code = kEditYtdTotals, .form = ytd},
      {.code = kViewMtdTotals, .form = mtd, .view = true, .lastFieldBox = 29},
      {.code = kViewYtdTotals, .form = ytd, .view = true, .lastFieldBox = 29},
  };
  editors::StartEditor(run, kHelpFileLower, table);
}

void EditorMain(platform::System& system) { RunEditor<Ee2Run>(system, &StartEditor); }

}  // namespace editors::ee2
