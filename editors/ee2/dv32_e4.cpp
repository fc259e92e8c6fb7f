// DV32_E4: the start-up of dv32_EE2, the employee totals editor program. Its two screens are
// not in this version: their codes say so and hand back to the main program.
#include "editors/ee2/editor_main.h"
#include "editors/shared/editor_start.h"

namespace editors::ee2 {

namespace {

void StartEditor(EditorRun& run) {
  const CommandTable table = {
      {4, {}, false, {}, -1, {}, "Edit MTD Data"},
      {5, {}, false, {}, -1, {}, "Edit YTD Data"},
      {28, {}, true, {}, 29, {}, "Print MTD Data"},
      {29, {}, true, {}, 29, {}, "Print YTD Data"},
  };
  editors::StartEditor(run, kHelpFileLower, table);
}

}  // namespace

void EditorMain(platform::System& system) { RunEditor<EditorRun>(system, &StartEditor); }

}  // namespace editors::ee2
