#pragma once
// The pay calculation of one employee: allowances, normal, rostered-day-off, sick, overtime,
// public holiday and holiday pay, the termination payments taken into the pay once, the gross,
// the tax of the period, the net pay and its notes and coins, then the total hours check.
//
// It works on the record buffers that the caller read for the employee and leaves its results
// in the PayRecord buffer (never written here) and in the working values. It reads tax scales
// from the open taxfile into the one TaxScaleRecord buffer and writes the employee's
// TermPayRecord to the open termpay file.

#include <optional>
#include <string>

#include "common/currency.h"
#include "common/records.h"
#include "payrun/pay_work.h"

namespace dos { class Dos; }
namespace forms { class Engine; }

namespace payrun {

// What the calculation asks and tells the user. The pay screen passes FormsPayDialogs; tests
// can answer without a screen.
class PayDialogs {
 public:
  enum class Icon { kStop, kExclamation };
  virtual ~PayDialogs() = default;
  // An input box; nothing when Cancel or Esc closed it.
  virtual std::optional<std::string> AskText(const std::string& prompt, const std::string& title,
                                             const std::string& defaultAnswer) = 0;
  // A message box with an OK button.
  virtual void ShowMessage(const std::string& text, const std::string& title, Icon icon) = 0;
};

// The dialogs on the forms engine's input and message boxes.
class FormsPayDialogs : public PayDialogs {
 public:
  explicit FormsPayDialogs(forms::Engine& engine) : engine_(engine) {}
  std::optional<std::string> AskText(const std::string& prompt, const std::string& title,
                                     const std::string& defaultAnswer) override;
  void ShowMessage(const std::string& text, const std::string& title, Icon icon) override;

 private:
  forms::Engine& engine_;
};

// The open files the calculation reads or writes, one type each, so that the number of one
// can never be passed where the other is meant.
struct TaxScaleFile {
  int number = 0;  // the open taxfile
};
struct TermPayFile {
  int number = 0;  // the open termpay
};

// Everything one calculation works on: the record buffers of employee n as the caller read
// them, the open files, the working values, the dialogs and the mode. Built with designated
// initialisers (.employee = ..., .taxFile = ...), so that every buffer is named where it is
// given.
struct PayCalc {
  common::EmployeeRecord& employee;
  common::AllowanceRecord& allowances;
  common::AccumRecord& accum;          // the calculation may change the leave credit in here only
  common::PayRecord& pay;
  common::TermPayRecord& termPay;
  common::AwardRecord& award;          // record PayAwardNumber(employee) of awards
  common::TaxScaleRecord& taxScale;    // the one tax-scale buffer; each read replaces it
  common::TotalsRecord& yearToDate;    // the employee's year-to-date totals
  PayWork& work;
  PayDialogs& dialogs;
  dos::Dos& dos;
  TaxScaleFile taxFile;
  TermPayFile termPayFile;
  int currentEmployee = 1;             // n
  int viewOnly = 0;                    // ViewOnly: 0 in the calculate mode
};

// The award record to read for an employee: EmployeeRecord.awardNumber, and award 1 for a
// number of 0 or less (only a damaged file holds one).
int PayAwardNumber(const common::EmployeeRecord& employee);

// The whole pay of employee n. storedGrossAndNet is PayRecord.grossPay + PayRecord.netPay of
// the PayRecord as read from the file before the calculation. A free slot (first name empty
// or marked) is left alone: nothing asked, nothing changed, nothing written.
void CalcEmployeePay(PayCalc& calc, common::Currency storedGrossAndNet);

// Allowance k (1 to 5): a fixed amount, or the units asked for in an input box times the amount
// per unit. Any other k does nothing.
void PromptAllowanceUnits(PayCalc& calc, int k);

}  // namespace payrun
