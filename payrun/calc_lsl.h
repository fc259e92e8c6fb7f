#pragma once
// The long-service-leave screen CalcLSL (module CALCLSL): the payment for an employee's unused
// long service leave and the day counts of the service and the leave taken, split by
// ApportionLsl into the parts accrued before 16/8/1978, from 16/8/1978 to 17/8/1993 and after
// 17/8/1993, in the employee's TermPayRecord. Calc > Apportion LSL Pay (code 1) opens it,
// always in edit mode.
//
// It stores only valid input, and only when one of the eleven compared fields changed (the
// payment, the six day counts, the three portions and the tax-free redundancy amount).
// Record stores, apportions, stores again and shows; Zero clears the apportionment. Once the
// termination pay has been taken into a pay (processed flag 1) only Zero remains; for a
// terminated employee only Print.

#include "common/records.h"
#include "payrun/pay_run.h"
#include "payrun/term_record_screen.h"
#include "platform/forms/forms.h"

namespace payrun {

// The message of Record when the day counts of the service contradict one another.
inline constexpr const char* kLslDaysDisagree =
    "Service days after 17/8/1993 cannot exceed those after 15/8/1978, which cannot exceed the total.";

// The payment, the unused days and the total service are all above 0.
bool LslInputsPresent(const common::TermPayRecord& t);
// The service after 17/8/1993 is no more than that after 15/8/1978, which is no more than
// the total.
bool LslDayCountsAgree(const common::TermPayRecord& t);

// The three portions of the payment into lslPayPre78, lslPay78To93 and lslPayPost93, worked
// in single precision as the apportionment always has been. Does nothing unless the inputs
// are present and the day counts agree. Raises Overflow (6) for a payment too large to split.
void ApportionLsl(common::TermPayRecord& t);

class CalcLSL : public TermRecordScreen {
 public:
  explicit CalcLSL(PayRun& run);

  // ---- the screen's routines ----
  void ShowLslRecord() { ShowRecord(); }
  // The seven entries into the TermPayRecord buffer.
  void LslFormToRecord();
  // Writes the buffer when the input is valid and one of the eleven compared fields differs
  // from the baseline.
  void SaveLslIfChanged() { SaveIfChanged(); }
  // The payment, the six day counts and the three portions cleared; the rest of the record
  // as shown last (nothing typed since is read). Written and shown again.
  void ZeroLslData();

  // ---- controls (FieldBoxes 0 to 6, the pattern's buttons and lstEmployee from the base) ----
  forms::Label lblTotalPayment{*this, "lblTotalPayment"};
  forms::Label lblUnusedDays{*this, "lblUnusedDays"};
  forms::Label lblTotalService{*this, "lblTotalService"};
  forms::Label lblServiceAfter78{*this, "lblServiceAfter78"};
  forms::Label lblServiceAfter93{*this, "lblServiceAfter93"};
  forms::Label lblUsedBefore93{*this, "lblUsedBefore93"};
  forms::Label lblUsedAfter93{*this, "lblUsedAfter93"};
  forms::Label lblTermPayPre78{*this, "lblTermPayPre78"};
  forms::Label lblTermPay78To93{*this, "lblTermPay78To93"};
  forms::Label lblTermPayPost93{*this, "lblTermPayPost93"};
  forms::Label lblPre78Pay{*this, "lblPre78Pay"};
  forms::Label lbl78to93Pay{*this, "lbl78to93Pay"};
  forms::Label lblPost93Pay{*this, "lblPost93Pay"};

 protected:
  void FillForm() override;
  void FormToRecord() override { LslFormToRecord(); }
  bool InputIsValid() override;
  // Record's apportionment (ApportionLsl) between its two stores, and the message when the
  // day counts disagree.
  bool CalculateOnRecord() override;
  void EnableEntries(bool enabled) override;
  void Zero() override { ZeroLslData(); }
};

// The start-up's command for code 1: loads the screen (which shows employee 1) and shows it
// modeless; the run keeps it until the program ends.
void ShowLslScreen(PayRun& run);

}  // namespace payrun
