// DV32_E2: the start-up of dv32_COE, the employer editor program. Its three screens are not in
// this version: their codes say so and hand back to the main program.
#include "editors/coe/editor_main.h"
#include "editors/shared/editor_start.h"

namespace editors::coe {

namespace {

void StartEditor(EditorRun& run) {
  const CommandTable table = {
      {1, {}, false, {}, -1, {}, "Employer Details"},
      {2, {}, false, {}, -1, {}, "Employer MTD Totals"},
      {3, {}, false, {}, -1, {}, "Employer YTD Totals"},
      {21, {}, true, {}, 11, {}, "Print Employer Details"},
      {22, {}, true, {}, 29, {}, "Print Employer MTD Totals"},
      {23, {}, true, {}, 29, {}, "Print Employer YTD Totals"},
  };
  editors::StartEditor(run, kHelpFileLower, table);
}

}  // namespace

void EditorMain(platform::System& system) { RunEditor<EditorRun>(system, &StartEditor); }

}  // namespace editors::coe
