#include "editors/eee/eeedit.h"

#include "common/text.h"
#include "editors/shared/entry_rules.h"
#include "editors/shared/field_rows.h"
#include "editors/shared/form_layout.h"
#include "platform/dos/dos.h"

namespace editors::eee {

namespace {

using screens::AmountBox;
using screens::CountBox;
using common::EmployeeRecord;
using Row = screens::FieldRow<EmployeeRecord>;

constexpr int kHolidayLoadBox = 6;
constexpr int kTerminationDateBox = 13;
constexpr int kQuestion9Box = 24;
constexpr int kChildrenBox = 25;
constexpr int kQuestion11Box = 26;

template <class T>
screens::FieldAccess<EmployeeRecord, T> Member(T EmployeeRecord::*member) {
  return [member](EmployeeRecord& r) -> T& { return r.*member; };
}

Row Text(screens::BoxPlace place, std::string EmployeeRecord::*member) {
  return screens::TextFieldBox<EmployeeRecord>(std::move(place), Member(member));
}

Row Date(screens::BoxPlace place, std::string EmployeeRecord::*member) {
  return DateRow<EmployeeRecord>(std::move(place), Member(member));
}

// The rows in the order the form is read back into the record.
screens::FieldTable<EmployeeRecord> BaseFields() {
  return {
      Text({0, 0, 1, 15, 0, "First Name"}, &EmployeeRecord::firstName),
      Text({1, 16, 1, 14, 1, "Middle Name"}, &EmployeeRecord::middleName),
      Text({2, 31, 1, 23, 2, "Surname"}, &EmployeeRecord::surname),
      Text({3, 0, 4, 15, 3, "Position"}, &EmployeeRecord::position),
      AmountBox<EmployeeRecord>({4, 18, 13, 12, 14, "Hourly Rate"}, Member(&EmployeeRecord::hourlyRate),
                                "#00.00##;(#00.00##)"),
      Date({5, 28, 10, 13, 11, "Date Started"}, &EmployeeRecord::startDate),
      AmountBox<EmployeeRecord>({6, 31, 13, 12, 15, "Hol Load Rate"}, Member(&EmployeeRecord::holidayLoadRate),
                                "#0.00##;(#0.00##)"),
      Text({7, 0, 7, 23, 6, "Street"}, &EmployeeRecord::street),
      Text({8, 24, 7, 19, 7, "Suburb"}, &EmployeeRecord::suburb),
      Text({9, 0, 10, 6, 8, "State"}, &EmployeeRecord::state),
      Text({10, 6, 10, 7, 9, "P Code"}, &EmployeeRecord::postcode),
      Text({11, 13, 10, 15, 10, "Telephone"}, &EmployeeRecord::telephone),
      Date({12, 16, 4, 13, 4, "Date of Birth"}, &EmployeeRecord::birthDate),
      Date({13, 30, 4, 13, 5, "Date Terminated"}, &EmployeeRecord::terminationDate),
      Text({14, 0, 13, 17, 13, "Tax File Number"}, &EmployeeRecord::taxFileNumber),
      CountBox<EmployeeRecord>({15, 15, 19, 4, 23, "Award"}, Member(&EmployeeRecord::awardNumber), "#0", 1),
      Text({16, 20, 19, 12, 24, "Union Name"}, &EmployeeRecord::unionName),
      Text({17, 33, 19, 12, 25, "Super Fund"}, &EmployeeRecord::superFund),
      RuleRow<EmployeeRecord>({18, 0, 22, 9, 26, "Bank BSB"}, Member(&EmployeeRecord::bsb), &BsbRule),
      RuleRow<EmployeeRecord>({19, 10, 22, 12, 27, "Account Number"}, Member(&EmployeeRecord::accountNumber),
                              &EmployeeAccountRule),
      RuleRow<EmployeeRecord>({20, 23, 22, 9, 28, "EFT ID No"}, Member(&EmployeeRecord::eftId), &EftIdRule),
      CountBox<EmployeeRecord>({21, 41, 10, 5, 12, "Year"}, Member(&EmployeeRecord::serviceYear), "#0", 1),
      AmountBox<EmployeeRecord>({22, 0, 19, 14, 22, "Rebate Claimed"}, Member(&EmployeeRecord::rebateClaimed),
                                "#0"),
      FlagRow<EmployeeRecord>({23, 42, 21, 4, 29, "Co Super"}, Member(&EmployeeRecord::companySuper), 'Y'),
      FlagRow<EmployeeRecord>({24, 38, 15, 5, 19, "Question 9"}, Member(&EmployeeRecord::question9), 'N'),
      FlagRow<EmployeeRecord>({26, 38, 16, 5, 20, "Question 11"}, Member(&EmployeeRecord::question11), 'N'),
      CountBox<EmployeeRecord>({25, 38, 17, 5, 21, "Children"}, Member(&EmployeeRecord::children), "#0", 0),
      FlagRow<EmployeeRecord>({27, 42, 22, 4, 30, "HECS"}, Member(&EmployeeRecord::hecs), 'N'),
  };
}

void PlaceOption(forms::OptionButton& option, std::string_view caption, int left, int top, int width,
                 int tabIndex, bool selected) {
  option.Caption = std::string(caption);
  option.Move(left, top, width, 1);
  option.TabIndex = tabIndex;
  option.BackColor = 3;
  option.ForeColor = 0;
  option.TabStop = selected;
  option.Value = selected;
}

}  // namespace

screens::RecordScreenSettings dv32fm4::Settings() {
  screens::RecordScreenSettings s;
  s.formName = "dv32fm4";
  s.files = {common::kEmployeeFile};
  s.initialisationTest = std::string(common::kEmployeeFile.name);
  s.lastNumber = common::LastEmployeeNumber;
  s.editTitle = "Edit Base Data";
  s.viewTitle = "Print Base Data";
  s.printerTitle = "Print Base Data";
  s.captionFileWord = "EEFILE";
  s.captionMiddle = " : Employee ";
  s.captionTail = "  Base Data @ ";
  s.emptyListAtPick = true;
  return s;
}

dv32fm4::dv32fm4(EditorRun& run)
    : KeyedRecordScreen(run, Settings(), common::kEmployeeFile, run.employee), run_(run) {
  PlaceForm(*this, "Edit Employee Data", 1, 3, 78, 25);

  PlaceFrame(frmMediVar, "Medicare Variation", 0, 15, 22, 3, 16);
  PlaceOption(optMediVarYes, "Yes", 2, 0, 8, 17, false);
  PlaceOption(optMediVarNo, "No", 10, 0, 7, 18, true);
  PlaceFrame(fraStatus, "Status", 46, 2, 19, 5, 31);
  PlaceOption(optActive, "Active", 1, 0, 15, 32, true);
  PlaceOption(optDeactivated, "Deactivated", 1, 1, 15, 33, false);
  PlaceOption(optTerminated, "Terminated", 1, 2, 15, 34, false);
  PlaceFrame(fraEmployed, "Employed", 46, 7, 19, 5, 35);
  PlaceOption(optFullTime, "Full Time", 1, 0, 15, 36, false);
  PlaceOption(optPartTime, "Part Time", 1, 1, 15, 37, false);
  PlaceOption(optCasual, "Casual", 1, 2, 15, 38, true);
  PlaceFrame(fraPayFrequency, "Pay Frequency", 46, 12, 19, 5, 39);
  PlaceOption(optWeekly, "Weekly", 1, 0, 15, 40, false);
  PlaceOption(optFortnightly, "Fortnightly", 1, 1, 15, 41, false);
  PlaceOption(optMonthly, "Monthly", 1, 2, 15, 42, true);
  PlaceFrame(fraTaxGenExemp, "Tax Gen Exemp", 46, 17, 19, 3, 43);
  PlaceOption(optGenExempYes, "Yes", 1, 0, 8, 44, false);
  PlaceOption(optGenExempNo, "No", 9, 0, 7, 45, true);
  PlaceFrame(fraPayRDO, "Pay R D O's", 46, 20, 19, 3, 46);
  PlaceOption(optRDOYes, "Yes", 1, 0, 8, 47, false);
  PlaceOption(optRDONo, "No", 9, 0, 7, 48, true);

  PlaceButton(*cmdSelect, 66, 2, 49);
  PlaceButton(*cmdRecordChanges, 66, 4, 50);
  PlaceButton(*cmdPrevious, 66, 6, 51);
  PlaceButton(*cmdNext, 66, 8, 52);
  cmdDeleteEmployee.Caption = "&Delete ";
  PlaceButton(cmdDeleteEmployee, 66, 12, 53);
  PlaceButton(*cmdPrint, 66, 12, 54);
  PlaceButton(*cmdExitButton, 66, 21, 55);

  PlaceLabel(lblFirstName, "First Name", 0, 0, 11, 56);
  PlaceLabel(lblMiddleName, "Middle Name", 16, 0, 12, 57);
  PlaceLabel(lblSurname, "Surname", 31, 0, 7, 58);
  PlaceLabel(lblPosition, "Position", 0, 3, 9, 59);
  PlaceLabel(lblHourlyRate, "Hourly Rate", 18, 12, 12, 60);
  PlaceLabel(lblStartDate, "Date Started", 28, 9, 13, 61);
  PlaceLabel(lblHolLoadRate, "Hol Load Rate", 31, 12, 14, 62);
  PlaceLabel(lblStreet, "Street", 0, 6, 8, 63);
  PlaceLabel(lblSuburb, "Suburb", 24, 6, 7, 64);
  PlaceLabel(lblState, "State", 0, 9, 5, 65);
  PlaceLabel(lblPostCode, "P Code", 6, 9, 6, 66);
  PlaceLabel(lblPhone, "Telephone", 13, 9, 10, 67);
  PlaceLabel(lblDateofBirth, "Date of Birth", 16, 3, 14, 68);
  PlaceLabel(lblDateTerminated, "Date Terminated", 30, 3, 16, 69);
  PlaceLabel(lblTaxFileNumber, "Tax File Number", 0, 12, 16, 70);
  PlaceLabel(lblAward, "Award", 15, 18, 5, 71);
  PlaceLabel(lblUnionName, "Union Name", 21, 18, 11, 72);
  PlaceLabel(lblSuperFund, "Super Fund", 33, 18, 11, 73);
  PlaceLabel(lblBankBSB, "Bank BSB", 0, 21, 8, 74);
  PlaceLabel(lblAccountNumber, "Account No", 11, 21, 11, 75);
  PlaceLabel(lblEFTIDNo, "EFT ID No", 23, 21, 10, 76);
  PlaceLabel(lblYear, " Year", 41, 9, 5, 77);
  PlaceLabel(lblRebateClaimed, "Rebate Claimed", 0, 18, 15, 78);
  lstList->Move(38, 2, 27, 11);
  lstList->TabIndex = 79;
  lstList->TabStop = false;
  PlaceLabel(lblCoSuper, "Co Super ", 34, 21, 8, 80);
  PlaceLabel(lblMediVarQ9, "Question 9", 25, 15, 11, 81);
  PlaceLabel(lblMediVarQ11, "Question 11", 25, 16, 12, 82);
  PlaceLabel(lblMediVarChildren, "Children", 25, 17, 11, 83);
  PlaceLabel(lblHECS, "HECS", 34, 22, 8, 84);

  AddFields(BaseFields());
  // Every field of the record counts, options included; the key and the record end pass
  // through as read.
  CompareAllButKeyAndEnd();
  ColourFieldBoxes(FieldBoxes);

  for (auto* option : {&optActive, &optDeactivated, &optTerminated}) controlTopics[option->Name()] = "Status";
  for (auto* option : {&optFullTime, &optPartTime, &optCasual}) controlTopics[option->Name()] = "Employed";
  for (auto* option : {&optWeekly, &optFortnightly, &optMonthly}) controlTopics[option->Name()] = "Pay Frequency";
  for (auto* option : {&optGenExempYes, &optGenExempNo}) controlTopics[option->Name()] = "Tax Gen Exemp";
  for (auto* option : {&optMediVarYes, &optMediVarNo}) controlTopics[option->Name()] = "Medicare Variation";
  for (auto* option : {&optRDOYes, &optRDONo}) controlTopics[option->Name()] = "Pay RDO's";
  controlTopics[cmdDeleteEmployee.Name()] = "Delete Command Button";

  cmdDeleteEmployee.onClick = [this] { cmdDeleteEmployee_Click(); };
}

// ShowBaseRecord's steps 2 to 7: the boxes, then the display rules and the option groups.
void dv32fm4::FillForm() {
  KeyedRecordScreen::FillForm();

  // Casual rule.
  const bool casual = common::UpperIs(record.employmentType, "C");
  if (!casual) FieldBoxes[kHolidayLoadBox].Text = "";
  FieldBoxes[kHolidayLoadBox].Visible = casual;
  lblHolLoadRate.Visible = casual;

  // Termination rule.
  const bool terminated = common::UpperIs(record.status, "T");
  if (!terminated) FieldBoxes[kTerminationDateBox].Text = "";
  FieldBoxes[kTerminationDateBox].Visible = terminated;
  lblDateTerminated.Visible = terminated;

  // Medicare rule: the question boxes keep their texts while hidden.
  const bool variation = common::UpperIs(record.medicareVariation, "Y");
  for (int index : {kQuestion9Box, kChildrenBox, kQuestion11Box}) FieldBoxes[index].Visible = variation;
  lblMediVarQ9.Caption = variation ? "Question  9" : " ";
  lblMediVarQ11.Caption = variation ? "Question 11" : " ";
  lblMediVarChildren.Caption = variation ? "Children" : " ";

  // Option groups; a code that no option stands for leaves the group as it was.
  const std::string status = common::UpperCase(record.status);
  if (status == "A") optActive.Value = true;
  if (status == "D") optDeactivated.Value = true;
  if (status == "T") optTerminated.Value = true;
  const std::string type = common::UpperCase(record.employmentType);
  if (type == "F") optFullTime.Value = true;
  if (type == "P") optPartTime.Value = true;
  if (type == "C") optCasual.Value = true;
  const std::string frequency = common::UpperCase(record.payFrequency);
  if (frequency == "W") optWeekly.Value = true;
  if (frequency == "F") optFortnightly.Value = true;
  if (frequency == "M") optMonthly.Value = true;
  const std::string exemption = common::UpperCase(record.taxGenExemption);
  if (exemption == "Y") optGenExempYes.Value = true;
  if (exemption == "N") optGenExempNo.Value = true;
  const std::string medicare = common::UpperCase(record.medicareVariation);
  if (medicare == "Y") optMediVarYes.Value = true;
  if (medicare == "N") optMediVarNo.Value = true;

  // RDO rule: only a full-time employee who is not paid monthly takes rostered days off.
  const std::string rdos = common::UpperCase(record.payRdos);
  if (rdos == "Y") {
    if (optFullTime.Value() && !optMonthly.Value()) {
      optRDOYes.Value = true;
    } else {
      optRDONo.Value = true;
    }
  } else if (rdos == "N") {
    optRDONo.Value = true;
  }
}

// BaseFormToRecord.
void dv32fm4::FormToRecord() {
  KeyedRecordScreen::FormToRecord();
  // The children rule: no children while question 11 reads "N".
  if (common::UpperCase(FieldBoxes[kQuestion11Box].Text()) == "N") record.children = 0;

  if (optActive.Value()) {
    record.status = "A";
  } else if (optDeactivated.Value()) {
    record.status = "D";
  } else if (optTerminated.Value()) {
    record.status = "T";
  }
  if (optFullTime.Value()) {
    record.employmentType = "F";
  } else if (optPartTime.Value()) {
    record.employmentType = "P";
  } else if (optCasual.Value()) {
    record.employmentType = "C";
  }
  if (optWeekly.Value()) {
    record.payFrequency = "W";
  } else if (optFortnightly.Value()) {
    record.payFrequency = "F";
  } else if (optMonthly.Value()) {
    record.payFrequency = "M";
  }
  if (optGenExempYes.Value()) record.taxGenExemption = "Y";
  if (optGenExempNo.Value()) record.taxGenExemption = "N";
  if (optMediVarYes.Value()) record.medicareVariation = "Y";
  if (optMediVarNo.Value()) record.medicareVariation = "N";
  if (optRDOYes.Value()) record.payRdos = "Y";
  if (optRDONo.Value()) record.payRdos = "N";
}

void dv32fm4::SetListButtons(bool enabled) {
  if (!enabled) {
    KeyedRecordScreen::SetListButtons(false);
    cmdDeleteEmployee.Enabled = false;
    return;
  }
  KeyedRecordScreen::SetListButtons(true);
  const bool edit = !program_.InViewMode();
  cmdRecordChanges->Enabled = edit;
  cmdDeleteEmployee.Enabled = edit;
}

void dv32fm4::cmdDeleteEmployee_Click() {
  if (DeleteEmployeeData()) {
    ShowBaseRecord();
    return;
  }
  SaveBaseIfChanged();
  ShowBaseRecord();
}

bool dv32fm4::DeleteEmployeeData() {
  const std::int16_t n = program_.currentEmployee;
  const std::string title = "Delete Employee " + common::NumberText(n) + " Data";
  dos::Dos& dos = Dos();
  const int eefile = FileNumber(common::kEmployeeFile.name);
  record = EmployeeRecord::Decode(dos.Get(eefile, n));
  if (record.firstName[0] == common::EmptyRecordMark) {
    Engine().MsgBox("No data exits for this employee.", forms::kOkOnly + forms::kExclamation, title);
    return false;
  }
  const std::string prompt = std::string("    *** WARNING ***") + "\r" +
                             "You are about to remove ALL DATA for this employee" + "\r\r" +
                             "Enter Y to proceed ... OR ..." + "\r" +
                             "Click OK or Cancel or Press Enter or Esc to exit.";
  const forms::InputResult answer = Engine().InputBox(prompt, title, "N");
  if (answer.cancelled || common::UpperCase(answer.text) != "Y") return false;

  record = EmployeeRecord::Deleted(record.key);
  run_.allowance = common::AllowanceRecord::Initial(n);
  run_.accum = common::AccumRecord::Initial(n);
  run_.pay = common::PayRecord::Initial(n);
  run_.employeeMtd = common::TotalsRecord::Initial(n);
  run_.employeeYtd = common::TotalsRecord::Initial(n);
  run_.termPay = common::TermPayRecord::Initial(n);

  // Each file with the record that goes into it, named together.
  EmptiedFile emptied[] = {
      Emptied<common::kAllowanceFile>(run_.allowance),
      Emptied<common::kAccumFile>(run_.accum),
      Emptied<common::kPayFile>(run_.pay),
      Emptied<common::kEmployeeMtdFile>(run_.employeeMtd),
      Emptied<common::kEmployeeYtdFile>(run_.employeeYtd),
      Emptied<common::kTermPayFile>(run_.termPay),
  };
  // Every file is open before anything is written, and eefile is written last, so that a
  // failure part way never leaves a free number over another employee's records.
  const std::string& path = program_.dataPath;
  for (EmptiedFile& e : emptied) e.number = dos.Open(path + std::string(e.file.name), e.file.recordLength);
  for (const EmptiedFile& e : emptied) dos.Put(e.number, n, e.bytes);
  dos.Put(eefile, n, record.Encode());
  for (const EmptiedFile& e : emptied) dos.Close(e.number);
  return true;
}

}  // namespace editors::eee
