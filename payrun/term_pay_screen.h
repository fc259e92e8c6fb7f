#pragma once
// The termination-pay screen dv32fm15 (module CALCTERM): what an employee who leaves is paid
// besides the ordinary pay (annual leave before 18/8/1993 and after 17/8/1993 with its leave
// loading, the long-service-leave portions, an eligible termination payment with its tax, the
// tax rate and a bona fide redundancy's tax-free amount), in the employee's TermPayRecord.
// Calc > Termination Pay (code 2) opens it, always in edit mode.
//
// It stores at every move, without a change test. Record stores, works out the annual leave
// after 17/8/1993 and the bonuses (CalcAlTermPay), stores again and shows. The next pay
// calculation takes the termination pay in, works out its tax and marks it processed; the
// screen then shows the tax and the net and locks everything but Zero, which clears the whole
// record.

#include <optional>
#include <string>

#include "common/records.h"
#include "payrun/pay_run.h"
#include "payrun/term_record_screen.h"
#include "platform/forms/forms.h"

namespace payrun {

// The design caption of lblPost93ALTermPay, which an award with the typed factor shows.
inline constexpr const char* kPost93ALDesignCaption =
    "AL Term Pay accrued after 17/8/93                        ($)";

// The annual leave after 17/8/1993 by the award's termination factor, the two amounts rounded
// to cents and the AL bonuses, in the buffer. Returns the text the amount's entry then shows
// (nothing for the typed factor, whose entry keeps what was typed).
std::optional<std::string> CalcAlTermPay(common::TermPayRecord& t, const common::EmployeeRecord& employee,
                                         const common::AccumRecord& accum, const common::AwardRecord& award);

class dv32fm15 : public TermRecordScreen {
 public:
  explicit dv32fm15(PayRun& run);

  // ---- the screen's routines ----
  void ShowTermPayRecord() { ShowRecord(); }
  // The two options and the six entries into the TermPayRecord buffer.
  void TermPayFormToRecord();
  // TermPayFormToRecord, then the buffer as termpay record n, always.
  void SaveTermPay() { SaveIfChanged(); }
  // The whole record back to its initial values (key and end kept), written and shown.
  void ZeroTermPay();

  // ---- controls (FieldBoxes 0 to 5, the pattern's buttons and lstEmployee from the base) ----
  forms::Frame frmTermType{*this, "frmTermType"};
  forms::OptionButton optTermTypeYes{frmTermType, "optTermTypeYes"};
  forms::OptionButton optTermTypeNo{frmTermType, "optTermTypeNo"};
  forms::Frame frmALBonus{*this, "frmALBonus"};
  forms::OptionButton optALBonusYes{frmALBonus, "optALBonusYes"};
  forms::OptionButton optALBonusNo{frmALBonus, "optALBonusNo"};
  forms::Label lblTaxFree{*this, "lblTaxFree"};
  forms::Label lblPre93ALTermPay{*this, "lblPre93ALTermPay"};
  forms::Label lblALbefore93Bonus{*this, "lblALbefore93Bonus"};
  forms::Label lblPost93ALTermPay{*this, "lblPost93ALTermPay"};
  forms::Label lblALafter93Bonus{*this, "lblALafter93Bonus"};
  forms::Label lblLSLPre78TermPay{*this, "lblLSLPre78TermPay"};
  forms::Label Label1{*this, "Label1"};
  forms::Label lblLSL78to93TermPay{*this, "lblLSL78to93TermPay"};
  forms::Label Label2{*this, "Label2"};
  forms::Label lblLSLPost93TermPay{*this, "lblLSLPost93TermPay"};
  forms::Label Label3{*this, "Label3"};
  forms::Label lblTermPayTaxRate{*this, "lblTermPayTaxRate"};
  forms::Label lblEligibleTermPay{*this, "lblEligibleTermPay"};
  forms::Label lblEligibleTermPayTax{*this, "lblEligibleTermPayTax"};
  forms::Label lblGrossTermPayName{*this, "lblGrossTermPayName"};
  forms::Label lblGrossTermPay{*this, "lblGrossTermPay"};
  forms::Label lblTermPayTaxName{*this, "lblTermPayTaxName"};
  forms::Label lblTermPayTax{*this, "lblTermPayTax"};
  forms::Label lblNetTermPayName{*this, "lblNetTermPayName"};
  forms::Label lblNetTermPay{*this, "lblNetTermPay"};

 protected:
  void FillForm() override;
  void FormToRecord() override { TermPayFormToRecord(); }
  void EnableEntries(bool enabled) override;
  void Zero() override { ZeroTermPay(); }
  // Record's annual leave after 17/8/1993 and bonuses (CalcAlTermPay) between its two
  // stores; field 2 then shows the amount's plain text, which the second store reads.
  bool CalculateOnRecord() override;

 private:
  void ShowBonaFide();
  void ShowProcessed();
  void ShowPost93Caption();
  void ShowBonuses();
  void RoundAmounts();
  void ShowTotals();
};

// The start-up's command for code 2: loads the screen (which shows employee 1) and shows it
// modeless; the run keeps it until the program ends.
void ShowTermPayScreen(PayRun& run);

}  // namespace payrun
