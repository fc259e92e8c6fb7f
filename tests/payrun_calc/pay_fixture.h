#pragma once
// A pay run's buffers for one employee over a temporary data directory holding taxfile and
// termpay, with dialogs that answer from a script and log what they were asked.

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/currency.h"
#include "common/records.h"
#include "payrun/calc_pay.h"
#include "payrun/pay_work.h"
#include "platform/dos/dos.h"

#include <unistd.h>

namespace paytest {

using common::Currency;

// An amount from its decimal value (to four decimals).
inline Currency M(double value) { return Currency::From(value); }

class ScriptedDialogs : public payrun::PayDialogs {
 public:
  struct Question {
    std::string prompt;
    std::string title;
    std::string defaultAnswer;
  };
  struct Message {
    std::string text;
    std::string title;
    Icon icon;
  };

  // Answers in order; nothing stands for Cancel. A question beyond the script fails the test.
  std::deque<std::optional<std::string>> answers;
  std::vector<Question> questions;
  std::vector<Message> messages;

  std::optional<std::string> AskText(const std::string& prompt, const std::string& title,
                                     const std::string& defaultAnswer) override {
    questions.push_back({prompt, title, defaultAnswer});
    if (answers.empty()) throw std::runtime_error("an input box that the script does not answer");
    std::optional<std::string> answer = answers.front();
    answers.pop_front();
    return answer;
  }
  void ShowMessage(const std::string& text, const std::string& title, Icon icon) override {
    messages.push_back({text, title, icon});
  }
};

inline common::TaxBracket Bracket(double limit, double a, double b) {
  return common::TaxBracket{M(limit), M(a), M(b)};
}

class PayFixture : public ::testing::Test {
 protected:
  static constexpr int kEmployee = 7;

  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("paycalc-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    dos_ = std::make_unique<dos::Dos>(dos::Dos::Options{dir_, {}});
    taxFile_ = dos_->Open("taxfile", common::TaxScaleRecord::kLength);
    termPayFile_ = dos_->Open("termpay", common::TermPayRecord::kLength);

    employee = common::EmployeeRecord::Initial(kEmployee);
    employee.firstName = "JOHN      ";
    employee.surname = "CITIZEN             ";
    employee.taxFileNumber = "123456789  ";
    employee.hourlyRate = M(20);
    allowances = common::AllowanceRecord::Initial(kEmployee);
    accum = common::AccumRecord::Initial(kEmployee);
    pay = common::PayRecord::Initial(kEmployee);
    termPay = common::TermPayRecord::Initial(kEmployee);
    award = common::AwardRecord::Initial(1);
    award.name = "GENERAL        ";
    award.normalHours = M(38);
    award.overtimeRate[0] = M(1.5);
    yearToDate = common::TotalsRecord::Initial(kEmployee);

    // The usual scale: nothing on the first dollar, then 0.3 x - 50.
    WriteScale(1, {Bracket(1, 0, 0), Bracket(10000, 0.3, 50)});
    WriteScale(2, {Bracket(1, 0, 0), Bracket(10000, 0.3, 50)});
  }

  void TearDown() override {
    dos_.reset();
    std::filesystem::remove_all(dir_);
  }

  void WriteScale(int s, const std::vector<common::TaxBracket>& brackets) {
    common::TaxScaleRecord scale = common::TaxScaleRecord::Initial(s);
    for (std::size_t i = 0; i < brackets.size(); ++i) scale.brackets[i] = brackets[i];
    WriteScale(s, scale);
  }
  void WriteScale(int s, const common::TaxScaleRecord& scale) { dos_->Put(taxFile_, s, scale.Encode()); }

  payrun::PayCalc Calc() { return Calc(dialogs); }
  payrun::PayCalc Calc(payrun::PayDialogs& with) {
    return payrun::PayCalc{.employee = employee,
                           .allowances = allowances,
                           .accum = accum,
                           .pay = pay,
                           .termPay = termPay,
                           .award = award,
                           .taxScale = taxScale,
                           .yearToDate = yearToDate,
                           .work = work,
                           .dialogs = with,
                           .dos = *dos_,
                           .taxFile = {.number = taxFile_},
                           .termPayFile = {.number = termPayFile_},
                           .currentEmployee = kEmployee,
                           .viewOnly = viewOnly};
  }

  // The calculation as the pay screen runs it: the stored gross and net formed first.
  void CalcPay() {
    payrun::PayCalc calc = Calc();
    payrun::CalcEmployeePay(calc, pay.grossPay + pay.netPay);
  }
  void CalcPay(Currency storedGrossAndNet) {
    payrun::PayCalc calc = Calc();
    payrun::CalcEmployeePay(calc, storedGrossAndNet);
  }

  // What the termpay file holds for the employee, and its size.
  std::string StoredTermPayBytes() { return dos_->Get(termPayFile_, kEmployee); }
  std::uintmax_t TermPayFileSize() { return dos_->File(termPayFile_).Size(); }

  // An allowance entry.
  void SetAllowance(int k, const std::string& name, const std::string& type, double amount,
                    const std::string& taxable = "Y", const std::string& holidayPaid = "N") {
    common::AllowanceEntry& e = allowances.entries[static_cast<std::size_t>(k - 1)];
    e.name = (name + std::string(20, ' ')).substr(0, 20);
    e.type = type;
    e.amount = M(amount);
    e.taxable = taxable;
    e.holidayPaid = holidayPaid;
  }

  common::EmployeeRecord employee;
  common::AllowanceRecord allowances;
  common::AccumRecord accum;
  common::PayRecord pay;
  common::TermPayRecord termPay;
  common::AwardRecord award;
  common::TaxScaleRecord taxScale;
  common::TotalsRecord yearToDate;
  payrun::PayWork work;
  ScriptedDialogs dialogs;
  int viewOnly = 0;

 private:
  std::filesystem::path dir_;
  std::unique_ptr<dos::Dos> dos_;
  int taxFile_ = 0;
  int termPayFile_ = 0;
};

}  // namespace paytest
