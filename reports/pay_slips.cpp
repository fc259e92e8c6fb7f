#include "reports/pay_slips.h"

#include <algorithm>
#include <cmath>

#include "common/money/dorvilb.h"
#include "common/pay_period.h"
#include "common/text.h"
#include "platform/dos/dos.h"
#include "platform/printer/printer.h"
#include "screens/hand_over.h"
#include "screens/printer_retry.h"
#include "screens/text_focus.h"

namespace reports {

using common::Currency;
using common::FormatNumber;
using common::kRdoWeekShare;
using common::kWeeksPerMonth;

namespace {

constexpr const char* kHours = "###0.00##";
constexpr const char* kDeduction = "####0.00";
constexpr const char* kTax = "#####0.00";
constexpr const char* kAllowance = "$###0.00##";
constexpr const char* kPay = "$#####0.00##";
constexpr const char* kTotal = "$#####0.00";
constexpr const char* kUnusedAllowance = "**********";

}  // namespace

// ---- the figures of a slip ----

std::int16_t AskStartEmployeeNumber(platform::System& sys, int lastEmployee) {
  const forms::InputResult answer =
      sys.forms.InputBox("Enter the ID Code of the employee you wish to start from.", "Start From Employee", "1");
  const double value = common::NumberValue(common::TrimBlanks(answer.cancelled ? std::string() : answer.text));
  // Out of 16 bits is out of range too, never an overflow.
  const int first = std::fabs(value) < 32767.0 ? common::ToWhole16(value) : 0;
  return static_cast<std::int16_t>(first < 1 || first > lastEmployee ? 1 : first);
}

std::string AwardHoursText(const common::EmployeeRecord& employee, const common::PayRecord& pay,
                           const common::AwardRecord& award) {
  if (employee.payFrequency == "W") {
    if (pay.payRdo == "N") return FormatNumber(award.normalHours, kHours);
    return FormatNumber(award.normalHours.ToDouble() * kRdoWeekShare, kHours);
  }
  if (employee.payFrequency == "F") return FormatNumber(award.normalHours * 2, kHours);
  return FormatNumber(Currency::From(award.normalHours.ToDouble() * kWeeksPerMonth), kHours);
}

Currency SlipTerminationPay(const common::TermPayRecord& t) {
  return t.alPayPre93 + t.alBonusPre93 + t.alPayPost93 + t.alBonusPost93 + t.lslPayPre78 + t.lslPay78To93 +
         t.lslPayPost93 + t.eligibleTermPay + t.taxFreeRedundancy;
}

bool SlipMarksTermination(const common::TermPayRecord& t) {
  // The tax-free redundancy amount alone does not end the employment.
  const Currency paid = t.alPayPre93 + t.alBonusPre93 + t.alPayPost93 + t.alBonusPost93 + t.lslPayPre78 +
                        t.lslPay78To93 + t.lslPayPost93 + t.eligibleTermPay;
  return paid > Currency() && t.processedFlag == 1;
}

std::string EmployerSuperNote(const PaySlipRecords& r) {
  if (r.employee.companySuper != "Y") return " ";
  const common::TermPayRecord& t = r.term;
  const common::PayRecord& p = r.pay;
  // The leave loadings are not in the termination amounts that the base leaves out.
  const Currency termination = t.alPayPre93 + t.alPayPost93 + t.lslPayPre78 + t.lslPay78To93 + t.lslPayPost93 +
                               t.eligibleTermPay + t.taxFreeRedundancy;
  Currency superDollars = r.award.superDollars;
  if (r.employee.payFrequency == "F") superDollars = superDollars + superDollars;
  Currency base = p.grossPay;
  for (const Currency& a : p.allowancePay) base -= a;
  base = base - p.preCalcPay - p.overtimePay - p.holidayLoadingPay - termination;
  for (std::size_t k = 0; k < p.allowancePay.size(); ++k)
    if (common::UpperCase(r.allowances.entries[k].superable) == "Y") base += p.allowancePay[k];
  Currency super = Currency::From(r.award.superPercent.ToDouble() * base.ToDouble() / 100.0) + superDollars;
  super = common::RoundToCents(super);
  return "If months earnings " + FormatNumber(r.award.superMinimum, "$##00.00") + " Co Super to " +
         common::TrimBlanks(r.award.superFundName) + " this pay is " + FormatNumber(super, "$###0.00");
}

// ---- the form ----

PrnPaySlips::PrnPaySlips(ReportsRun& run) : Form(run.sys.forms, "PrnPaySlips"), run_(run) {
  Caption = "Print Pay Slips";
  Move(1, 2, 78, 23);
  BorderStyle = forms::kBorderSizable;
  BackColor = 7;
  ForeColor = 0;

  struct LabelDesign {
    forms::Label& label;
    int left, top, width;
    const char* caption;
  };
  const LabelDesign labels[] = {
      {lblFirstName, 1, 1, 10, "First Name"},
      {lblMiddleName, 12, 1, 3, "Middle Name"},
      {lblSurname, 16, 1, 17, "Surname"},
      {lblFullPartCas, 33, 1, 12, "Full/Pt/Cas"},
      {lblStatus, 45, 1, 10, "Status"},
      {lblAward, 55, 1, 21, "Award No"},
      {lblNormRate1, 1, 3, 12, "Norm @ 1.00"},
      {lblNormRate2, 15, 3, 12, "@ 0.00"},
      {lblNormRate3, 29, 3, 12, "@ 0.00"},
      {lblNormRate4, 43, 3, 12, "@ 0.00"},
      {lblNormRate5, 57, 3, 12, "@ 0.00"},
      {lblOTRate1, 1, 5, 12, "O/T @ 0.00"},
      {lblOTRate2, 15, 5, 12, "@ 0.00"},
      {lblOTRate3, 29, 5, 12, "@ 0.00"},
      {lblOTRate4, 43, 5, 12, "@ 0.00"},
      {lblOTRate5, 57, 5, 12, "@ 0.00"},
      {lblOffSick, 1, 7, 12, "Off Sick"},
      {lblAbsentUnworked, 15, 7, 12, "Absent"},
      {lblPubHols, 29, 7, 12, "Public Hols"},
      {lblAnnualLeave, 43, 7, 12, "Annual Leave"},
      {lblALPubHols, 57, 7, 12, "A\\L Pub Hols"},
      {lblPreCalcAmount, 1, 9, 12, "Pre-Calc Pay"},
      {lblUnionDues, 15, 9, 10, "Union Dues"},
      {lblSuperCont, 29, 9, 11, "EE Super Cont"},
      {lblOtherDeduct, 43, 9, 12, "Other Deduct"},
      {lblTaxPayable, 57, 9, 12, "Tax Payable"},
      {lblHECS, 57, 11, 18, ""},
      {lblAllow1Label, 1, 12, 12, "Allowance 1"},
      {lblAllow2Label, 15, 12, 12, "Allowance 2"},
      {lblAllow3Label, 29, 12, 12, "Allowance 3"},
      {lblAllow4label, 43, 12, 12, "Allowance 4"},
      {lblAllow5Label, 57, 12, 12, "Allowance 5"},
      {lblCalculatedTax, 40, 13, 23, ""},
      {lblAllow1, 1, 13, 12, ""},
      {lblAllow2, 15, 13, 12, ""},
      {lblAllow3, 29, 13, 12, ""},
      {lblAllow4, 43, 13, 12, ""},
      {lblAllow5, 57, 13, 12, ""},
      {lblNormPayName, 1, 14, 10, "Normal Pay"},
      {lblOTPayName, 15, 14, 10, "Overtime Pay"},
      {lblSickPayName, 29, 14, 10, "Sick Pay"},
      {lblPubHolPayName, 43, 14, 12, "Pub Hol Pay"},
      {lblNormPay, 1, 15, 12, ""},
      {lblOTPay, 15, 15, 12, ""},
      {lblSickPay, 29, 15, 12, ""},
      {lblPubHolPay, 43, 15, 12, ""},
      {lblHolidayPayName, 1, 16, 10, "Holiday Pay"},
      {lblHolLoadPayName, 15, 16, 10, "Hol Load Pay"},
      {lblTermPayName, 29, 16, 10, "Term Pay"},
      {lblRDOPayName, 43, 16, 9, "RDO Pay"},
      {lblGrossPayName, 53, 16, 10, "GROSS PAY"},
      {lblGrossPay, 64, 16, 11, ""},
      {lblHolidayPay, 1, 17, 10, ""},
      {lblHolLoadPay, 15, 17, 10, ""},
      {lblTermPay, 29, 17, 11, ""},
      {lblRDOPay, 43, 17, 10, ""},
      {lblDeductionsName, 53, 17, 10, "DEDUCTIONS"},
      {lblDeductions, 64, 17, 11, ""},
      {lblBaseRate, 1, 18, 21, "Base Rate $"},
      {lblCasHolRate, 22, 18, 30, "Hol Load Rate $"},
      {lblNetPayName, 53, 18, 10, "NET PAY"},
      {lblNetPay, 64, 18, 11, ""},
      {lblEmployerSuper, 1, 20, 73, "Employer Super"},
  };
  for (const LabelDesign& d : labels) {
    d.label.Move(d.left, d.top, d.width, 1);
    d.label.Caption = d.caption;
  }
  lblHECS.ForeColor = 5;
  lblCasHolRate.Visible = false;

  // The 20 boxes: 3 to 17 on rows 4, 6 and 8, 23 to 27 on row 10; focus in index order.
  constexpr int kColumns[] = {1, 15, 29, 43, 57};
  int tabIndex = 0;
  auto addBox = [&](int index, int left, int top) {
    forms::TextBox& box = FieldBoxes.Add(index);
    box.Move(left, top, 12, 1);
    box.TabIndex = tabIndex++;
  };
  for (int index = 3; index <= 17; ++index) addBox(index, kColumns[(index - 3) % 5], 4 + 2 * ((index - 3) / 5));
  for (int index = 23; index <= 27; ++index) addBox(index, kColumns[index - 23], 10);

  onLoad = [this] { Form_Load(); };
  onUnload = [this] { Form_Unload(); };
  FieldBoxes.onGotFocus = [this](int index) { FieldBoxes_GotFocus(index); };
}

forms::Label& PrnPaySlips::NormRateLabel(int r) {
  forms::Label* labels[] = {&lblNormRate1, &lblNormRate2, &lblNormRate3, &lblNormRate4, &lblNormRate5};
  return *labels[r - 1];
}
forms::Label& PrnPaySlips::OvertimeRateLabel(int r) {
  forms::Label* labels[] = {&lblOTRate1, &lblOTRate2, &lblOTRate3, &lblOTRate4, &lblOTRate5};
  return *labels[r - 1];
}
forms::Label& PrnPaySlips::AllowanceNameLabel(int k) {
  forms::Label* labels[] = {&lblAllow1Label, &lblAllow2Label, &lblAllow3Label, &lblAllow4label, &lblAllow5Label};
  return *labels[k - 1];
}
forms::Label& PrnPaySlips::AllowanceLabel(int k) {
  forms::Label* labels[] = {&lblAllow1, &lblAllow2, &lblAllow3, &lblAllow4, &lblAllow5};
  return *labels[k - 1];
}

void PrnPaySlips::Form_Load() {
  forms::CentreForm(*this);
  dos::Dos& dos = run_.sys.dos;
  auto open = [&](const common::DataFile& f) { return dos.Open(run_.dataPath + std::string(f.name), f.recordLength); };
  eefile_ = open(common::kEmployeeFile);
  paypdata_ = open(common::kPayFile);
  eecumdat_ = open(common::kAccumFile);
  eemtddat_ = open(common::kEmployeeMtdFile);
  taxfile_ = open(common::kTaxScaleFile);
  awards_ = open(common::kAwardFile);
  eeytddat_ = open(common::kEmployeeYtdFile);
  allowdat_ = open(common::kAllowanceFile);
  termpay_ = open(common::kTermPayFile);
  codata32_ = open(common::kEmployerFile);
  screens::CheckDataInitialised(run_.sys, eefile_);
  AskStartEmployee();
}

void PrnPaySlips::Form_Unload() { screens::ReturnToMain(run_.sys); }

void PrnPaySlips::FieldBoxes_GotFocus(int index) { screens::SelectAllOnFocus(FieldBoxes[index]); }

void PrnPaySlips::AskStartEmployee() {
  screens::PaySelection& selection = run_.selection;
  if (selection.groupCode == screens::kGroupStartFrom)
    selection.firstEmployee = AskStartEmployeeNumber(run_.sys, selection.lastEmployee);
  PrintPaySlips();
}

void PrnPaySlips::PrintPaySlips() {
  dos::Dos& dos = run_.sys.dos;
  employer_ = common::EmployerRecord::Decode(dos.Get(codata32_, 1));
  const screens::PaySelection selection = run_.selection;
  const int last = selection.lastEmployee;
  run_.sys.printer.SetPort(1);
  Page page;
  // Numbers outside 1 to 99 name no employee.
  for (int n = std::max<int>(selection.firstEmployee, 1); n <= std::min<int>(last, common::LastEmployeeNumber); ++n) {
    PaySlipRecords r;
    r.employee = common::EmployeeRecord::Decode(dos.Get(eefile_, n));
    r.pay = common::PayRecord::Decode(dos.Get(paypdata_, n));
    (void)dos.Get(eecumdat_, n);
    (void)dos.Get(eemtddat_, n);
    // An award number of 0 or less is read as award 1, as the pay calculation reads it.
    const int award = r.employee.awardNumber > 0 ? r.employee.awardNumber : 1;
    r.award = common::AwardRecord::Decode(dos.Get(awards_, award));
    (void)dos.Get(eeytddat_, n);
    r.allowances = common::AllowanceRecord::Decode(dos.Get(allowdat_, n));
    r.term = common::TermPayRecord::Decode(dos.Get(termpay_, n));

    if (common::TrimBlanks(r.employee.firstName).empty() || r.employee.status != "A" ||
        r.pay.grossPay <= Currency())
      continue;
    if (selection.groupCode != screens::kGroupStartFrom && !selection.TakesFrequency(r.employee.payFrequency))
      continue;

    FillPaySlip(r);
    SetPaySlipCaption(r.employee.payFrequency);
    PrintPaySlipForm(page);
    if (SlipMarksTermination(r.term)) {
      common::EmployeeRecord marked = r.employee;
      marked.terminationDate = run_.payrollDate;
      marked.status = "T";
      page.terminations.emplace_back(n, std::move(marked));
    }
    if (page.slips == 2 || n == last) {
      EndPage(page);
    } else {
      SendToPage(page, std::vector<std::string>(kEmptyLinesBetweenSlips));
    }
  }
  if (page.slips == 1) EndPage(page);
}

void PrnPaySlips::FillPaySlip(const PaySlipRecords& r) {
  const common::EmployeeRecord& e = r.employee;
  const common::PayRecord& p = r.pay;
  const common::AwardRecord& a = r.award;
  lblFirstName.Caption = e.firstName;
  lblMiddleName.Caption = e.middleName.substr(0, 1) + ".";
  lblSurname.Caption = e.surname;
  lblAward.Caption = "Award " + common::NumberText(static_cast<std::int16_t>(e.awardNumber > 0 ? e.awardNumber : 1)) +
                     " ie." + AwardHoursText(e, p, a) + " Hrs.";

  const bool casual = e.employmentType == "C";
  if (e.employmentType == "F" || e.employmentType == "P") {
    lblFullPartCas.Caption = e.employmentType == "F" ? "Full Time" : "Part Time";
    lblAbsentUnworked.Caption = e.employmentType == "F" ? "Absent" : "Unworked Hrs";
    lblCasHolRate.Caption = " ";
    lblCasHolRate.Visible = false;
  } else if (casual) {
    lblFullPartCas.Caption = "Casual";
    lblAbsentUnworked.Caption = "Unworked Hrs";
    lblCasHolRate.Caption = "Hol Load Rate $ " + FormatNumber(e.holidayLoadRate, kHours) +
                            (common::UpperCase(a.casualHolidayFixed) == "Y" ? "  (Fixed)." : "");
    lblCasHolRate.Visible = true;
  }
  lblStatus.Caption = "Active";
  lblBaseRate.Caption = "Base Rate $ " + FormatNumber(e.hourlyRate, kHours);

  for (int k = 1; k <= 5; ++k) {
    const auto i = static_cast<std::size_t>(k - 1);
    FieldBoxes[2 + k].Text = FormatNumber(p.normalHoursAt[i], kHours);
    FieldBoxes[7 + k].Text = FormatNumber(p.overtimeHoursAt[i], kHours);
    if (k >= 2)
      NormRateLabel(k).Caption = "@ " + FormatNumber(a.NormalRate(k), kHours) +
                                 (casual && a.NoCasualHoliday(k) == "Y" ? " (Flat)" : "");
    OvertimeRateLabel(k).Caption = (k == 1 ? "O/T @ " : "@ ") + FormatNumber(a.overtimeRate[i], kHours);
    // An unused entry shows its own caption, never an earlier slip's name.
    const std::string& name = r.allowances.entries[i].name;
    AllowanceNameLabel(k).Caption = common::TrimBlanks(name) == kUnusedAllowance ? "Allowance " + std::to_string(k) : name;
    AllowanceLabel(k).Caption = FormatNumber(p.allowancePay[i], kAllowance);
  }
  const Currency otherHours[] = {p.sickHours, p.absentHours, p.publicHolidayHours, p.annualLeaveHours,
                                 p.alPublicHolidayHours};
  for (int i = 0; i < 5; ++i) FieldBoxes[13 + i].Text = FormatNumber(otherHours[i], kHours);
  FieldBoxes[23].Text = FormatNumber(p.preCalcPay, kDeduction);
  FieldBoxes[24].Text = FormatNumber(p.unionDues, kDeduction);
  FieldBoxes[25].Text = FormatNumber(p.employeeSuper, kDeduction);
  FieldBoxes[26].Text = FormatNumber(p.otherDeductions, kDeduction);
  FieldBoxes[27].Text = FormatNumber(p.taxPayable, kTax);
  lblHECS.Caption = p.hecsAmount > Currency() ? "HECS = " + FormatNumber(p.hecsAmount, "$###0.00") : " ";
  lblCalculatedTax.Caption = " ";

  lblNormPay.Caption = FormatNumber(p.normalPay, kPay);
  lblOTPay.Caption = FormatNumber(p.overtimePay, kPay);
  lblSickPay.Caption = FormatNumber(p.sickPay, kPay);
  lblPubHolPay.Caption = FormatNumber(p.publicHolidayPay, kPay);
  lblHolidayPay.Caption = FormatNumber(p.holidayPay, kPay);
  lblHolLoadPay.Caption = FormatNumber(p.holidayLoadingPay, kPay);
  lblTermPay.Caption = FormatNumber(SlipTerminationPay(r.term), kPay);
  lblRDOPay.Caption = FormatNumber(p.rdoPay, kTotal);
  lblGrossPay.Caption = FormatNumber(p.grossPay, kTotal);
  lblDeductions.Caption = FormatNumber(p.taxPayable + p.unionDues + p.employeeSuper + p.otherDeductions, kTotal);
  lblNetPay.Caption = FormatNumber(p.netPay, kTotal);
  lblEmployerSuper.Caption = EmployerSuperNote(r);
}

void PrnPaySlips::SetPaySlipCaption(std::string_view payFrequency) {
  Caption = common::TrimBlanks(employer_.tradingName) + " : " + std::string(common::FrequencyWord(payFrequency)) +
            " Pay Slip @ " + run_.payrollDate;
}

void PrnPaySlips::PaySlipPrintError(const std::function<void()>& step) {
  if (screens::PrinterErrorRetry(run_.sys, kPaySlipsTitle, step)) return;
  // Cancel: nothing more is printed and nobody of this page is marked.
  screens::ReturnToMain(run_.sys);
}

void PrnPaySlips::PrintPaySlipForm(Page& page) {
  Show();
  SendToPage(page, PrintImage());
  ++page.slips;
}

// A page is one print job, delivered when it ends; a failed delivery drops the job. So each
// step first sends again what the page held when the job is no longer open, and the page's
// terminations are written only once it is out.
void PrnPaySlips::SendToPage(Page& page, const std::vector<std::string>& lines) {
  printer::Printers& printers = run_.sys.printer;
  PaySlipPrintError([&] {
    if (!printers.JobOpen()) printers.PrintImage(page.lines);
    printers.PrintImage(lines);
  });
  page.lines.insert(page.lines.end(), lines.begin(), lines.end());
}

void PrnPaySlips::EndPage(Page& page) {
  printer::Printers& printers = run_.sys.printer;
  PaySlipPrintError([&] {
    if (!printers.JobOpen()) printers.PrintImage(page.lines);
    printers.EndDoc();
  });
  for (const auto& [n, employee] : page.terminations) run_.sys.dos.Put(eefile_, n, employee.Encode());
  page = Page{};
}

void LoadPrnPaySlips(ReportsRun& run) {
  forms::FormHandle<PrnPaySlips> form(run.sys.forms, [&run] { return std::make_unique<PrnPaySlips>(run); });
  form.Get();
}

}  // namespace reports
