#pragma once
// Code 27: the pay slips on the printer. Loading PrnPaySlips prints one slip for every active
// employee of the pay selection whose stored pay has a gross amount: the printed image of the
// form filled with that pay, two slips to a page. Printing the slip of an employee whose
// termination pay went into the pay marks him terminated.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/records.h"
#include "platform/forms/forms.h"
#include "reports/reports_run.h"

namespace reports {

// Run by the pick on SelEEprn once the list is unloaded: loads PrnPaySlips, whose loading
// prints the slips of run.selection ("SA" asks for the first employee). Returns when the
// slips are printed; a Cancel of the printer question hands back at once.
void LoadPrnPaySlips(ReportsRun& run);

// The "SA" question of the pay slips and the group certificates: the number typed, made
// whole; below 1, above lastEmployee, not a number, empty or cancelled gives 1.
std::int16_t AskStartEmployeeNumber(platform::System& sys, int lastEmployee = common::LastEmployeeNumber);

inline constexpr const char* kPaySlipsTitle = "Print Pay Slips";
inline constexpr int kEmptyLinesBetweenSlips = 10;

// The records one slip is filled from.
struct PaySlipRecords {
  common::EmployeeRecord employee;
  common::PayRecord pay;
  common::AwardRecord award;
  common::AllowanceRecord allowances;
  common::TermPayRecord term;
};

// The award hours of the pay period, as "Award n ie." shows them.
std::string AwardHoursText(const common::EmployeeRecord& employee, const common::PayRecord& pay,
                           const common::AwardRecord& award);
// The employer super note (a single blank unless the employee has company super).
std::string EmployerSuperNote(const PaySlipRecords& r);
// The nine amounts of the termination pay.
common::Currency SlipTerminationPay(const common::TermPayRecord& term);
// True when printing the slip marks the employee terminated.
bool SlipMarksTermination(const common::TermPayRecord& term);

class PrnPaySlips : public forms::Form {
 public:
  explicit PrnPaySlips(ReportsRun& run);

