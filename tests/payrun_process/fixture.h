#pragma once
// A program directory in /tmp with an initialised data directory C:\PAY\ (drives/c/pay), records
// written straight through the record layouts, and the pay run of one dv32_CAL start over it.

#include <filesystem>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "common/currency.h"
#include "common/records.h"
#include "payrun/pay_run.h"
#include "tests/kit/headless_system.h"

namespace common {
// Amounts in test failures as their decimal text.
void PrintTo(const Currency& value, std::ostream* out);
}  // namespace common

namespace payrun_test {

// An exact amount from its decimal text ("905.50", "-1.2345").
common::Currency Money(std::string_view text);
// The decimal text of an amount, without trailing zeros ("905.5", "0").
std::string MoneyText(common::Currency value);

class PayData {
 public:
  PayData();  // an initialised data directory: every record as the initialisation writes it
  ~PayData();
  PayData(const PayData&) = delete;
  PayData& operator=(const PayData&) = delete;

  const std::filesystem::path& ProgramDir() const { return programDir_; }
  std::filesystem::path DataDir() const { return programDir_ / "drives" / "c" / "pay"; }
  std::filesystem::path Drive(char letter) const;  // drives/<letter>, made when missing

  // Record n of a data file as bytes, and written from bytes.
  std::string Read(std::string_view file, int recordLength, int n) const;
  void Write(std::string_view file, int recordLength, int n, const std::string& bytes) const;

  template <class R> R Get(std::string_view file, int n) const { return R::Decode(Read(file, R::kLength, n)); }
  template <class R> void Put(std::string_view file, int n, const R& r) const { Write(file, R::kLength, n, r.Encode()); }

  common::EmployeeRecord Employee(int n) const { return Get<common::EmployeeRecord>("eefile", n); }
  common::PayRecord Pay(int n) const { return Get<common::PayRecord>("paypdata", n); }
  common::AccumRecord Accum(int n) const { return Get<common::AccumRecord>("eecumdat", n); }
  common::TotalsRecord Totals(std::string_view file, int n) const { return Get<common::TotalsRecord>(file, n); }
  common::AwardRecord Award(int n) const { return Get<common::AwardRecord>("awards", n); }

  // Every file of a directory (its name as stored) with its bytes.
  static std::map<std::string, std::string> Snapshot(const std::filesystem::path& dir);
  std::map<std::string, std::string> Snapshot() const { return Snapshot(DataDir()); }
  std::string FileBytes(const std::filesystem::path& path) const;

 private:
  std::filesystem::path programDir_;
};

// The period that the processing and bank-file tests share: awards 1 (38 hours) and 2 (40
// hours, monthly), employee 1 weekly full time on rostered days off with a day paid, employee 2
// fortnightly part time completing a leave year, employee 3 monthly casual without company
// super, employee 4 deactivated, employee 6 a weekly casual short of the award's hours and
// without a bank account; every other number free. The employer's trading name is
// "Acme Trading", its bank code "wbc".
void WriteFixturePeriod(const PayData& data);

// One start of dv32_CAL over the data: a headless system whose key script answers the questions.
class PayRunSession {
 public:
  // host: the host's file calls (null: the real host).
  PayRunSession(const PayData& data, std::string_view keys, dos::Host* host = nullptr);
  term::HeadlessSystem& System() { return *system_; }
  payrun::PayRun& Run() { return *run_; }
  forms::Engine& Forms() { return system_->Engine(); }
  void Select(int first, int last, std::string_view group);
  std::vector<term::LogEntry> Messages() const { return system_->MessageBoxes(); }
  std::vector<term::LogEntry> Inputs() const { return system_->InputBoxes(); }

 private:
  std::unique_ptr<term::HeadlessSystem> system_;
  std::unique_ptr<payrun::PayRun> run_;
};

}  // namespace payrun_test
