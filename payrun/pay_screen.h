#pragma once
// The pay screen dv32fm14 (module CALCPAY): the hours and amounts of the pay period typed per
// employee, and the whole pay calculated again and shown every time an employee is shown.
// Normal pay (code 0) opens it in edit mode; pay slips on the screen (code 27) in view mode,
// where nothing of the PayRecord is stored but each display still calculates (and so writes
// the employee's TermPayRecord).
//
// Unlike the other record screens it stores without a change test: Previous, Next, Record,
// Select (before the list opens) and Exit (after the total hours check) store the PayRecord
// every time in edit mode. The record stored holds the inputs as typed and the amounts of the
// calculation last shown.

#include <array>
#include <functional>
#include <string>

#include "common/records.h"
#include "payrun/calc_pay.h"
#include "payrun/pay_run.h"
#include "payrun/screen_colours.h"
#include "screens/record_screen.h"
#include "platform/forms/forms.h"

namespace payrun {

class dv32fm14 : public screens::KeyedRecordScreen<common::PayRecord>, public ScreenColours {
 public:
  explicit dv32fm14(PayRun& run);

  // ---- the screen's routines ----
  // Reads employee n's records, calculates the pay, fills the form, reads it back
  // (PayFormToRecord) and sets the caption.
  void ShowPayRecord() { ShowRecord(); }
  // The twenty fields and the RDO option into the PayRecord buffer.
  void PayFormToRecord();
  // PayFormToRecord, then the PayRecord buffer as record n of paypdata, always.
  void SavePayRecord();
  void SetPayCaption();

  // ---- controls (FieldBoxes 0 to 19, the buttons and lstEmployee come from the pattern) ----
  forms::Frame fraPayRDO{*this, "fraPayRDO"};
  forms::OptionButton optRDOYes{fraPayRDO, "optRDOYes"};
  forms::OptionButton optRDONo{fraPayRDO, "optRDONo"};
  forms::Label lblCalculatedTax{*this, "lblCalculatedTax"};
  forms::Label lblNormRate1{*this, "lblNormRate1"};
  forms::Label lblOTRate1{*this, "lblOTRate1"};
  forms::Label lblOffSick{*this, "lblOffSick"};
  forms::Label lblPreCalcAmount{*this, "lblPreCalcAmount"};
  forms::Label lblAllow1Label{*this, "lblAllow1Label"};
  forms::Label lblAllow1{*this, "lblAllow1"};
  forms::Label lblNormPayName{*this, "lblNormPayName"};
  forms::Label lblHolidayPayName{*this, "lblHolidayPayName"};
  forms::Label lblNormPay{*this, "lblNormPay"};
  forms::Label lblHolidayPay{*this, "lblHolidayPay"};
  forms::Label lblEmployerSuper{*this, "lblEmployerSuper"};
  forms::Label lblHolLoadPay{*this, "lblHolLoadPay"};
  forms::Label lblHolLoadPayName{*this, "lblHolLoadPayName"};
  forms::Label lblTermPay{*this, "lblTermPay"};
  forms::Label lblTermPayName{*this, "lblTermPayName"};
  forms::Label lblRDOPayName{*this, "lblRDOPayName"};
  forms::Label lblOTPay{*this, "lblOTPay"};
  forms::Label lblOTPayName{*this, "lblOTPayName"};
  forms::Label lblSickPay{*this, "lblSickPay"};
  forms::Label lblSickPayName{*this, "lblSickPayName"};
  forms::Label lblPubHolPayName{*this, "lblPubHolPayName"};
  forms::Label lblPubHolPay{*this, "lblPubHolPay"};
  forms::Label lblAllow2Label{*this, "lblAllow2Label"};
  forms::Label lblAllow2{*this, "lblAllow2"};
  forms::Label lblAllow3Label{*this, "lblAllow3Label"};
  forms::Label lblAllow3{*this, "lblAllow3"};
  forms::Label lblAllow4label{*this, "lblAllow4label"};
  forms::Label lblAllow4{*this, "lblAllow4"};
  forms::Label lblAllow5Label{*this, "lblAllow5Label"};
  forms::Label lblAllow5{*this, "lblAllow5"};
  forms::Label lblNormRate2{*this, "lblNormRate2"};
  forms::Label lblOTRate2{*this, "lblOTRate2"};
  forms::Label lblAbsentUnworked{*this, "lblAbsentUnworked"};
  forms::Label lblUnionDues{*this, "lblUnionDues"};
  forms::Label lblNormRate3{*this, "lblNormRate3"};
  forms::Label lblOTRate3{*this, "lblOTRate3"};
  forms::Label lblPubHols{*this, "lblPubHols"};
  forms::Label lblSuperCont{*this, "lblSuperCont"};
  forms::Label lblNormRate4{*this, "lblNormRate4"};
  forms::Label lblOTRate4{*this, "lblOTRate4"};
  forms::Label lblAnnualLeave{*this, "lblAnnualLeave"};
  forms::Label lblOtherDeduct{*this, "lblOtherDeduct"};
  forms::Label lblNormRate5{*this, "lblNormRate5"};
  forms::Label lblOTRate5{*this, "lblOTRate5"};
  forms::Label lblALPubHols{*this, "lblALPubHols"};
  forms::Label lblTaxPayable{*this, "lblTaxPayable"};
  forms::Label lblFirstName{*this, "lblFirstName"};
  forms::Label lblMiddleName{*this, "lblMiddleName"};
  forms::Label lblAward{*this, "lblAward"};
  forms::Label lblNetPayName{*this, "lblNetPayName"};
  forms::Label lblDeductionsName{*this, "lblDeductionsName"};
  forms::Label lblGrossPayName{*this, "lblGrossPayName"};
  forms::Label lblRDOPay{*this, "lblRDOPay"};
  forms::Label lblBaseRate{*this, "lblBaseRate"};
  forms::Label lblSurname{*this, "lblSurname"};
  forms::Label lblFullPartCas{*this, "lblFullPartCas"};
  forms::Label lblStatus{*this, "lblStatus"};
  forms::Label lblHECS{*this, "lblHECS"};
  forms::Label lblGrossPay{*this, "lblGrossPay"};
  forms::Label lblDeductions{*this, "lblDeductions"};
  forms::Label lblNetPay{*this, "lblNetPay"};
  forms::Label lblCasHolRate{*this, "lblCasHolRate"};

