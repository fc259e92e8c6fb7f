#include "editors/shared/totals_screen.h"

#include <cstddef>
#include <vector>

#include "common/text.h"
#include "editors/shared/form_layout.h"
#include "screens/field_table.h"
#include "platform/dos/dos.h"

namespace editors {

namespace {

using common::Currency;
using common::TotalsRecord;

constexpr const char* kHoursPicture = "###0.00##";
constexpr const char* kAmountPicture = "######0.00##";
constexpr int kBoxWidth = 12;

// The members' rows, in the order of TotalsMember.
const TotalsMemberInfo kMembers[] = {
    {"dv32fm8", "Company MTD Edit", true, common::kEmployerMtdFile, &EditorRun::employerMtd, "", "",
     "Print Employer MTD Totals", "COMTDDAT", " MTD Data @ "},
    {"dv32fm7", "Company YTD Edit", true, common::kEmployerYtdFile, &EditorRun::employerYtd, "", "",
     "Print Employer YTD Totals", "COYTDDAT", " YTD Data @ "},
    {"dv32fm6", "Employee MTD Edit", false, common::kEmployeeMtdFile, &EditorRun::employeeMtd, "Edit MTD Data",
     "Print MTD Data", "Print Employee MTD Totals", "EEMTDDAT", "  MTD Data @ "},
    {"dv32fm5", "Employee YTD Edit", false, common::kEmployeeYtdFile, &EditorRun::employeeYtd, "Edit YTD Data",
     "Print YTD Data", "Print Employee YTD Totals", "EEYTDDAT", "  YTD Data @ "},
};

// ---- the labels: Left / Width and TabIndex on each form, in the columns of TotalsMember ----

struct LabelPlace {
  int left = -1;  // -1: the form has no such label
  int width = 0;
  int tabIndex = 0;
};

struct LabelRow {
  const char* name;
  const char* caption;
  int top;
  LabelPlace at[4];  // dv32fm8, dv32fm7, dv32fm6, dv32fm5
};

constexpr LabelPlace kNone{};
constexpr const char* kPaysProcessed = "lblPaysProcessed";
constexpr const char* kAbsentHours = "lbl6";
constexpr const char* kEmployerAbsentCaption = "Abs/Uwk Hrs";

const LabelRow kLabels[] = {
    {kPaysProcessed, "Pays Processed", 1, {{53, 13, 62}, {53, 11, 62}, {52, 10, 69}, {52, 11, 69}}},
    {"lblFirstName", "First Name", 2, {kNone, kNone, {0, 12, 35}, {0, 12, 35}}},
    {"lblMiddleName", "Middle Name", 2, {kNone, kNone, {12, 11, 37}, {12, 13, 37}}},
    {"lblSurname", "Surname", 2, {kNone, kNone, {24, 22, 38}, {25, 21, 38}}},
    {"lbl3", "Normal Hrs", 4, {{1, 10, 32}, {1, 10, 32}, {0, 10, 39}, {0, 10, 39}}},
    {"lbl4", "Overtime Hrs", 4, {{14, 12, 42}, {14, 12, 42}, {13, 13, 48}, {13, 13, 48}}},
    {"lbl5", "Off Sick Hrs", 4, {{27, 14, 43}, {27, 12, 43}, {26, 13, 49}, {26, 12, 49}}},
    {kAbsentHours, "Absent Hrs", 4, {{40, 12, 37}, {40, 12, 37}, {39, 11, 43}, {39, 11, 43}}},
    {"lbl7", "Pub Hol Hrs", 4, {{53, 11, 38}, {53, 12, 38}, {52, 12, 44}, {52, 12, 44}}},
    {"lbl8", "Ann Leave Hrs", 6, {{1, 13, 39}, {1, 14, 39}, {0, 13, 45}, {0, 13, 45}}},
    {"lbl9", "Normal Pay", 6, {{14, 10, 40}, {15, 10, 40}, {13, 10, 46}, {13, 10, 46}}},
    {"lbl10", "Sick Pay", 6, {{27, 10, 41}, {27, 10, 41}, {26, 10, 47}, {26, 12, 47}}},
    {"lbl11", "RDO Pay", 6, {{41, 10, 35}, {40, 10, 35}, {39, 8, 41}, {39, 12, 41}}},
    {"lbl12", "Overtime Pay", 6, {{53, 13, 51}, {53, 12, 51}, {52, 13, 57}, {52, 12, 57}}},
    {"lbl13", "Pre-Calc Pay", 8, {{1, 12, 44}, {1, 12, 44}, {0, 13, 50}, {0, 13, 50}}},
    {"lbl14", "Allow 1 Pay", 8, {{14, 12, 34}, {14, 12, 34}, {13, 12, 40}, {13, 12, 40}}},
    {"lbl15", "Allow 2 Pay", 8, {{27, 12, 36}, {27, 13, 36}, {26, 12, 42}, {26, 12, 42}}},
    {"lbl16", "Allow 3 Pay", 8, {{40, 13, 52}, {40, 12, 52}, {39, 12, 58}, {39, 12, 58}}},
    {"lbl17", "Allow 4 Pay", 8, {{53, 13, 45}, {53, 12, 45}, {52, 12, 51}, {52, 12, 51}}},
    {"lbl18", "Allow 5 Pay", 10, {{1, 12, 46}, {1, 12, 46}, {0, 12, 52}, {0, 12, 52}}},
    {"lbl19", "Holiday Pay", 10, {{14, 12, 47}, {14, 12, 47}, {13, 12, 53}, {13, 12, 53}}},
    {"Label1", "Hol Load Pay", 10, {{27, 12, 63}, {27, 13, 63}, {26, 13, 70}, {26, 12, 70}}},
    {"lbl20", "Pub Hol Pay", 10, {{40, 13, 48}, {40, 12, 48}, {39, 12, 54}, {39, 12, 54}}},
    {"lbl21", "LS Term Pay", 10, {{53, 12, 49}, {53, 12, 49}, {52, 12, 55}, {52, 12, 55}}},
    {"lbl22", "AL Term Pay", 12, {{1, 12, 50}, {1, 12, 50}, {0, 12, 56}, {0, 12, 56}}},
    {"lbl23", "Elig Term Pay", 12, {{14, 13, 53}, {14, 13, 53}, {13, 12, 60}, {13, 13, 60}}},
    {"lbl24", "Gross Pay", 12, {{27, 12, 54}, {27, 12, 54}, {26, 10, 61}, {26, 11, 61}}},
    {"lbl25", "Tax Payable", 12, {{40, 12, 55}, {40, 12, 55}, {39, 12, 62}, {39, 12, 62}}},
    {"lbl26", "Union Dues", 12, {{53, 12, 56}, {53, 11, 56}, {52, 10, 63}, {52, 12, 63}}},
    {"lbl27", "EE Super", 14, {{1, 12, 57}, {1, 11, 57}, {0, 10, 64}, {0, 10, 64}}},
    {"lbl28", "Co Super", 14, {{14, 10, 58}, {14, 10, 58}, {13, 10, 65}, {13, 10, 65}}},
    {"lbl29", "Other Deduct", 14, {{27, 13, 59}, {27, 12, 59}, {26, 12, 66}, {26, 12, 66}}},
    {"lbl30", "Net Pay", 14, {{40, 12, 60}, {40, 12, 60}, {39, 12, 67}, {39, 12, 67}}},
    {"lbl31", "Award Other", 14, {{53, 12, 61}, {53, 12, 61}, {52, 12, 68}, {52, 12, 68}}},
};

// ---- the 30 boxes: FieldBoxes index, field, place on the employee forms, picture, topic ----

using Access = screens::FieldAccess<TotalsRecord, Currency>;

Access Field(Currency TotalsRecord::*member) {
  return [member](TotalsRecord& r) -> Currency& { return r.*member; };
}
Access Allowance(int k) {
  return [k](TotalsRecord& r) -> Currency& { return r.allowancePay.at(static_cast<std::size_t>(k - 1)); };
}

struct BoxRow {
  int index;
  Access field;
  int top;
  int left;  // on the employee forms; the employer forms stand one column further right
  int tabIndex;
  const char* picture;
  const char* topic;
};

std::vector<BoxRow> BoxRows() {
  const char* h = kHoursPicture;
  const char* a = kAmountPicture;
  return {
      {3, Field(&TotalsRecord::normalHours), 5, 0, 0, h, "Normal Hours (Total)"},
      {4, Field(&TotalsRecord::overtimeHours), 5, 13, 1, h, "Overtime Hrs (Total)"},
      {5, Field(&TotalsRecord::sickHours), 5, 26, 2, h, "Off Sick Hrs (Total)"},
      {6, Field(&TotalsRecord::absentHours), 5, 39, 3, h, "Absent/Unworked Hrs (Total)"},
      {7, Field(&TotalsRecord::publicHolidayHours), 5, 52, 4, h, "Pub Hol Hrs (Total)"},
      {8, Field(&TotalsRecord::annualLeaveHours), 7, 0, 5, h, "Ann Leave Hrs (Total)"},
      {9, Field(&TotalsRecord::normalPay), 7, 13, 6, a, "Normal Pay (Total)"},
      {10, Field(&TotalsRecord::sickPay), 7, 26, 7, a, "Sick Pay (Total)"},
      {11, Field(&TotalsRecord::rdoPay), 7, 39, 8, a, "RDO Pay (Total)"},
      {12, Field(&TotalsRecord::overtimePay), 7, 52, 9, a, "Overtime Pay (Total)"},
      {13, Field(&TotalsRecord::preCalcPay), 9, 0, 10, a, "Pre-Calc Pay (Total)"},
      {14, Allowance(1), 9, 13, 11, a, "Allow 1 Pay (Total)"},
      {15, Allowance(2), 9, 26, 12, a, "Allow 2 Pay (Total)"},
      {16, Allowance(3), 9, 39, 13, a, "Allow 3 Pay (Total)"},
      {17, Allowance(4), 9, 52, 14, a, "Allow 4 Pay (Total)"},
      {18, Allowance(5), 11, 0, 15, a, "Allow 5 Pay (Total)"},
      {19, Field(&TotalsRecord::holidayPay), 11, 13, 16, a, "Holiday Pay (Total)"},
      {0, Field(&TotalsRecord::holidayLoadingPay), 11, 26, 17, a, "Holiday Loading Pay (Total)"},
      {20, Field(&TotalsRecord::publicHolidayPay), 11, 39, 18, a, "Pub Hol Pay (Total)"},
      {21, Field(&TotalsRecord::lsTermPay), 11, 52, 19, a, "LS Term Pay (Total)"},
      {22, Field(&TotalsRecord::alTermPay), 13, 0, 20, a, "AL Term Pay (Total)"},
      {23, Field(&TotalsRecord::eligibleTermPay), 13, 13, 21, a, "Elig Term Pay (Total)"},
      {24, Field(&TotalsRecord::grossPay), 13, 26, 22, a, "Gross Pay (Total)"},
      {25, Field(&TotalsRecord::taxPayable), 13, 39, 23, a, "Tax Payable (Total)"},
      {26, Field(&TotalsRecord::unionDues), 13, 52, 24, a, "Union Dues (Total)"},
      {27, Field(&TotalsRecord::employeeSuper), 15, 0, 25, a, "EE Super (Total)"},
      {28, Field(&TotalsRecord::employerSuper), 15, 13, 26, a, "CO Super (Total)"},
      {29, Field(&TotalsRecord::otherDeductions), 15, 26, 27, a, "Other Deduct (Total)"},
      {1, Field(&TotalsRecord::netPay), 15, 39, 28, a, "Net Pay (Total)"},
      {2, Field(&TotalsRecord::awardOther), 15, 52, 29, a, "Award Other (Total)"},
  };
}

screens::FieldTable<TotalsRecord> TotalsFields(bool employer) {
  const int shift = employer ? 1 : 0;
  screens::FieldTable<TotalsRecord> rows;
  for (const BoxRow& b : BoxRows()) {
    rows.push_back(screens::AmountBox<TotalsRecord>({b.index, b.left + shift, b.top, kBoxWidth, b.tabIndex, b.topic},
                                                    b.field, b.picture));
  }
  return rows;
}

}  // namespace

const TotalsMemberInfo& MemberInfo(TotalsMember member) { return kMembers[static_cast<int>(member)]; }

std::string AbsentHoursCaption(std::string_view employmentType) {
  return common::UpperCase(employmentType) == "F" ? "Absent Hrs" : "Unworked Hrs";
}

screens::RecordScreenSettings TotalsScreen::MakeSettings(TotalsMember member) {
  const TotalsMemberInfo& info = MemberInfo(member);
  screens::RecordScreenSettings s;
  s.formName = info.formName;
  s.oneRecord = info.employer;
  if (info.employer) {
    // codata32 first: the caption reads the trading name from it at every show.
    s.files = {common::kEmployerFile, info.totalsFile};
  } else {
    s.files = {common::kEmployeeFile, info.totalsFile};
    s.initialisationTest = std::string(common::kEmployeeFile.name);
  }
  s.editTitle = info.editTitle;
  s.viewTitle = info.viewTitle;
  s.printerTitle = info.printerTitle;
  s.captionFileWord = info.captionFileWord;
  s.captionTail = info.captionTail;
  return s;
}

TotalsScreen::TotalsScreen(EditorRun& run, TotalsMember member)
    : KeyedRecordScreen(run, MakeSettings(member), MemberInfo(member).totalsFile, run.*MemberInfo(member).buffer),
      run_(run),
      member_(member) {
  PlaceForm(*this, MemberInfo(member).designCaption, 1, 3, 78, 19);

  PlaceButtons();
  PlaceLabels();
  AddFields(TotalsFields(IsEmployer()));
  ColourFieldBoxes(FieldBoxes);
  // Only the 30 totals count: key, pays processed and record end are written back as read.
  CompareFields(&TotalsRecord::normalHours, &TotalsRecord::overtimeHours, &TotalsRecord::sickHours,
                &TotalsRecord::absentHours, &TotalsRecord::publicHolidayHours, &TotalsRecord::annualLeaveHours,
                &TotalsRecord::normalPay, &TotalsRecord::sickPay, &TotalsRecord::rdoPay, &TotalsRecord::overtimePay,
                &TotalsRecord::preCalcPay, &TotalsRecord::allowancePay, &TotalsRecord::holidayPay,
                &TotalsRecord::holidayLoadingPay, &TotalsRecord::publicHolidayPay, &TotalsRecord::lsTermPay,
                &TotalsRecord::alTermPay, &TotalsRecord::eligibleTermPay, &TotalsRecord::grossPay,
                &TotalsRecord::taxPayable, &TotalsRecord::unionDues, &TotalsRecord::employeeSuper,
                &TotalsRecord::employerSuper, &TotalsRecord::otherDeductions, &TotalsRecord::netPay,
                &TotalsRecord::awardOther);
}

void TotalsScreen::PlaceButtons() {
  if (IsEmployer()) {
    PlaceButton(*cmdRecordChanges, 66, 4, 30);
    PlaceButton(*cmdPrint, 66, 9, 31);
    PlaceButton(*cmdExitButton, 66, 15, 33);
    return;
  }
  PlaceButton(*cmdSelect, 66, 1, 30);
  PlaceButton(*cmdRecordChanges, 66, 3, 31);
  PlaceButton(*cmdPrevious, 66, 5, 32);
  PlaceButton(*cmdNext, 66, 7, 33);
  PlaceButton(*cmdPrint, 66, 11, 34);
  PlaceButton(*cmdExitButton, 66, 15, 36);
  lstList->Move(38, 1, 27, 11);
  lstList->TabIndex = 59;
  lstList->TabStop = false;
}

void TotalsScreen::PlaceLabels() {
  const int column = static_cast<int>(member_);
  for (const LabelRow& row : kLabels) {
    const LabelPlace& at = row.at[column];
    if (at.left < 0) continue;
    forms::Label& label = labels_.emplace_back(*this, row.name);
    std::string_view caption = row.caption;
    if (IsEmployer() && std::string_view(row.name) == kAbsentHours) caption = kEmployerAbsentCaption;
    PlaceLabel(label, caption, at.left, row.top, at.width, at.tabIndex);
  }
  // Pays processed wraps over two rows.
  forms::Label& pays = *FindLabel(kPaysProcessed);
  pays.Height = 2;
}

forms::Label* TotalsScreen::FindLabel(std::string_view name) {
  for (forms::Label& label : labels_)
    if (label.Name() == name) return &label;
  return nullptr;
}

void TotalsScreen::ReadOtherRecords() {
  if (IsEmployer()) return;
  run_.employee = common::EmployeeRecord::Decode(Dos().Get(FileNumber(common::kEmployeeFile.name), RecordNumber()));
}

// ShowTotalsRecord's steps 2 and 3.
void TotalsScreen::FillForm() {
  KeyedRecordScreen::FillForm();
  FindLabel(kPaysProcessed)->Caption = common::FormatNumber(record.paysProcessed, "#0") + " Pays Processed";
}

// TotalsFormToRecord.
void TotalsScreen::FormToRecord() {
  if (!IsEmployer()) {
    // The stored name fields, filling blanks included.
    ShowStoredNames(*FindLabel("lblFirstName"), *FindLabel("lblMiddleName"), *FindLabel("lblSurname"), run_.employee);
  }
  KeyedRecordScreen::FormToRecord();
  if (!IsEmployer()) FindLabel(kAbsentHours)->Caption = AbsentHoursCaption(run_.employee.employmentType);
}

}  // namespace editors
