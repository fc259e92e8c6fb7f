#pragma once
// CODETED: the employer details editor dv32fm13. Record 1 of codata32 (the EmployerRecord): the
// employer's address, tax numbers and bank details in twelve boxes, with the company and
// trading names shown above them (never edited: they are written back as they were read). The
// bank details are what the bank transfer file takes: bank code, user number, BSB, account.

#include <string>
#include <string_view>

#include "common/records.h"
#include "editors/shared/editor_run.h"
#include "screens/record_screen.h"
#include "platform/forms/forms.h"

namespace editors::coe {

// The direct-entry user number: "-", blanks and zero bytes removed from the trimmed entry,
// the rest cut to 6 characters with zeros in front ("000000" when nothing is left).
std::string EmployerUserNumberRule(std::string_view text);
// The employer's account: the trimmed entry, without its "-", blanks and zero bytes when it is
// longer than 9 characters, cut to 9 characters, left-aligned; "000000000" when its value is 0.
std::string EmployerAccountRule(std::string_view text);

class dv32fm13 : public screens::KeyedRecordScreen<common::EmployerRecord> {
 public:
  explicit dv32fm13(EditorRun& run);

  // ---- the screen's own routines ----
  void ShowEmployerRecord() { ShowRecord(); }
  void SaveEmployerIfChanged() { SaveIfChanged(); }

  // ---- controls, in the order they are drawn ----
  forms::Label lblCoName{*this, "lblCoName"};
  forms::Label lblCompanyName{*this, "lblCompanyName"};
  forms::Label lblTradeName{*this, "lblTradeName"};
  forms::Label lblTradingName{*this, "lblTradingName"};
  forms::Label lblStreet{*this, "lblStreet"};
  forms::Label lblSuburb{*this, "lblSuburb"};
  forms::Label lblState{*this, "lblState"};
  forms::Label lblPostCode{*this, "lblPostCode"};
  forms::Label lblTelephone{*this, "lblTelephone"};
  forms::Label lblACNNo{*this, "lblACNNo"};
  forms::Label lblTaxFileNo{*this, "lblTaxFileNo"};
  forms::Label lblGroupTaxNo{*this, "lblGroupTaxNo"};
  forms::Label lblBank{*this, "lblBank"};
  forms::Label lblUserNo{*this, "lblUserNo"};
  forms::Label lblBSBNo{*this, "lblBSBNo"};
  forms::Label lblACNo{*this, "lblACNo"};

 protected:
  void FillForm() override;

 private:
  static screens::RecordScreenSettings Settings();
};

}  // namespace editors::coe
