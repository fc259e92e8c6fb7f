#include "payrun/term_pay_screen.h"

#include <string>

#include "common/money/dorvilb.h"
#include "common/text.h"
#include "screens/record_screen.h"

namespace payrun {

namespace {

using common::Currency;
using common::FormatNumber;
using common::TermPayRecord;
using common::UpperIs;

constexpr const char* kTaxFreePicture = "######0.00";
constexpr const char* kAmountPicture = "######0.00##";
constexpr const char* kRatePicture = "##0.00##";
constexpr const char* kBonusPicture = "$#####0.00##";
constexpr const char* kPortionPicture = "$######0.00##";
constexpr const char* kTotalPicture = "$######0.00";

// The leave loading on an amount, in floating point, to cents.
Currency Loading(Currency amount, Currency percent) {
  return common::RoundToCents(Currency::From(amount.ToDouble() * percent.ToDouble() / 100.0));
}

}  // namespace

std::optional<std::string> CalcAlTermPay(TermPayRecord& t, const common::EmployeeRecord& employee,
                                         const common::AccumRecord& accum, const common::AwardRecord& award) {
  std::optional<std::string> post93Text;
  if (award.termFactor == Currency{}) {
    t.alPayPost93 = employee.hourlyRate * accum.annualLeaveCredit;
    post93Text = common::NumberText(t.alPayPost93);
  } else if (award.termFactor != common::ManualTermFactor) {
    t.alPayPost93 = award.termFactor * accum.normalPaySinceUpdate;
    post93Text = common::NumberText(t.alPayPost93);
  }
  t.alPayPre93 = common::RoundToCents(t.alPayPre93);
  t.alPayPost93 = common::RoundToCents(t.alPayPost93);
  if (UpperIs(t.payAlBonus, "Y")) {
    t.alBonusPre93 = Loading(t.alPayPre93, award.leaveLoadingPercent);
    t.alBonusPost93 = Loading(t.alPayPost93, award.leaveLoadingPercent);
  } else {
    t.alBonusPre93 = t.alBonusPost93 = Currency{};
  }
  return post93Text;
}

dv32fm15::dv32fm15(PayRun& run)
    : TermRecordScreen(run, {"dv32fm15", "Calculate Termination Pay", 23, "Calculate Termination Pay",
                             "Print Termination Pay Data", "  Termination Pay Data @ ",
                             screens::StoreRule::kAlways}) {
  AddFields({
      screens::AmountBox<TermPayRecord>({0, 49, 4, 15, 0, "Tax Free Redundancy Amount"},
                                        &TermPayRecord::taxFreeRedundancy, kTaxFreePicture),
      screens::AmountBox<TermPayRecord>({1, 36, 6, 12, 1, "AL Pay accrued before 18/08/93"},
                                        &TermPayRecord::alPayPre93, kAmountPicture),
      screens::AmountBox<TermPayRecord>({2, 36, 7, 12, 2, "AL Pay accrued after 17/08/93"},
                                        &TermPayRecord::alPayPost93, kAmountPicture),
      screens::AmountBox<TermPayRecord>({3, 33, 13, 12, 3, "AL+LSL Termination Pay Tax Rate"},
                                        &TermPayRecord::termTaxRate, kRatePicture),
      screens::AmountBox<TermPayRecord>({4, 33, 15, 12, 4, "Eligible Termination Pay"},
                                        &TermPayRecord::eligibleTermPay, kAmountPicture),
      screens::AmountBox<TermPayRecord>({5, 33, 16, 12, 5, "Eligible Term Pay Tax Amount"},
                                        &TermPayRecord::eligibleTermPayTax, kAmountPicture),
  });
  for (int index : FieldBoxes.Indexes()) FieldBoxes[index].BackColor = 3;

  PlaceButtons({3, 5, 7, 9, 11, 15, 19}, 6);
  lstList->Move(37, 3, 28, 12);
  lstList->TabIndex = 37;

  auto frame = [](forms::Frame& f, const char* caption, int left, int width, int tab) {
    f.Caption = caption;
    f.Move(left, 3, width, 3);
    f.TabIndex = tab;
  };
  auto option = [](forms::OptionButton& o, const char* caption, int left, int width, int tab) {
    o.Caption = caption;
    o.Move(left, 0, width, 1);
    o.TabIndex = tab;
  };
  frame(frmTermType, "Bona Fide Redundancy", 0, 24, 38);
  option(optTermTypeYes, "Yes", 2, 9, 13);
  option(optTermTypeNo, "No", 11, 9, 14);
  optTermTypeNo.Value = true;
  frame(frmALBonus, "Pay AL Bonus", 25, 23, 39);
  option(optALBonusYes, "Yes", 2, 9, 15);
  option(optALBonusNo, "No", 11, 8, 16);
  optALBonusNo.Value = true;
  controlTopics["optTermTypeYes"] = "Bona Fide Redundancy";
  controlTopics["optTermTypeNo"] = "Bona Fide Redundancy";
  controlTopics["optALBonusYes"] = "Pay AL Bonus";
  controlTopics["optALBonusNo"] = "Pay AL Bonus";

  PlaceLabels({
      {&lblFirstName, "First Name", 1, 1, 12, 17},
      {&lblMiddleName, "Middle Name", 13, 1, 4, 18},
      {&lblSurname, "Surname", 17, 1, 24, 19},
      {&lblAward, "Award No", 41, 1, 11, 31},
      {&lblFullPartCas, "Full/Pt/Cas", 52, 1, 12, 33},
      {&lblStatus, "Status", 64, 1, 11, 32},
      {&lblTaxFree, "Tax Free Amount", 49, 3, 16, 45},
      {&lblPre93ALTermPay, "AL Term Pay accrued before 18/8/93                      ($)", 0, 6, 35, 34},
      {&lblALbefore93Bonus, "ALbefore93Bonus", 49, 6, 17, 40},
      {&lblPost93ALTermPay, kPost93ALDesignCaption, 0, 7, 35, 27},
      {&lblALafter93Bonus, "ALafter93Bonus", 49, 7, 17, 41},
      {&lblLSLPre78TermPay, "LSL Term Pay accrued before 16/8/78   ", 0, 9, 38, 20},
      {&Label1, "Label1", 43, 9, 14, 42},
      {&lblLSL78to93TermPay, "LSL Term Pay accrued 16/8/78 to 17/8/93  ", 0, 10, 41, 36},
      {&Label2, "Label2", 43, 10, 14, 43},
      {&lblLSLPost93TermPay, "LSL Term Pay accrued after 17/8/93     ", 0, 11, 37, 35},
      {&Label3, "Label3", 43, 11, 14, 44},
      {&lblTermPayTaxRate, " AL / LSL Term Pay TAX RATE  (%)", 0, 13, 33, 28},
      {&lblEligibleTermPay, "ELIGIBILE Term Pay          ($)", 0, 15, 32, 22},
      {&lblEligibleTermPayTax, "Eligible Term Pay TAX       ($)", 0, 16, 32, 23},
      {&lblGrossTermPayName, "GROSS TERMINATION PAY", 0, 18, 22, 30},
      {&lblGrossTermPay, "", 23, 18, 18, 29},
      {&lblTermPayTaxName, "TAX PAYABLE", 0, 19, 12, 26},
      {&lblTermPayTax, "", 23, 19, 18, 25},
      {&lblNetTermPayName, "NET TERMINATION PAY", 0, 20, 21, 24},
      {&lblNetTermPay, "", 23, 20, 18, 21},
  });
  for (forms::Label* total : {&lblGrossTermPay, &lblTermPayTax, &lblNetTermPay}) {
    total->Alignment = forms::kRightJustify;
  }
}

// ---- showing ----

void dv32fm15::FillForm() {
  ShowBonaFide();
  if (UpperIs(record.payAlBonus, "Y")) {
    optALBonusYes.Value = true;
  } else {
    optALBonusNo.Value = true;
  }
  ShowHeader();
  ShowStatusAndLock();
  ShowProcessed();
  ShowPost93Caption();
  ShowBonuses();
  RoundAmounts();
  KeyedRecordScreen::FillForm();
  Label1.Caption = FormatNumber(record.lslPayPre78, kPortionPicture);
  Label2.Caption = FormatNumber(record.lslPay78To93, kPortionPicture);
  Label3.Caption = FormatNumber(record.lslPayPost93, kPortionPicture);
  ShowTotals();
}

void dv32fm15::ShowBonaFide() {
  const std::string bonaFide = common::UpperCase(record.bonaFideRedundancy);
  if (bonaFide == "Y") {
    optTermTypeYes.Value = true;
    lblTaxFree.Visible = true;
    FieldBoxes[0].Visible = true;
  } else if (bonaFide == "N") {
    optTermTypeNo.Value = true;
    record.taxFreeRedundancy = Currency{};
    lblTaxFree.Visible = false;
    FieldBoxes[0].Visible = false;
  }
  // Another value keeps the options as they were; the entry still shows this employee's own
  // amount (KeyedRecordScreen::FillForm), never the one shown before.
}

void dv32fm15::ShowProcessed() {
  const bool processed = record.processedFlag == 1;
  const int colour = processed ? kRed : kBlack;
  for (forms::Label* label : {&lblPost93ALTermPay, &lblGrossTermPay, &lblTermPayTax, &lblNetTermPay}) {
    label->ForeColor = colour;
  }
  if (!processed) FieldBoxes[2].ForeColor = kBlack;
  lblTermPayTaxName.Caption = processed ? "TAX PAYABLE" : " ";
  lblNetTermPayName.Caption = processed ? "NET TERMINATION PAY" : " ";
}

void dv32fm15::ShowPost93Caption() {
  const Currency factor = run_.award.termFactor;
  if (factor == Currency{}) {
    lblPost93ALTermPay.Caption = "AL Term Pay after 17/8/93 (ACCUMED)";
  } else if (factor == common::ManualTermFactor) {
    // The typed amount: the label's own caption, whatever the employee shown before had.
    lblPost93ALTermPay.Caption = kPost93ALDesignCaption;
    lblPost93ALTermPay.ForeColor = kBlack;
  } else {
    lblPost93ALTermPay.Caption = "AL Term Pay after 17/8/93 (FACTOR)";
  }
}

void dv32fm15::ShowBonuses() {
  if (UpperIs(record.payAlBonus, "Y")) {
    lblALbefore93Bonus.Caption = "Bonus " + FormatNumber(record.alBonusPre93, kBonusPicture);
    lblALafter93Bonus.Caption = "Bonus " + FormatNumber(record.alBonusPost93, kBonusPicture);
  } else {
    lblALbefore93Bonus.Caption = " ";
    lblALafter93Bonus.Caption = " ";
  }
}

void dv32fm15::RoundAmounts() {
  TermPayRecord& t = record;
  for (Currency* amount : {&t.alPayPre93, &t.alPayPost93, &t.lslPayPre78, &t.lslPay78To93, &t.lslPayPost93,
                           &t.eligibleTermPay, &t.eligibleTermPayTax, &t.termPayTax}) {
    *amount = common::RoundToCents(*amount);
  }
}

void dv32fm15::ShowTotals() {
  const TermPayRecord& t = record;
  const bool processed = t.processedFlag == 1;
  lblTermPayTax.Caption = processed ? FormatNumber(t.termPayTax, kTotalPicture) : std::string(" ");
  lblGrossTermPay.Caption = " ";
  lblNetTermPay.Caption = " ";
  // Amounts too large to add up leave the totals blank rather than end the program.
  screens::WithinRange([&] {
    const Currency gross = common::RoundToCents(t.alPayPre93 + t.alBonusPre93 + t.alPayPost93 + t.alBonusPost93 +
                                                t.lslPayPre78 + t.lslPay78To93 + t.lslPayPost93 +
                                                t.eligibleTermPay);
    lblGrossTermPay.Caption = FormatNumber(gross, kTotalPicture);
    if (processed) lblNetTermPay.Caption = FormatNumber(gross - t.termPayTax, kTotalPicture);
  });
}

// ---- reading back ----

void dv32fm15::TermPayFormToRecord() {
  record.bonaFideRedundancy = optTermTypeYes.Value() ? "Y" : "N";
  record.payAlBonus = optALBonusYes.Value() ? "Y" : "N";
  KeyedRecordScreen::FormToRecord();
  // Only a bona fide redundancy has a tax-free amount: the pay would add it untaxed.
  if (optTermTypeNo.Value()) record.taxFreeRedundancy = Currency{};
}

void dv32fm15::EnableEntries(bool enabled) {
  for (forms::OptionButton* option : {&optTermTypeYes, &optTermTypeNo, &optALBonusYes, &optALBonusNo}) {
    option->Enabled = enabled;
  }
  for (int index : FieldBoxes.Indexes()) FieldBoxes[index].Enabled = enabled;
}

// ---- the buttons ----

// Worked out between Record's two stores; figures too large to calculate leave the record as
// typed (the overflow rule).
bool dv32fm15::CalculateOnRecord() {
  const std::optional<std::string> post93Text = CalcAlTermPay(record, run_.employee, run_.accum, run_.award);
  if (post93Text) FieldBoxes[2].Text = *post93Text;
  return true;
}

void dv32fm15::ZeroTermPay() {
  TermPayRecord initial = TermPayRecord::Initial(run_.currentEmployee);
  initial.key = record.key;
  initial.crlf = record.crlf;
  record = initial;
  StoreBufferAndShow();
}

void ShowTermPayScreen(PayRun& run) { ShowTermScreen<dv32fm15>(run); }

}  // namespace payrun
