#include "editors/ate/dv32_e3.h"

#include "editors/ate/editor_main.h"
#include "editors/shared/editor_start.h"

namespace editors::ate {

void StartEditor(AteRun& run) {
  auto awards = [&run]() -> screens::RecordScreen& { return run.fm9.Get(); };
  auto taxScales = [&run]() -> screens::RecordScreen& { return run.fm10.Get(); };
  const CommandTable table = {
      {.code = kEditAwards, .form = awards},
      {.code = kEditTaxScales, .form = taxScales},
      {.code = kViewAwards,
       .form = awards,
       .view = true,
       .lastFieldBox = 23,
       .disabledControls = {"optCasLLFixedYes", "optCasLLFixedNo", "chkCasNR2Flat", "chkCasNR3Flat", "chkCasNR4Flat",
                            "chkCasNR5Flat"}},
      {.code = kViewTaxScales, .form = taxScales, .view = true, .furtherHidden = {"lstTaxScale"}, .lastFieldBox = 35},
  };
  editors::StartEditor(run, kHelpFileUpper, table);
}

void EditorMain(platform::System& system) { RunEditor<AteRun>(system, &StartEditor); }

}  // namespace editors::ate
