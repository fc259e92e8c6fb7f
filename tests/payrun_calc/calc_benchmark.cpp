// The pay of all 99 employees, as the pay screen calculates them one after another: weekly,
// fortnightly and monthly pays with allowances (some asked for), annual leave, rostered days
// off, HECS, the Medicare variation and one termination. Target: under 2 ms for all 99.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "common/currency.h"
#include "common/records.h"
#include "payrun/calc_pay.h"
#include "payrun/pay_work.h"
#include "platform/dos/dos.h"

#include <unistd.h>

namespace {

using common::Currency;

Currency M(double v) { return Currency::From(v); }

class AnsweringDialogs : public payrun::PayDialogs {
 public:
  std::optional<std::string> AskText(const std::string&, const std::string&, const std::string&) override {
    return std::string("3");
  }
  void ShowMessage(const std::string&, const std::string&, Icon) override {}
};

struct Employee {
  common::EmployeeRecord employee;
  common::AllowanceRecord allowances;
  common::AccumRecord accum;
  common::PayRecord pay;
  common::TermPayRecord termPay;
  common::TotalsRecord yearToDate;
};

common::TaxScaleRecord Scale(int s, double rate) {
  common::TaxScaleRecord scale = common::TaxScaleRecord::Initial(s);
  const double limits[] = {100, 300, 600, 900, 1300, 2000, 3000, 5000, 100000};
  for (int i = 0; i < 9; ++i) {
    scale.brackets[static_cast<std::size_t>(i)] = {M(limits[i]), M(rate * (1 + i) / 3), M(10.0 * i * i)};
  }
  scale.shadeInThreshold = M(300);
  scale.familyThreshold = M(26000);
  scale.wftDivisor = M(52);
  scale.additionalChild = M(2000);
  scale.sopMultiplier = M(0.1);
  scale.sopDivisor = M(0.08);
  scale.wlaFactor = M(250);
  scale.medicareLevy = M(0.015);
  return scale;
}

class PayRun {
 public:
  PayRun() {
    dir_ = std::filesystem::temp_directory_path() / ("paycalc-bench-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    dos_ = std::make_unique<dos::Dos>(dos::Dos::Options{dir_, {}});
    taxFile_ = dos_->Open("taxfile", common::TaxScaleRecord::kLength);
    termPayFile_ = dos_->Open("termpay", common::TermPayRecord::kLength);
    for (int s = 1; s <= 8; ++s) dos_->Put(taxFile_, s, Scale(s, s == 8 ? 0.05 : 0.3).Encode());

    award_ = common::AwardRecord::Initial(1);
    award_.name = "GENERAL        ";
    award_.normalHours = M(38);
    award_.NormalRate(2) = M(1.25);
    award_.overtimeRate = {M(1.5), M(2), M(2.5), M(1.5), M(2)};
    award_.annualLeaveHours = M(152);
    award_.leaveLoadingPercent = M(17.5);

    for (int n = 1; n <= common::LastEmployeeNumber; ++n) employees_.push_back(MakeEmployee(n));
  }
  ~PayRun() {
    dos_.reset();
    std::filesystem::remove_all(dir_);
  }

  // One pass over all 99: each employee's records as read, then the calculation.
  void CalcAll() {
    for (int n = 1; n <= common::LastEmployeeNumber; ++n) {
      const Employee& stored = employees_[static_cast<std::size_t>(n - 1)];
      current_ = stored;
      award_.termFactor = Currency();
      payrun::PayCalc calc{.employee = current_.employee,
                           .allowances = current_.allowances,
                           .accum = current_.accum,
                           .pay = current_.pay,
                           .termPay = current_.termPay,
                           .award = award_,
                           .taxScale = taxScale_,
                           .yearToDate = current_.yearToDate,
                           .work = work_,
                           .dialogs = dialogs_,
                           .dos = *dos_,
                           .taxFile = {.number = taxFile_},
                           .termPayFile = {.number = termPayFile_},
                           .currentEmployee = n,
                           .viewOnly = 0};
      payrun::CalcEmployeePay(calc, stored.pay.grossPay + stored.pay.netPay);
      benchmark::DoNotOptimize(current_.pay.netPay);
    }
  }

 private:
  static Employee MakeEmployee(int n) {
    Employee e;
    e.employee = common::EmployeeRecord::Initial(n);
    e.employee.firstName = "WORKER    ";
    e.employee.taxFileNumber = n % 17 == 0 ? "           " : "123456789  ";
    e.employee.hourlyRate = M(15 + n * 0.37);
    e.employee.payFrequency = n % 3 == 0 ? "M" : (n % 3 == 1 ? "W" : "F");
    e.employee.employmentType = n % 7 == 0 ? "C" : "F";
    e.employee.holidayLoadRate = M(0.3333);
    e.employee.payRdos = n % 4 == 0 ? "Y" : "N";
    e.employee.hecs = n % 5 == 0 ? "Y" : "N";
    e.employee.medicareVariation = n % 6 == 0 ? "Y" : "N";
    e.employee.question9 = "Y";
    e.employee.question11 = "N";
    e.employee.rebateClaimed = n % 8 == 0 ? M(500) : Currency();

    e.allowances = common::AllowanceRecord::Initial(n);
    auto& a1 = e.allowances.entries[0];
    a1.name = "MEALS               ";
    a1.type = "$";
    a1.amount = M(12.50);
    a1.holidayPaid = "Y";
    auto& a2 = e.allowances.entries[1];
    a2.name = "TOOLS               ";
    a2.type = n % 2 == 0 ? "H" : "$";
    a2.amount = M(3.75);
    a2.taxable = "N";

    e.accum = common::AccumRecord::Initial(n);
    e.accum.hoursSinceUpdate = M(900);
    e.accum.rdoHours = M(7.2);
    e.accum.rdoCredit = M(7.4);

    const double weeks = n % 3 == 0 ? 4.333333 : (n % 3 == 1 ? 1 : 2);
    e.pay = common::PayRecord::Initial(n);
    e.pay.normalHoursAt[0] = M(38 * weeks - (n % 3 == 2 ? 8 : 0));
    e.pay.normalHoursAt[1] = M(n % 5);
    e.pay.overtimeHoursAt[0] = M(n % 4);
    e.pay.sickHours = M(n % 9 == 0 ? 7.6 : 0);
    if (n % 3 == 1 && e.employee.employmentType != "C") {
      e.pay.normalHoursAt[0] = M(22);
      e.pay.annualLeaveHours = M(16 + (n % 2) * 38);  // leave within the week, or paid ahead
      e.pay.alPublicHolidayHours = M(n % 11 == 0 ? 7.6 : 0);
    }
    e.pay.payRdo = n % 8 == 0 ? "Y" : "N";
    e.pay.unionDues = M(4.20);
    e.pay.employeeSuper = M(n % 2 == 0 ? 15 : 0);

    e.termPay = common::TermPayRecord::Initial(n);
    if (n == 50) {
      e.termPay.payAlBonus = "Y";
      e.termPay.alPayPre93 = M(1200);
      e.termPay.lslPayPre78 = M(800);
      e.termPay.lslPayPost93 = M(2500);
      e.termPay.eligibleTermPay = M(3000);
      e.termPay.eligibleTermPayTax = M(900);
    }
    e.yearToDate = common::TotalsRecord::Initial(n);
    e.yearToDate.holidayLoadingPay = M(n * 5.0);
    return e;
  }

  std::filesystem::path dir_;
  std::unique_ptr<dos::Dos> dos_;
  int taxFile_ = 0;
  int termPayFile_ = 0;
  common::AwardRecord award_;
  common::TaxScaleRecord taxScale_;
  std::vector<Employee> employees_;
  Employee current_;
  payrun::PayWork work_;
  AnsweringDialogs dialogs_;
};

void BM_CalcEmployeePayAll99(benchmark::State& state) {
  PayRun run;
  for (auto _ : state) run.CalcAll();
  state.SetItemsProcessed(state.iterations() * common::LastEmployeeNumber);
}
BENCHMARK(BM_CalcEmployeePayAll99)->Unit(benchmark::kMicrosecond);

}  // namespace
