#pragma once
// EEEDIT: the employee base data editor dv32fm4. One EmployeeRecord of eefile at a time:
// every field of it in 28 boxes and six option groups, the display rules by employment type,
// status and Medicare variation, Delete (which empties the employee's records in all seven
// per-employee files) and the record-screen pattern for the rest. A new employee is entered by
// typing over a free number and recording it.

#include <string>

#include "common/records.h"
#include "editors/shared/editor_run.h"
#include "screens/record_screen.h"
#include "platform/forms/forms.h"

namespace editors::eee {

// One of the six other per-employee files that a deletion empties: the file, the bytes of the
// empty record that go into it and, once opened, its number.
struct EmptiedFile {
  common::DataFile file;
  std::string bytes;
  int number = 0;
};

// A file paired with its empty record. Only a record of the file's own length pairs with it,
// so that no list order can write one record type into another type's file.
template <const common::DataFile& File, class Record>
  requires(Record::kLength == File.recordLength)
EmptiedFile Emptied(const Record& emptyRecord) {
  return EmptiedFile{.file = File, .bytes = emptyRecord.Encode()};
}

class dv32fm4 : public screens::KeyedRecordScreen<common::EmployeeRecord> {
 public:
  explicit dv32fm4(EditorRun& run);

  // ---- the screen's own routines ----
  void ShowBaseRecord() { ShowRecord(); }
  void SaveBaseIfChanged() { SaveIfChanged(); }
  // Empties employee CurrentEmployee in the seven per-employee files after the warning;
  // returns whether it did.
  bool DeleteEmployeeData();
  void cmdDeleteEmployee_Click();

  // ---- controls, in the order they are drawn ----
  forms::Frame frmMediVar{*this, "frmMediVar"};
  forms::OptionButton optMediVarYes{frmMediVar, "optMediVarYes"};
  forms::OptionButton optMediVarNo{frmMediVar, "optMediVarNo"};
  forms::Frame fraStatus{*this, "fraStatus"};
  forms::OptionButton optActive{fraStatus, "optActive"};
  forms::OptionButton optDeactivated{fraStatus, "optDeactivated"};
  forms::OptionButton optTerminated{fraStatus, "optTerminated"};
  forms::Frame fraEmployed{*this, "fraEmployed"};
  forms::OptionButton optFullTime{fraEmployed, "optFullTime"};
  forms::OptionButton optPartTime{fraEmployed, "optPartTime"};
  forms::OptionButton optCasual{fraEmployed, "optCasual"};
  forms::Frame fraPayFrequency{*this, "fraPayFrequency"};
  forms::OptionButton optWeekly{fraPayFrequency, "optWeekly"};
  forms::OptionButton optFortnightly{fraPayFrequency, "optFortnightly"};
  forms::OptionButton optMonthly{fraPayFrequency, "optMonthly"};
  forms::Frame fraTaxGenExemp{*this, "fraTaxGenExemp"};
  forms::OptionButton optGenExempYes{fraTaxGenExemp, "optGenExempYes"};
  forms::OptionButton optGenExempNo{fraTaxGenExemp, "optGenExempNo"};
  forms::Frame fraPayRDO{*this, "fraPayRDO"};
  forms::OptionButton optRDOYes{fraPayRDO, "optRDOYes"};
  forms::OptionButton optRDONo{fraPayRDO, "optRDONo"};
  forms::CommandButton cmdDeleteEmployee{*this, "cmdDeleteEmployee"};
  forms::Label lblFirstName{*this, "lblFirstName"};
  forms::Label lblMiddleName{*this, "lblMiddleName"};
  forms::Label lblSurname{*this, "lblSurname"};
  forms::Label lblPosition{*this, "lblPosition"};
  forms::Label lblHourlyRate{*this, "lblHourlyRate"};
  forms::Label lblStartDate{*this, "lblStartDate"};
  forms::Label lblHolLoadRate{*this, "lblHolLoadRate"};
  forms::Label lblStreet{*this, "lblStreet"};
  forms::Label lblSuburb{*this, "lblSuburb"};
  forms::Label lblState{*this, "lblState"};
  forms::Label lblPostCode{*this, "lblPostCode"};
  forms::Label lblPhone{*this, "lblPhone"};
  forms::Label lblDateofBirth{*this, "lblDateofBirth"};
  forms::Label lblDateTerminated{*this, "lblDateTerminated"};
  forms::Label lblTaxFileNumber{*this, "lblTaxFileNumber"};
  forms::Label lblAward{*this, "lblAward"};
  forms::Label lblUnionName{*this, "lblUnionName"};
  forms::Label lblSuperFund{*this, "lblSuperFund"};
  forms::Label lblBankBSB{*this, "lblBankBSB"};
  forms::Label lblAccountNumber{*this, "lblAccountNumber"};
  forms::Label lblEFTIDNo{*this, "lblEFTIDNo"};
  forms::Label lblYear{*this, "lblYear"};
  forms::Label lblRebateClaimed{*this, "lblRebateClaimed"};
  forms::Label lblCoSuper{*this, "lblCoSuper"};
  forms::Label lblMediVarQ9{*this, "lblMediVarQ9"};
  forms::Label lblMediVarQ11{*this, "lblMediVarQ11"};
  forms::Label lblMediVarChildren{*this, "lblMediVarChildren"};
  forms::Label lblHECS{*this, "lblHECS"};

 protected:
  void FillForm() override;
  void FormToRecord() override;
  void SetListButtons(bool enabled) override;

 private:
  static screens::RecordScreenSettings Settings();
  EditorRun& run_;
};

}  // namespace editors::eee
