#include "editors/ate/awarded.h"

#include "common/text.h"
#include "editors/shared/form_layout.h"
#include "screens/field_table.h"
#include "platform/dos/dos.h"

namespace editors::ate {

namespace {

using screens::AmountBox;
using common::AwardRecord;
using common::Currency;
using Row = screens::FieldRow<AwardRecord>;

constexpr int kTermFactorBox = 15;

screens::FieldAccess<AwardRecord, Currency> Amount(Currency AwardRecord::*member) {
  return [member](AwardRecord& r) -> Currency& { return r.*member; };
}
screens::FieldAccess<AwardRecord, Currency> NormalRate(int r) {
  return [r](AwardRecord& a) -> Currency& { return a.NormalRate(r); };
}
screens::FieldAccess<AwardRecord, Currency> OvertimeRate(int r) {
  return [r](AwardRecord& a) -> Currency& { return a.overtimeRate.at(static_cast<std::size_t>(r - 1)); };
}
screens::FieldAccess<AwardRecord, Currency> SickHours(int y) {
  return [y](AwardRecord& a) -> Currency& { return a.sickHours.at(static_cast<std::size_t>(y - 1)); };
}

Row NameRow() {
  Row row = screens::TextFieldBox<AwardRecord>({2, 0, 2, 18, 36, "Award Name"},
                                              [](AwardRecord& r) -> std::string& { return r.name; });
  return row;
}

Row FundNameRow() {
  Row row;
  static_cast<screens::BoxPlace&>(row) = screens::BoxPlace{11, 0, 15, 12, 24, "Super Name"};
  row.show = [](const AwardRecord& r) { return common::TrimBlanks(r.superFundName); };
  row.readBack = [](AwardRecord& r, const std::string& text) {
    r.superFundName = common::FieldText(common::TrimBlanks(text), 10);
  };
  return row;
}

Row TermFactorRow() {
  Row row;
  static_cast<screens::BoxPlace&>(row) = screens::BoxPlace{kTermFactorBox, 26, 11, 12, 19, "Term Factor"};
  row.show = [](const AwardRecord& r) { return common::FormatNumber(r.termFactor, "#0.00##"); };
  row.readBack = [](AwardRecord& r, const std::string& text) { r.termFactor = TermFactorFromBox(text); };
  return row;
}

// The rows in the order the boxes are filled and read back.
screens::FieldTable<AwardRecord> AwardFields() {
  return {
      NameRow(),
      AmountBox<AwardRecord>({3, 0, 4, 12, 0, "Normal Hours"}, Amount(&AwardRecord::normalHours), "##0.00##"),
      AmountBox<AwardRecord>({4, 0, 7, 12, 2, "Normal Rate"}, NormalRate(2), "0.00##"),
      AmountBox<AwardRecord>({5, 13, 7, 12, 4, "Normal Rate"}, NormalRate(3), "0.00##"),
      AmountBox<AwardRecord>({6, 26, 7, 12, 6, "Normal Rate"}, NormalRate(4), "0.00##"),
      AmountBox<AwardRecord>({0, 39, 7, 12, 8, "Normal Rate"}, NormalRate(5), "0.00##"),
      AmountBox<AwardRecord>({8, 0, 9, 12, 12, "O/Time Rate"}, OvertimeRate(1), "0.00##"),
      AmountBox<AwardRecord>({9, 13, 9, 12, 13, "O/Time Rate"}, OvertimeRate(2), "0.00##"),
      AmountBox<AwardRecord>({10, 26, 9, 12, 14, "O/Time Rate"}, OvertimeRate(3), "0.00##"),
      AmountBox<AwardRecord>({1, 39, 9, 12, 15, "O/Time Rate"}, OvertimeRate(4), "0.00##"),
      AmountBox<AwardRecord>({7, 52, 9, 12, 16, "O/Time Rate"}, OvertimeRate(5), "0.00##"),
      AmountBox<AwardRecord>({13, 0, 11, 12, 17, "Ann Leave Hrs (Award)"}, Amount(&AwardRecord::annualLeaveHours),
                             "##0.00"),
      AmountBox<AwardRecord>({14, 13, 11, 12, 18, "Leave Load %"}, Amount(&AwardRecord::leaveLoadingPercent),
                             "##0.00"),
      TermFactorRow(),
      AmountBox<AwardRecord>({18, 0, 13, 12, 20, "Sick Hrs"}, SickHours(1), "##0.00"),
      AmountBox<AwardRecord>({19, 13, 13, 12, 21, "Sick Hrs"}, SickHours(2), "##0.00"),
      AmountBox<AwardRecord>({20, 26, 13, 12, 22, "Sick Hrs"}, SickHours(3), "##0.00"),
      AmountBox<AwardRecord>({21, 39, 13, 12, 23, "Sick Hrs"}, SickHours(4), "##0.00"),
      FundNameRow(),
      AmountBox<AwardRecord>({23, 13, 15, 12, 25, "Super Percent/Dollar Amount"}, Amount(&AwardRecord::superPercent),
                             "##0.00"),
      AmountBox<AwardRecord>({22, 26, 15, 12, 26, "Super Percent/Dollar Amount"}, Amount(&AwardRecord::superDollars),
                             "##0.00"),
      AmountBox<AwardRecord>({12, 39, 15, 12, 27, "Super Min"}, Amount(&AwardRecord::superMinimum), "##00.00"),
      AmountBox<AwardRecord>({17, 0, 17, 12, 28, "Other Percent/Dollar Amount"}, Amount(&AwardRecord::otherPercent),
                             "##0.00"),
      AmountBox<AwardRecord>({16, 13, 17, 12, 29, "Other Percent/Dollar Amount"}, Amount(&AwardRecord::otherDollars),
                             "##0.00"),
  };
}

}  // namespace

Currency TermFactorFromBox(std::string_view text) {
  const double value = common::NumberValue(text);
  if (!(value > -1.0)) return common::ManualTermFactor;
  return Currency::From(value);
}

screens::RecordScreenSettings dv32fm9::Settings() {
  screens::RecordScreenSettings s;
  s.formName = "dv32fm9";
  s.selectName = "cmdSelectAward";
  s.previousName = "cmdPreviousAward";
  s.nextName = "cmdNextAward";
  s.listName = "lstAward";
  s.files = {common::kAwardFile};
  s.initialisationTest = std::string(common::kAwardFile.name);
  s.lastNumber = common::LastAwardNumber;
  s.editTitle = "Edit Award Data";
  s.viewTitle = "Print Award Data";
  s.printerTitle = "Print Award";
  s.firstMessage = "This is the first award.";
  s.lastMessage = "This is the last award.";
  s.captionFileWord = "AWARDS";
  s.captionMiddle = " : Award ";
  s.captionTail = "  Data @ ";
  s.emptyListAtPick = true;
  return s;
}

dv32fm9::dv32fm9(EditorRun& run) : KeyedRecordScreen(run, Settings(), common::kAwardFile, run.award) {
  PlaceForm(*this, "Award Edit", 1, 2, 78, 20);

  PlaceLabel(lblAwardName, "Award Name", 0, 1, 11, 37);
  PlaceLabel(lblNormalhours, "Normal Hours", 0, 3, 13, 38);
  PlaceLabel(lblNormalRate2, "Normal Rate2", 0, 5, 12, 45);
  PlaceLabel(lblNormalRate3, "Normal Rate3", 13, 5, 13, 46);
  PlaceLabel(lblNormalRate4, "Normal Rate4", 26, 5, 13, 41);
  PlaceLabel(Label1, "Normal Rate5", 39, 5, 12, 56);
  PlaceFrame(frmCasLLFixed, "Cas Hol Fixed", 51, 5, 15, 3, 11);
  optCasLLFixedYes.Caption = "Yes";
  optCasLLFixedYes.Move(0, 0, 7, 1);
  optCasLLFixedYes.TabIndex = 9;
  optCasLLFixedYes.BackColor = 3;
  optCasLLFixedYes.Value = true;
  optCasLLFixedNo.Caption = "No";
  optCasLLFixedNo.Move(7, 0, 6, 1);
  optCasLLFixedNo.TabIndex = 10;
  optCasLLFixedNo.BackColor = 3;
  optCasLLFixedNo.TabStop = false;
  PlaceLabel(lblOverRate1, "O/Time Rate1", 0, 8, 13, 42);
  PlaceLabel(lblOverRate2, "O/Time Rate2", 13, 8, 13, 43);
  PlaceLabel(lblOverRate3, "O/Time Rate3", 26, 8, 13, 44);
  PlaceLabel(lblOverRate4, "O/Time Rate4", 39, 8, 13, 57);
  PlaceLabel(lblOverRate5, "O/Time Rate5", 52, 8, 13, 58);
  PlaceLabel(lblAnnualLeaveHrs, "Ann Leave Hrs", 0, 10, 14, 47);
  PlaceLabel(lblLeaveLoadPercent14, "Leave Load %", 13, 10, 13, 39);
  PlaceLabel(lblTermination, "Term Factor", 26, 10, 12, 40);
  PlaceLabel(lbl18, "Sick Hrs Yr1", 0, 12, 13, 48);
  PlaceLabel(lbl19, "Sick Hrs Yr2", 13, 12, 13, 49);
  PlaceLabel(lbl20, "Sick Hrs Yr3", 26, 12, 13, 50);
  PlaceLabel(lbl21, "Sick Hrs Yr4", 39, 12, 13, 51);
  PlaceLabel(lblCoSuperName, "Super Name", 0, 14, 11, 60);
  PlaceLabel(lblCoSupePercent, "Super %", 13, 14, 10, 52);
  PlaceLabel(lblCoSuperAmount, "Super $", 26, 14, 10, 53);
  PlaceLabel(lblSuperMin, "Super Min", 39, 14, 10, 61);
  PlaceLabel(lblOtherPercent, "Other %", 0, 16, 10, 54);
  PlaceLabel(lblOtherAmount, "Other $", 13, 16, 10, 55);

  int column = 0;
  int tabIndex = 1;
  for (int r = 2; r <= 5; ++r, column += 13, tabIndex += 2) {
    forms::CheckBox& box = NoCasualHolidayBox(r);
    box.Caption = "No C/Hol";
    box.Move(column, 6, 12, 1);
    box.TabIndex = tabIndex;
    box.BackColor = 3;
    controlTopics[box.Name()] = "No Cas Hol";
  }
  controlTopics[optCasLLFixedYes.Name()] = "Cas Hol Fixed";
  controlTopics[optCasLLFixedNo.Name()] = "Cas Hol Fixed";

  PlaceButton(*cmdSelect, 66, 1, 30);
  PlaceButton(*cmdRecordChanges, 66, 3, 31);
  PlaceButton(*cmdPrevious, 66, 5, 32);
  PlaceButton(*cmdNext, 66, 7, 33);
  PlaceButton(*cmdPrint, 66, 11, 34);
  PlaceButton(*cmdExitButton, 66, 16, 35);
  lstList->Move(39, 1, 26, 12);
  lstList->TabIndex = 59;

  AddFields(AwardFields());
  // What SaveAwardIfChanged compares: every field the form edits, the check boxes and options too.
  CompareFields(&AwardRecord::name, &AwardRecord::normalHours, &AwardRecord::noCasualHoliday, &AwardRecord::normalRate,
                &AwardRecord::overtimeRate, &AwardRecord::annualLeaveHours, &AwardRecord::leaveLoadingPercent,
                &AwardRecord::casualHolidayFixed, &AwardRecord::termFactor, &AwardRecord::sickHours,
                &AwardRecord::superFundName, &AwardRecord::superPercent, &AwardRecord::superDollars,
                &AwardRecord::superMinimum, &AwardRecord::otherPercent, &AwardRecord::otherDollars);
  ColourFieldBoxes(FieldBoxes);
}

forms::CheckBox& dv32fm9::NoCasualHolidayBox(int r) {
  switch (r) {
    case 2: return chkCasNR2Flat;
    case 3: return chkCasNR3Flat;
    case 4: return chkCasNR4Flat;
    default: return chkCasNR5Flat;
  }
}

// ShowAwardRecord's steps 2 and 3.
void dv32fm9::FillForm() {
  if (common::UpperCase(record.casualHolidayFixed) == "Y") {
    optCasLLFixedYes.Value = true;
  } else {
    optCasLLFixedNo.Value = true;
  }
  for (int r = 2; r <= 5; ++r)
    NoCasualHolidayBox(r).Value = record.NoCasualHoliday(r) == "Y" ? forms::kChecked : forms::kUnchecked;
  // Sick hours of years 3 and 4 left at 0 take the year before, as just filled.
  if (record.sickHours[2] == Currency{}) record.sickHours[2] = record.sickHours[1];
  if (record.sickHours[3] == Currency{}) record.sickHours[3] = record.sickHours[2];
  KeyedRecordScreen::FillForm();
}

// AwardFormToRecord.
void dv32fm9::FormToRecord() {
  KeyedRecordScreen::FormToRecord();
  record.casualHolidayFixed = optCasLLFixedYes.Value() ? "Y" : "N";
  for (int r = 2; r <= 5; ++r) record.NoCasualHoliday(r) = NoCasualHolidayBox(r).Value() == forms::kChecked ? "Y" : "N";
}

// FillAwardList: the used awards, read through a buffer of the list's own.
std::vector<std::string> dv32fm9::ListLines() {
  std::vector<std::string> lines;
  const int file = FileNumber(common::kAwardFile.name);
  for (int n = 1; n <= common::LastAwardNumber; ++n) {
    const AwardRecord listed = AwardRecord::Decode(Dos().Get(file, n));
    if (common::NameInUse(listed.name)) lines.push_back(common::RecordKey(n) + ".  " + listed.name);
  }
  return lines;
}

}  // namespace editors::ate