  forms::Label lblFirstName{*this, "lblFirstName"};
  forms::Label lblMiddleName{*this, "lblMiddleName"};
  forms::Label lblSurname{*this, "lblSurname"};
  forms::Label lblFullPartCas{*this, "lblFullPartCas"};
  forms::Label lblStatus{*this, "lblStatus"};
  forms::Label lblAward{*this, "lblAward"};
  forms::Label lblNormRate1{*this, "lblNormRate1"};
  forms::Label lblNormRate2{*this, "lblNormRate2"};
  forms::Label lblNormRate3{*this, "lblNormRate3"};
  forms::Label lblNormRate4{*this, "lblNormRate4"};
  forms::Label lblNormRate5{*this, "lblNormRate5"};
  forms::Label lblOTRate1{*this, "lblOTRate1"};
  forms::Label lblOTRate2{*this, "lblOTRate2"};
  forms::Label lblOTRate3{*this, "lblOTRate3"};
  forms::Label lblOTRate4{*this, "lblOTRate4"};
  forms::Label lblOTRate5{*this, "lblOTRate5"};
  forms::Label lblOffSick{*this, "lblOffSick"};
  forms::Label lblAbsentUnworked{*this, "lblAbsentUnworked"};
  forms::Label lblPubHols{*this, "lblPubHols"};
  forms::Label lblAnnualLeave{*this, "lblAnnualLeave"};
  forms::Label lblALPubHols{*this, "lblALPubHols"};
  forms::Label lblPreCalcAmount{*this, "lblPreCalcAmount"};
  forms::Label lblUnionDues{*this, "lblUnionDues"};
  forms::Label lblSuperCont{*this, "lblSuperCont"};
  forms::Label lblOtherDeduct{*this, "lblOtherDeduct"};
  forms::Label lblTaxPayable{*this, "lblTaxPayable"};
  forms::Label lblHECS{*this, "lblHECS"};
  forms::Label lblAllow1Label{*this, "lblAllow1Label"};
  forms::Label lblAllow2Label{*this, "lblAllow2Label"};
  forms::Label lblAllow3Label{*this, "lblAllow3Label"};
  forms::Label lblAllow4label{*this, "lblAllow4label"};
  forms::Label lblAllow5Label{*this, "lblAllow5Label"};
  // Made before the allowance amounts, so that its blank lies beneath them.
  forms::Label lblCalculatedTax{*this, "lblCalculatedTax"};
  forms::Label lblAllow1{*this, "lblAllow1"};
  forms::Label lblAllow2{*this, "lblAllow2"};
  forms::Label lblAllow3{*this, "lblAllow3"};
  forms::Label lblAllow4{*this, "lblAllow4"};
  forms::Label lblAllow5{*this, "lblAllow5"};
  forms::Label lblNormPayName{*this, "lblNormPayName"};
  forms::Label lblOTPayName{*this, "lblOTPayName"};
  forms::Label lblSickPayName{*this, "lblSickPayName"};
  forms::Label lblPubHolPayName{*this, "lblPubHolPayName"};
  forms::Label lblNormPay{*this, "lblNormPay"};
  forms::Label lblOTPay{*this, "lblOTPay"};
  forms::Label lblSickPay{*this, "lblSickPay"};
  forms::Label lblPubHolPay{*this, "lblPubHolPay"};
  forms::Label lblHolidayPayName{*this, "lblHolidayPayName"};
  forms::Label lblHolLoadPayName{*this, "lblHolLoadPayName"};
  forms::Label lblTermPayName{*this, "lblTermPayName"};
  forms::Label lblRDOPayName{*this, "lblRDOPayName"};
  forms::Label lblGrossPayName{*this, "lblGrossPayName"};
  forms::Label lblGrossPay{*this, "lblGrossPay"};
  forms::Label lblHolidayPay{*this, "lblHolidayPay"};
  forms::Label lblHolLoadPay{*this, "lblHolLoadPay"};
  forms::Label lblTermPay{*this, "lblTermPay"};
  forms::Label lblRDOPay{*this, "lblRDOPay"};
  forms::Label lblDeductionsName{*this, "lblDeductionsName"};
  forms::Label lblDeductions{*this, "lblDeductions"};
  forms::Label lblBaseRate{*this, "lblBaseRate"};
  forms::Label lblCasHolRate{*this, "lblCasHolRate"};
  forms::Label lblNetPayName{*this, "lblNetPayName"};
  forms::Label lblNetPay{*this, "lblNetPay"};
  forms::Label lblEmployerSuper{*this, "lblEmployerSuper"};
  // Elements 3 to 17 and 23 to 27.
  forms::ControlArray<forms::TextBox> FieldBoxes{*this, "FieldBoxes"};

  forms::Label& NormRateLabel(int r);       // r = 1..5
  forms::Label& OvertimeRateLabel(int r);   // r = 1..5
  forms::Label& AllowanceNameLabel(int k);  // k = 1..5
  forms::Label& AllowanceLabel(int k);      // k = 1..5

  void Form_Load();  // PaySlipsLoad
  void Form_Unload();
  void FieldBoxes_GotFocus(int index);
  void AskStartEmployee();
  void PrintPaySlips();
  // Fills the form from one employee's records (step 5 of the printing).
  void FillPaySlip(const PaySlipRecords& r);
  void SetPaySlipCaption(std::string_view payFrequency);

 private:
  // The printer page being filled (one print job), kept until it is out.
  struct Page {
    int slips = 0;
    std::vector<std::string> lines;  // what the page's job has been sent
    std::vector<std::pair<int, common::EmployeeRecord>> terminations;
  };
  void PrintPaySlipForm(Page& page);
  void SendToPage(Page& page, const std::vector<std::string>& lines);
  void EndPage(Page& page);
  // Runs a print step under PaySlipPrintError; Cancel hands back at once.
  void PaySlipPrintError(const std::function<void()>& step);

  ReportsRun& run_;
  common::EmployerRecord employer_;
  int eefile_ = 0, paypdata_ = 0, eecumdat_ = 0, eemtddat_ = 0, taxfile_ = 0, awards_ = 0, eeytddat_ = 0,
      allowdat_ = 0, termpay_ = 0, codata32_ = 0;
};

}  // namespace reports
