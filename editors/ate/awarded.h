#pragma once
// AWARDED: the award editor dv32fm9. One AwardRecord of the file awards at a time: the award's
// hours, rates, leave, termination factor, sick hours, super and other amounts, with the
// record-screen pattern for the rest. A free award number is entered by typing a name over it.

#include <string>
#include <vector>

#include "common/records.h"
#include "editors/shared/editor_run.h"
#include "screens/record_screen.h"
#include "platform/forms/forms.h"

namespace editors::ate {

class dv32fm9 : public screens::KeyedRecordScreen<common::AwardRecord> {
 public:
  explicit dv32fm9(EditorRun& run);

  void ShowAwardRecord() { ShowRecord(); }
  void SaveAwardIfChanged() { SaveIfChanged(); }

  forms::Label lblAwardName{*this, "lblAwardName"};
  forms::Label lblNormalhours{*this, "lblNormalhours"};
  forms::Label lblNormalRate2{*this, "lblNormalRate2"};
  forms::Label lblNormalRate3{*this, "lblNormalRate3"};
  forms::Label lblNormalRate4{*this, "lblNormalRate4"};
  forms::Label Label1{*this, "Label1"};
  forms::Frame frmCasLLFixed{*this, "frmCasLLFixed"};
  forms::OptionButton optCasLLFixedYes{frmCasLLFixed, "optCasLLFixedYes"};
  forms::OptionButton optCasLLFixedNo{frmCasLLFixed, "optCasLLFixedNo"};
  forms::Label lblOverRate1{*this, "lblOverRate1"};
  forms::Label lblOverRate2{*this, "lblOverRate2"};
  forms::Label lblOverRate3{*this, "lblOverRate3"};
  forms::Label lblOverRate4{*this, "lblOverRate4"};
  forms::Label lblOverRate5{*this, "lblOverRate5"};
  forms::Label lblAnnualLeaveHrs{*this, "lblAnnualLeaveHrs"};
  forms::Label lblLeaveLoadPercent14{*this, "lblLeaveLoadPercent14"};
  forms::Label lblTermination{*this, "lblTermination"};
  forms::Label lbl18{*this, "lbl18"};
  forms::Label lbl19{*this, "lbl19"};
  forms::Label lbl20{*this, "lbl20"};
  forms::Label lbl21{*this, "lbl21"};
  forms::Label lblCoSuperName{*this, "lblCoSuperName"};
  forms::Label lblCoSupePercent{*this, "lblCoSupePercent"};
  forms::Label lblCoSuperAmount{*this, "lblCoSuperAmount"};
  forms::Label lblSuperMin{*this, "lblSuperMin"};
  forms::Label lblOtherPercent{*this, "lblOtherPercent"};
  forms::Label lblOtherAmount{*this, "lblOtherAmount"};
  forms::CheckBox chkCasNR2Flat{*this, "chkCasNR2Flat"};
  forms::CheckBox chkCasNR3Flat{*this, "chkCasNR3Flat"};
  forms::CheckBox chkCasNR4Flat{*this, "chkCasNR4Flat"};
  forms::CheckBox chkCasNR5Flat{*this, "chkCasNR5Flat"};

  // The no-casual-holiday check box of normal rate r (2 to 5).
  forms::CheckBox& NoCasualHolidayBox(int r);

 protected:
  void FillForm() override;
  void FormToRecord() override;
  std::vector<std::string> ListLines() override;

 private:
  static screens::RecordScreenSettings Settings();
};

// The termination factor typed into its box: its value when above -1, else 99.9999 (the
// amount is entered by hand); Overflow (6) for a value no Currency holds.
common::Currency TermFactorFromBox(std::string_view text);

}  // namespace editors::ate
