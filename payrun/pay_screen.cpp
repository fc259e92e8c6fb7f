#include "payrun/pay_screen.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string_view>
#include <utility>

#include "common/pay_period.h"
#include "common/text.h"
#include "common/money/dorvilb.h"
#include "payrun/hours_check.h"
#include "platform/dos/dos.h"
#include "platform/dos/dos_error.h"

namespace payrun {

namespace {

using common::Currency;
using common::FormatNumber;
using common::PayRecord;
using common::UpperIs;
using common::FrequencyWord;

constexpr std::string_view kHoursPicture = "###0.00##";
constexpr std::string_view kAmountPicture = "####0.00";
constexpr std::string_view kTaxPicture = "#####0.00";
constexpr std::string_view kPayPicture = "$#####0.00##";
constexpr std::string_view kTotalPicture = "$#####0.00";
constexpr std::string_view kAllowancePicture = "$###0.00##";
constexpr std::string_view kUnusedAllowance = "**********";

constexpr Currency kZero{};

std::size_t At(int k) { return static_cast<std::size_t>(k - 1); }

bool IsOverflow(const dos::DosError& error) { return error.Number() == dos::kOverflow; }

// The worked-out amounts of a pay whose calculation could not be finished: none, so that no
// part-calculated pay is stored, processed or paid.
void ClearWorkedOutAmounts(PayRecord& p) {
  p.allowancePay = {};
  p.normalPay = p.sickPay = p.rdoPay = p.overtimePay = kZero;
  p.holidayPay = p.holidayLoadingPay = p.publicHolidayPay = kZero;
  p.grossPay = p.taxPayable = p.hecsAmount = p.netPay = kZero;
  p.coinCounts = {};
}

screens::FieldAccess<PayRecord, Currency> NormalHours(int k) {
  return [k](PayRecord& p) -> Currency& { return p.normalHoursAt[At(k)]; };
}
screens::FieldAccess<PayRecord, Currency> OvertimeHours(int k) {
  return [k](PayRecord& p) -> Currency& { return p.overtimeHoursAt[At(k)]; };
}

}  // namespace

screens::RecordScreenSettings dv32fm14::Settings() {
  screens::RecordScreenSettings s;
  s.formName = "dv32fm14";
  s.hasPrint = false;
  s.files = {common::kEmployeeFile, common::kPayFile,         common::kAccumFile,
             common::kEmployeeMtdFile, common::kTaxScaleFile, common::kAwardFile,
             common::kEmployeeYtdFile, common::kAllowanceFile, common::kTermPayFile,
             common::kEmployerFile};
  s.initialisationTest = std::string(common::kEmployeeFile.name);
  s.lastNumber = common::LastEmployeeNumber;
  s.editTitle = "Calculate Normal Pay";
  s.viewTitle = "Print Pay Slips";
  s.captionFileWord = "PAYPDATA";
  s.captionTail = " Pay Data @ ";
  s.store = screens::StoreRule::kAlways;
  s.storeBeforeSelect = true;
  return s;
}

dv32fm14::dv32fm14(PayRun& run)
    : KeyedRecordScreen(run, Settings(), common::kPayFile, run.pay), run_(run), dialogs_(run.sys.forms) {
  Caption = "Calculate Pay";
  Move(0, 0, 78, 25);
  BorderStyle = forms::kBorderSizable;
  ControlBox = true;
  MinButton = true;
  MaxButton = true;
  BackColor = 7;
  ForeColor = 0;

  // The entry fields, in the order they are read back: 3 to 19, then 0, 1 and 2. An amount is
  // its value when above 0, else 0.
  auto payBox = [](screens::BoxPlace place, screens::FieldAccess<PayRecord, Currency> field, std::string_view picture) {
    return screens::AmountBox<PayRecord>(std::move(place), field, std::string(picture));
  };
  screens::FieldTable<PayRecord> rows;
  // The five rate columns of the normal and overtime hours.
  struct RateColumn {
    int left;
    int width;
    const char* normalTopic;
  };
  constexpr RateColumn kRateColumns[] = {{.left = 0, .width = 12, .normalTopic = "Normal Hrs"},
                                         {.left = 13, .width = 11, .normalTopic = "Normal Hrs @"},
                                         {.left = 25, .width = 11, .normalTopic = "Normal Hrs @"},
                                         {.left = 37, .width = 11, .normalTopic = "Normal Hrs @"},
                                         {.left = 49, .width = 11, .normalTopic = "Normal Hrs @"}};
  for (int k = 1; k <= 5; ++k) {
    const RateColumn& c = kRateColumns[k - 1];
    rows.push_back(payBox({k + 2, c.left, 4, c.width, k - 1, c.normalTopic}, NormalHours(k), kHoursPicture));
  }
  for (int k = 1; k <= 5; ++k) {
    const RateColumn& c = kRateColumns[k - 1];
    rows.push_back(payBox({k + 7, c.left, 6, c.width, k + 4, "O/T @"}, OvertimeHours(k), kHoursPicture));
  }
  rows.push_back(payBox({13, 0, 8, 12, 10, "Off Sick Hrs"}, &PayRecord::sickHours, kHoursPicture));
  rows.push_back(payBox({14, 13, 8, 11, 11, "Absent/Unworked Hrs"}, &PayRecord::absentHours, kHoursPicture));
  rows.push_back(payBox({15, 25, 8, 11, 12, "Public Hol Hrs"}, &PayRecord::publicHolidayHours, kHoursPicture));
  // A casual takes no annual leave.
  screens::FieldRow<PayRecord> annualLeave =
      payBox({16, 37, 8, 11, 13, "Ann Leave Hrs"}, &PayRecord::annualLeaveHours, kHoursPicture);
  annualLeave.readBack = [this](PayRecord& p, const std::string& text) {
    p.annualLeaveHours = UpperIs(run_.employee.employmentType, "C") ? kZero : screens::AmountFromText(text, kZero);
  };
  rows.push_back(std::move(annualLeave));
  // Public holidays within annual leave only with annual leave hours (stored just before).
  screens::FieldRow<PayRecord> alPublicHoliday =
      payBox({17, 49, 8, 11, 14, "AL Pub Hol Hrs"}, &PayRecord::alPublicHolidayHours, kHoursPicture);
  alPublicHoliday.readBack = [](PayRecord& p, const std::string& text) {
    p.alPublicHolidayHours = p.annualLeaveHours > kZero ? screens::AmountFromText(text, kZero) : kZero;
  };
  rows.push_back(std::move(alPublicHoliday));
  rows.push_back(payBox({18, 0, 10, 12, 15, "Pre-Calc Pay"}, &PayRecord::preCalcPay, kAmountPicture));
  rows.push_back(payBox({19, 13, 10, 11, 16, "Union Dues"}, &PayRecord::unionDues, kAmountPicture));
  rows.push_back(payBox({0, 25, 10, 11, 17, "EE Super Cont"}, &PayRecord::employeeSuper, kAmountPicture));
  rows.push_back(payBox({1, 37, 10, 11, 18, "Other Deduct"}, &PayRecord::otherDeductions, kAmountPicture));
  // The tax box shows the tax payable; what it holds is read back as the entered tax.
  screens::FieldRow<PayRecord> tax = payBox({2, 49, 10, 11, 19, "Tax Payable"}, &PayRecord::taxPayable, kTaxPicture);
  tax.readBack = [](PayRecord& p, const std::string& text) { p.enteredTax = screens::AmountFromText(text, kZero); };
  rows.push_back(std::move(tax));
  AddFields(std::move(rows));
  for (int index : FieldBoxes.Indexes()) FieldBoxes[index].BackColor = 3;

  // The pattern's buttons and list.
  cmdSelect->Move(66, 2, 10, 2);
  cmdSelect->TabIndex = 22;
  cmdRecordChanges->Move(66, 4, 10, 2);
  cmdRecordChanges->TabIndex = 23;
  cmdPrevious->Move(66, 6, 10, 2);
  cmdPrevious->TabIndex = 24;
  cmdNext->Move(66, 8, 10, 2);
  cmdNext->TabIndex = 25;
  cmdExitButton->Move(66, 14, 10, 2);
  cmdExitButton->TabIndex = 26;
  lstList->Move(37, 2, 28, 12);
  lstList->TabIndex = 84;

  // The RDO options.
  fraPayRDO.Caption = "Calc RDO Pay";
  fraPayRDO.Move(50, 15, 16, 3);
  fraPayRDO.TabIndex = 79;
  optRDONo.Caption = "No";
  optRDONo.Move(7, 0, 7, 1);
  optRDONo.TabIndex = 21;
  optRDOYes.Caption = "Yes";
  optRDOYes.Move(0, 0, 7, 1);
  optRDOYes.TabIndex = 20;
  optRDOYes.Value = true;
  controlTopics["optRDOYes"] = "Pay RDO's";
  controlTopics["optRDONo"] = "Pay RDO's";

  // The labels: caption at design, left, top, width, tab index.
  struct LabelDesign {
    forms::Label* label;
    const char* caption;
    int left, top, width, tab;
  };
  const LabelDesign labels[] = {
      {&lblCalculatedTax, "", 33, 11, 29, 82},
      {&lblNormRate1, "Normal Hrs", 0, 3, 10, 30},
      {&lblOTRate1, "O/T @ 0.00", 0, 5, 10, 36},
      {&lblOffSick, "Off Sick Hrs", 0, 7, 13, 41},
      {&lblPreCalcAmount, "Pre-Calc Pay", 0, 9, 13, 50},
      {&lblAllow1Label, "Allowance 1", 0, 13, 12, 43},
      {&lblAllow1, "", 0, 14, 10, 86},
      {&lblNormPayName, "Normal Pay", 0, 15, 10, 55},
      {&lblHolidayPayName, "Holiday Pay", 0, 17, 12, 62},
      {&lblNormPay, "", 0, 16, 11, 64},
      {&lblHolidayPay, "", 0, 18, 12, 69},
      {&lblEmployerSuper, "Employer Super", 0, 22, 77, 85},
      {&lblHolLoadPay, "", 13, 18, 12, 68},
      {&lblHolLoadPayName, "Hol Load Pay", 13, 17, 12, 59},
      {&lblTermPay, "", 26, 18, 11, 70},
      {&lblTermPayName, "Term Pay", 26, 17, 11, 63},
      {&lblRDOPayName, "RDO Pay", 38, 17, 10, 51},
      {&lblOTPay, "", 13, 16, 11, 65},
      {&lblOTPayName, "Overtime Pay", 13, 15, 10, 56},
      {&lblSickPay, "", 26, 16, 10, 66},
      {&lblSickPayName, "Sick Pay", 26, 15, 10, 57},
      {&lblPubHolPayName, "Pub Hol Pay", 38, 15, 12, 58},
      {&lblPubHolPay, "", 38, 16, 11, 67},
      {&lblAllow2Label, "Allowance 2", 13, 13, 12, 44},
      {&lblAllow2, "", 13, 14, 10, 87},
      {&lblAllow3Label, "Allowance 3", 26, 13, 12, 45},
      {&lblAllow3, "", 26, 14, 10, 88},
      {&lblAllow4label, "Allowance 4", 38, 13, 12, 46},
      {&lblAllow4, "", 38, 14, 10, 89},
      {&lblAllow5Label, "Allowance 5", 51, 13, 12, 47},
      {&lblAllow5, "", 51, 14, 10, 90},
      {&lblNormRate2, "@ 0.00", 13, 3, 10, 39},
      {&lblOTRate2, "@ 0.00", 13, 5, 10, 37},
      {&lblAbsentUnworked, "Absent Hrs", 13, 7, 10, 31},
      {&lblUnionDues, "Union Dues", 13, 9, 10, 80},
      {&lblNormRate3, "@ 0.00", 25, 3, 10, 40},
      {&lblOTRate3, "@ 0.00", 25, 5, 10, 38},
      {&lblPubHols, "Pub Hol Hrs", 25, 7, 12, 33},
      {&lblSuperCont, "EE Super Cont", 25, 9, 11, 52},
      {&lblNormRate4, "@ 0.00", 37, 3, 10, 34},
      {&lblOTRate4, "@ 0.00", 37, 5, 10, 32},
      {&lblAnnualLeave, "A/Leave Hrs", 37, 7, 12, 49},
      {&lblOtherDeduct, "Other Deduct", 37, 9, 12, 53},
      {&lblNormRate5, "@ 0.00", 49, 3, 10, 35},
      {&lblOTRate5, "@ 0.00", 49, 5, 10, 48},
      {&lblALPubHols, "A/L P/Hol Hrs", 49, 7, 13, 42},
      {&lblTaxPayable, "Tax Payable", 49, 9, 13, 54},
      {&lblFirstName, "First Name", 0, 1, 10, 27},
      {&lblMiddleName, "Middle Name", 10, 1, 3, 28},
      {&lblAward, "Award No", 54, 1, 21, 60},
      {&lblNetPayName, "NET PAY", 50, 20, 10, 75},
      {&lblDeductionsName, "DEDUCTIONS", 50, 19, 10, 73},
      {&lblGrossPayName, "GROSS PAY", 50, 18, 10, 71},
      {&lblRDOPay, "", 38, 18, 10, 81},
      {&lblBaseRate, "Base Rate $", 0, 20, 21, 61},
      {&lblSurname, "Surname", 13, 1, 17, 29},
      {&lblFullPartCas, "Full/Pt/Cas", 30, 1, 12, 77},
      {&lblStatus, "Status", 42, 1, 12, 78},
      {&lblHECS, "", 60, 10, 16, 91},
      {&lblGrossPay, "", 61, 18, 15, 72},
      {&lblDeductions, "", 61, 19, 15, 74},
      {&lblNetPay, "", 61, 20, 15, 76},
      {&lblCasHolRate, "Hol Load Rate $", 21, 20, 29, 83},
  };
  for (const LabelDesign& d : labels) {
    d.label->Caption = d.caption;
    d.label->Move(d.left, d.top, d.width, 1);
    d.label->TabIndex = d.tab;
  }
  for (forms::Label* amount : {&lblGrossPay, &lblDeductions, &lblNetPay}) amount->Alignment = forms::kRightJustify;

  normRate_ = {nullptr, &lblNormRate1, &lblNormRate2, &lblNormRate3, &lblNormRate4, &lblNormRate5};
  otRate_ = {nullptr, &lblOTRate1, &lblOTRate2, &lblOTRate3, &lblOTRate4, &lblOTRate5};
  allowName_ = {nullptr, &lblAllow1Label, &lblAllow2Label, &lblAllow3Label, &lblAllow4label, &lblAllow5Label};
  allowPay_ = {nullptr, &lblAllow1, &lblAllow2, &lblAllow3, &lblAllow4, &lblAllow5};
}

// ---- loading ----

void dv32fm14::FilesOpened() {
  run_.employer = common::EmployerRecord::Decode(Dos().Get(FileNumber(common::kEmployerFile.name), 1));
}

PayCalc dv32fm14::Calc() {
  return PayCalc{.employee = run_.employee,
                 .allowances = run_.allowance,
                 .accum = run_.accum,
                 .pay = run_.pay,
                 .termPay = run_.termPay,
                 .award = run_.award,
                 .taxScale = run_.taxScale,
                 .yearToDate = run_.ytd,
                 .work = run_.work,
                 .dialogs = dialogs_,
                 .dos = Dos(),
                 .taxFile = {.number = FileNumber(common::kTaxScaleFile.name)},
                 .termPayFile = {.number = FileNumber(common::kTermPayFile.name)},
                 .currentEmployee = run_.currentEmployee,
                 .viewOnly = run_.viewOnly};
}

// ---- showing ----

void dv32fm14::ReadOtherRecords() {
  const long n = run_.currentEmployee;
  dos::Dos& d = Dos();
  auto get = [&](const common::DataFile& file, long number) { return d.Get(FileNumber(file.name), number); };
  run_.employee = common::EmployeeRecord::Decode(get(common::kEmployeeFile, n));
  run_.accum = common::AccumRecord::Decode(get(common::kAccumFile, n));
  run_.mtd = common::TotalsRecord::Decode(get(common::kEmployeeMtdFile, n));
  run_.award = common::AwardRecord::Decode(get(common::kAwardFile, PayAwardNumber(run_.employee)));
  run_.ytd = common::TotalsRecord::Decode(get(common::kEmployeeYtdFile, n));
  run_.allowance = common::AllowanceRecord::Decode(get(common::kAllowanceFile, n));
  run_.termPay = common::TermPayRecord::Decode(get(common::kTermPayFile, n));
}

void dv32fm14::Calculate() {
  // The option as stored stands on the form while the calculation asks its questions.
  if (run_.pay.payRdo == "Y") {
    optRDOYes.Value = true;
  } else {
    optRDONo.Value = true;
  }
  // Amounts too large for the pay to hold end the calculation, not the program: the inputs
  // stay on the screen to be put right, and no part-calculated pay is left to store.
  try {
    const Currency storedGrossAndNet = run_.pay.grossPay + run_.pay.netPay;
    PayCalc calc = Calc();
    CalcEmployeePay(calc, storedGrossAndNet);
  } catch (const dos::DosError& error) {
    if (IsOverflow(error)) ClearWorkedOutAmounts(run_.pay);
    throw;
  }
}

// A part too large to work out leaves only that part blank: the rest of the form still shows
// this employee, never what the one shown before left there (which the next store would take
// for this employee's).
void dv32fm14::FillForm() {
  ShowOrBlank(lblAward, [this] { ShowHeader(); });
  ShowEmploymentType();
  ShowStatus();
  ShowRosteredDaysOff();
  LockForViewMode();
  ShowRatesAndHours();
  ShowAllowances();
  ShowAmounts();
  ShowOrBlank(lblEmployerSuper, [this] { lblEmployerSuper.Caption = EmployerSuperNote(); });
}

void dv32fm14::ShowOrBlank(forms::Label& label, const std::function<void()>& show) {
  if (!ShowPart(show)) label.Caption = " ";
}

void dv32fm14::ShowHeader() {
  const common::EmployeeRecord& e = run_.employee;
  const PayWork& w = run_.work;
  lblFirstName.Caption = e.firstName;
  lblMiddleName.Caption = e.middleName.substr(0, 1) + ".";
  lblSurname.Caption = e.surname;
  Currency periodHours = w.MonthlyNormalHours;
  if (w.PayFrequency == "W") periodHours = run_.award.normalHours;
  if (w.PayFrequency == "F") periodHours = run_.award.normalHours + run_.award.normalHours;
  lblAward.Caption = "Award " + common::NumberText(e.awardNumber) + " ie." + common::NumberText(periodHours) +
                     " Hrs.";
}

void dv32fm14::LockForViewMode() {
  if (!run_.InViewMode()) return;
  cmdRecordChanges->Visible = false;
  for (int index : FieldBoxes.Indexes()) FieldBoxes[index].Enabled = false;
}

void dv32fm14::ShowEmploymentType() {
  const common::EmployeeRecord& e = run_.employee;
  const bool fullTime = e.employmentType == "F";
  const bool partTime = e.employmentType == "P";
  if (fullTime || partTime) {
    lblFullPartCas.Caption = fullTime ? "Full Time" : "Part Time";
    lblAbsentUnworked.Caption = fullTime ? "Absent Hrs" : "Unworked Hrs";
    lblCasHolRate.Visible = false;
    lblHolLoadPayName.Visible = true;
    lblHolLoadPay.Visible = true;
  } else if (e.employmentType == "C") {
    lblFullPartCas.Caption = "Casual";
    lblAbsentUnworked.Caption = "Unworked Hrs";
    lblHolLoadPayName.Visible = false;
    lblHolLoadPay.Visible = false;
    lblCasHolRate.Visible = true;
    std::string caption = "Hol Load Rate $ " + FormatNumber(e.holidayLoadRate, kHoursPicture);
    if (UpperIs(run_.award.casualHolidayFixed, "Y")) {
      caption += "  (Fixed).";
      lblCasHolRate.ForeColor = kRed;
    } else {
      lblCasHolRate.ForeColor = kBlack;
    }
    lblCasHolRate.Caption = caption;
  }
  // Any other value: the labels keep what they showed.
}

void dv32fm14::ShowStatus() {
  const std::string status = common::UpperCase(run_.employee.status);
  auto show = [this](const char* caption, int colour, bool editable) {
    lblStatus.Caption = caption;
    lblStatus.ForeColor = colour;
    cmdRecordChanges->Visible = editable;
    for (int index : FieldBoxes.Indexes()) FieldBoxes[index].Enabled = editable;
  };
  if (status == "A") show("Active", kBlack, true);
  if (status == "D") show("De-Activated", kMagenta, true);
  if (status == "T") show("Terminated", kRed, false);
}

void dv32fm14::ShowRosteredDaysOff() {
  const std::string payRdos = common::UpperCase(run_.employee.payRdos);
  const common::TermPayRecord& t = run_.termPay;
  if (payRdos == "Y") {
    // A leaving employee is paid the rostered-day-off credit whatever the option says.
    ShowPart([&] {
      if (t.alPayPost93 + t.lslPayPost93 + t.eligibleTermPay > kZero) {
        optRDOYes.Value = true;
        optRDONo.Enabled = false;
      } else if (!run_.InViewMode()) {
        optRDONo.Enabled = true;
      }
    });
    if (run_.pay.rdoPay > kZero) {
      optRDOYes.Value = true;
    } else {
      optRDONo.Value = true;
    }
    fraPayRDO.Visible = true;
    lblRDOPayName.Visible = true;
    lblRDOPay.Visible = true;
  } else if (payRdos == "N") {
    optRDONo.Value = true;
    fraPayRDO.Visible = false;
    lblRDOPayName.Visible = false;
    lblRDOPay.Visible = false;
  }
}

void dv32fm14::ShowRatesAndHours() {
  const common::EmployeeRecord& e = run_.employee;
  const common::AwardRecord& a = run_.award;
  const PayRecord& p = run_.pay;
  lblBaseRate.Caption = "Base Rate $ " + FormatNumber(e.hourlyRate, kHoursPicture);
  FieldBoxes[3].Text = FormatNumber(p.normalHoursAt[0], kHoursPicture);
  for (int r = 2; r <= 5; ++r) {
    forms::Label& label = *normRate_[static_cast<std::size_t>(r)];
    std::string caption = "@ " + FormatNumber(a.NormalRate(r), kHoursPicture);
    if (e.employmentType == "C" && a.NoCasualHoliday(r) == "Y") {
      caption += " (Flat)";
      label.ForeColor = kRed;
    } else {
      label.ForeColor = kBlack;
    }
    label.Caption = caption;
    FieldBoxes[r + 2].Text = FormatNumber(p.normalHoursAt[At(r)], kHoursPicture);
  }
  for (int r = 1; r <= 5; ++r) {
    otRate_[static_cast<std::size_t>(r)]->Caption =
        (r == 1 ? "O/T @ " : "@ ") + FormatNumber(a.overtimeRate[At(r)], kHoursPicture);
    FieldBoxes[r + 7].Text = FormatNumber(p.overtimeHoursAt[At(r)], kHoursPicture);
  }
  FieldBoxes[13].Text = FormatNumber(p.sickHours, kHoursPicture);
  FieldBoxes[14].Text = FormatNumber(p.absentHours, kHoursPicture);
  FieldBoxes[15].Text = FormatNumber(p.publicHolidayHours, kHoursPicture);
  FieldBoxes[16].Text = FormatNumber(p.annualLeaveHours, kHoursPicture);
  FieldBoxes[17].Text = FormatNumber(p.alPublicHolidayHours, kHoursPicture);
}

void dv32fm14::ShowAllowances() {
  for (int k = 1; k <= 5; ++k) {
    const common::AllowanceEntry& entry = run_.allowance.entries[At(k)];
    // The name label of an unused entry keeps the caption it had.
    const auto label = static_cast<std::size_t>(k);
    if (common::TrimBlanks(entry.name) != kUnusedAllowance) allowName_[label]->Caption = entry.name;
    allowPay_[label]->Caption = FormatNumber(run_.pay.allowancePay[At(k)], kAllowancePicture);
  }
}

void dv32fm14::ShowAmounts() {
  const PayRecord& p = run_.pay;
  const common::TermPayRecord& t = run_.termPay;
  const PayWork& w = run_.work;
  FieldBoxes[18].Text = FormatNumber(p.preCalcPay, kAmountPicture);
  FieldBoxes[19].Text = FormatNumber(p.unionDues, kAmountPicture);
  FieldBoxes[0].Text = FormatNumber(p.employeeSuper, kAmountPicture);
  FieldBoxes[1].Text = FormatNumber(p.otherDeductions, kAmountPicture);
  // A typed tax in force shows in red.
  FieldBoxes[2].Text = FormatNumber(p.taxPayable, kTaxPicture);
  FieldBoxes[2].ForeColor = p.taxPayable != w.CalculatedTax ? kRed : kBlack;

  if (run_.InViewMode()) {
    lblCalculatedTax.Caption = " ";
    if (run_.employee.employmentType != "C") lblCasHolRate.Caption = " ";
  } else {
    lblCalculatedTax.Caption = "Tax Calculated = " + FormatNumber(w.CalculatedTax, kTotalPicture);
  }

  lblNormPay.Caption = FormatNumber(p.normalPay, kPayPicture);
  lblOTPay.Caption = FormatNumber(p.overtimePay, kPayPicture);
  lblSickPay.Caption = FormatNumber(p.sickPay, kPayPicture);
  lblPubHolPay.Caption = FormatNumber(p.publicHolidayPay, kPayPicture);
  lblHolidayPay.Caption = FormatNumber(p.holidayPay, kPayPicture);

  // Once the termination pay is in a pay, its tax is the calculated one.
  if (t.processedFlag == 1) {
    FieldBoxes[2].Enabled = false;
  } else if (run_.employee.status != "T" && !run_.InViewMode()) {
    FieldBoxes[2].Enabled = true;
  }

  ShowOrBlank(lblTermPay, [&] {
    lblTermPay.Caption = FormatNumber(t.alPayPre93 + t.alBonusPre93 + t.alPayPost93 + t.alBonusPost93 +
                                          t.lslPayPre78 + t.lslPay78To93 + t.lslPayPost93 + t.eligibleTermPay +
                                          t.taxFreeRedundancy,
                                      kTotalPicture);
  });
  lblHolLoadPay.Caption = FormatNumber(p.holidayLoadingPay, kTotalPicture);
  lblGrossPay.Caption = FormatNumber(p.grossPay, kTotalPicture);
  lblHECS.Caption = p.hecsAmount > kZero ? "HECS = " + FormatNumber(p.hecsAmount, "$###0.00") : std::string(" ");
  ShowOrBlank(lblDeductions, [&] {
    lblDeductions.Caption =
        FormatNumber(p.taxPayable + p.unionDues + p.employeeSuper + p.otherDeductions, kTotalPicture);
  });
  lblNetPay.Caption = FormatNumber(p.netPay, kTotalPicture);
  lblRDOPay.Caption = FormatNumber(p.rdoPay, kTotalPicture);
}

std::string dv32fm14::EmployerSuperNote() {
  const common::EmployeeRecord& e = run_.employee;
  if (e.companySuper != "Y") return " ";
  const PayRecord& p = run_.pay;
  const common::TermPayRecord& t = run_.termPay;
  common::AwardRecord& a = run_.award;
  // The leave loading on the termination amounts is not in the super base.
  const Currency termination = t.alPayPre93 + t.alPayPost93 + t.lslPayPre78 + t.lslPay78To93 + t.lslPayPost93 +
                               t.eligibleTermPay + t.taxFreeRedundancy;
  // The award's super dollars are per week; the award is read again at the next display.
  if (e.payFrequency == "F") a.superDollars = a.superDollars + a.superDollars;
  Currency base = p.grossPay;
  for (Currency allowance : p.allowancePay) base -= allowance;
  base = base - p.preCalcPay - p.overtimePay - p.holidayLoadingPay - termination;
  for (int k = 1; k <= 5; ++k) {
    if (UpperIs(run_.allowance.entries[At(k)].superable, "Y")) base += p.allowancePay[At(k)];
  }
  Currency super = Currency::From(a.superPercent.ToDouble() * base.ToDouble() / 100) + a.superDollars;
  super = common::RoundToCents(super);
  return "If months earnings " + FormatNumber(a.superMinimum, "$##00.00") + " Co Super to " +
         common::TrimBlanks(a.superFundName) + " this pay is " + FormatNumber(super, "$###0.00");
}

// ---- reading back and storing ----

void dv32fm14::PayFormToRecord() {
  KeyedRecordScreen::FormToRecord();
  run_.pay.payRdo = optRDOYes.Value() ? "Y" : "N";
}

void dv32fm14::SavePayRecord() { SaveIfChanged(); }

void dv32fm14::SetPayCaption() {
  const common::EmployeeRecord& e = run_.employee;
  const std::string middle = " : Employee " + common::NumberText(run_.currentEmployee) + "  " +
                             std::string(FrequencyWord(e.payFrequency));
  if (run_.InViewMode()) {
    Caption = common::TrimBlanks(run_.employer.tradingName) + middle + " Pay Slip @ " + run_.payrollDate;
  } else {
    Caption = run_.dataPath + "PAYPDATA" + middle + " Pay Data @ " + run_.payrollDate;
  }
}

// ---- leaving ----

void dv32fm14::BeforeExit() {
  // On the figures of the last calculation: hours typed since then are not counted. The
  // warning never stops Exit, and neither does a figure too large for it to work out.
  if (!screens::WithinRange([this] {
        PayCalc calc = Calc();
        TotalHoursError(calc);
      })) {
    SayOverflow();
  }
}

// ---- the start-up's command ----

void ShowPayScreen(PayRun& run) {
  auto form = std::make_unique<dv32fm14>(run);
  dv32fm14& screen = *form;
  run.recordScreen = std::move(form);
  screen.Load();
  if (run.InViewMode()) {
    screen.cmdRecordChanges->Visible = false;
    for (int index : screen.FieldBoxes.Indexes()) screen.FieldBoxes[index].Enabled = false;
    screen.optRDOYes.Enabled = false;
    screen.optRDONo.Enabled = false;
  }
  screen.Show(forms::kModeless);
}

}  // namespace payrun