 protected:
  void FilesOpened() override;
  // eefile, eecumdat, eemtddat, the employee's award, eeytddat, allowdat and termpay of
  // employee n (paypdata is the key file).
  void ReadOtherRecords() override;
  // The RDO option as stored, then the pay (CalcEmployeePay).
  void Calculate() override;
  // The form from the buffers, after the calculation.
  void FillForm() override;
  void SetCaption() override { SetPayCaption(); }
  void FormToRecord() override { PayFormToRecord(); }
  void BeforeExit() override;

 private:
  static screens::RecordScreenSettings Settings();
  // The calculation over the run's buffers for CurrentEmployee.
  PayCalc Calc();
  void ShowHeader();
  void ShowEmploymentType();
  void ShowStatus();
  void ShowRosteredDaysOff();
  // View mode: no Record, every field disabled (after the status has enabled them).
  void LockForViewMode();
  void ShowRatesAndHours();
  void ShowAllowances();
  void ShowAmounts();
  std::string EmployerSuperNote();
  // A label shown by `show`, or a blank when its figure is too large to work out.
  void ShowOrBlank(forms::Label& label, const std::function<void()>& show);

  PayRun& run_;
  FormsPayDialogs dialogs_;
  std::array<forms::Label*, 6> normRate_{};   // lblNormRate1 to 5 by rate number
  std::array<forms::Label*, 6> otRate_{};     // lblOTRate1 to 5
  std::array<forms::Label*, 6> allowName_{};  // lblAllow1Label to lblAllow5Label
  std::array<forms::Label*, 6> allowPay_{};   // lblAllow1 to lblAllow5
};

// The start-up's command for codes 0 and 27: loads the pay screen in the mode that
// run.viewOnly already holds (so the first employee is shown in that mode), applies the view
// mode (no Record, fields and RDO options disabled) and shows it modeless. The run keeps the
// form until the program ends.
void ShowPayScreen(PayRun& run);

}  // namespace payrun
