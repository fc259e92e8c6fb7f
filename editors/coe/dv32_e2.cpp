// DV32_E2: the start-up of dv32_COE, the employer editor program.
#include "editors/coe/dv32_e2.h"

#include "editors/coe/editor_main.h"
#include "editors/shared/editor_start.h"

namespace editors::coe {

void StartEditor(CoeRun& run) {
  auto details = [&run]() -> screens::RecordScreen& { return run.fm13.Get(); };
  auto mtd = [&run]() -> screens::RecordScreen& { return run.fm8.Get(); };
  auto ytd = [&run]() -> screens::RecordScreen& { return run.fm7.Get(); };
  const CommandTable table = {
      {.code = kEditDetails, .form = details},
      {.code = kEditMtdTotals, .form = mtd},
      {.code = kEditYtdTotals, .form = ytd},
      {.code = kViewDetails, .form = details, .view = true, .lastFieldBox = 11},
      {.code = kViewMtdTotals, .form = mtd, .view = true, .lastFieldBox = 29},
      {.code = kViewYtdTotals, .form = ytd, .view = true, .lastFieldBox = 29},
  };
  editors::StartEditor(run, kHelpFileLower, table);
}

void EditorMain(platform::System& system) { RunEditor<CoeRun>(system, &StartEditor); }

}  // namespace editors::coe
