#include "editors/ate/dv32_e3.h"

#include "editors/ate/editor_main.h"
#include "editors/shared/editor_start.h"

namespace editors::ate {

void StartEditor(AteRun& run) {
  auto awards = [&run]() -> screens::RecordScreen& { return run.fm9.Get(); };
  auto taxScales = [&run]() -> screens::RecordScreen& { return run.fm10.Get(); };
  const CommandTable table = {
      {kEditAwards, awards, false, {}, -1, {}, ""},
      {kEditTaxScales, taxScales, false, {}, -1, {}, ""},
      {kViewAwards, awards, true, {}, 23,
       {"optCasLLFixedYes", "optCasLLFixedNo", "chkCasNR2Flat", "chkCasNR3Flat", "chkCasNR4Flat", "chkCasNR5Flat"},
       ""},
      {kViewTaxScales, taxScales, true, {"lstTaxScale"}, 35, {}, ""},
  };
  editors::StartEditor(run, kHelpFileUpper, table);
}

void EditorMain(platform::System& system) { RunEditor<AteRun>(system, &StartEditor); }

}  // namespace editors::ate
