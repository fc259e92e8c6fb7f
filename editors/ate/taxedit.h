#pragma once
// TAXEDIT: the tax-scale editor dv32fm10. One TaxScaleRecord of taxfile at a time: nine
// brackets on every scale and, on scales 2, 6 and 7, the Medicare levy parameters below them
// (the form is cut short for the other scales).

#include <array>
#include <string>
#include <vector>

#include "common/records.h"
#include "editors/shared/editor_run.h"
#include "screens/record_screen.h"
#include "platform/forms/forms.h"

namespace editors::ate {

// True for the scales that show and store the Medicare parameters.
bool HasMedicarePart(int scale);

class dv32fm10 : public screens::KeyedRecordScreen<common::TaxScaleRecord> {
 public:
  explicit dv32fm10(EditorRun& run);

  void ShowTaxScaleRecord() { ShowRecord(); }
  void SaveTaxScaleIfChanged() { SaveIfChanged(); }

  // The bracket grid's labels lbl3 to lbl29: x, a and b of each row.
  std::array<forms::Label*, 27> GridLabels();
  // The Medicare part's labels Label1 to Label9.
  std::array<forms::Label*, 9> MedicareLabels();

  forms::Label lbl3{*this, "lbl3"}, lbl4{*this, "lbl4"}, lbl5{*this, "lbl5"};
  forms::Label lbl6{*this, "lbl6"}, lbl7{*this, "lbl7"}, lbl8{*this, "lbl8"};
  forms::Label lbl9{*this, "lbl9"}, lbl10{*this, "lbl10"}, lbl11{*this, "lbl11"};
  forms::Label lbl12{*this, "lbl12"}, lbl13{*this, "lbl13"}, lbl14{*this, "lbl14"};
  forms::Label lbl15{*this, "lbl15"}, lbl16{*this, "lbl16"}, lbl17{*this, "lbl17"};
  forms::Label lbl18{*this, "lbl18"}, lbl19{*this, "lbl19"}, lbl20{*this, "lbl20"};
  forms::Label lbl21{*this, "lbl21"}, lbl22{*this, "lbl22"}, lbl23{*this, "lbl23"};
  forms::Label lbl24{*this, "lbl24"}, lbl25{*this, "lbl25"}, lbl26{*this, "lbl26"};
  forms::Label lbl27{*this, "lbl27"}, lbl28{*this, "lbl28"}, lbl29{*this, "lbl29"};
  forms::Label Label1{*this, "Label1"}, Label2{*this, "Label2"}, Label3{*this, "Label3"};
  forms::Label Label4{*this, "Label4"}, Label5{*this, "Label5"}, Label6{*this, "Label6"};
  forms::Label Label7{*this, "Label7"}, Label8{*this, "Label8"}, Label9{*this, "Label9"};

 protected:
  void FillForm() override;
  void FormToRecord() override;
  std::vector<std::string> ListLines() override;

 private:
  static screens::RecordScreenSettings Settings();
};

}  // namespace editors::ate
