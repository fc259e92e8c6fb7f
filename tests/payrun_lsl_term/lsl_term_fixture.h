#pragma once
// A data directory for the long-service-leave and termination screens: an installation whose
// files dv32_IN initialised through the main menu, then
//   employee 1 John Citizen: active, full time, weekly, 20.00 an hour, award 1, tax file number
//     123456789, Tax Gen Exemp "Y" (tax scale 2), a pay of 38 normal hours;
//   award 1: 38 normal hours, 152 annual-leave hours, leave loading 17.5, the typed term factor;
//   tax scale 2: (100, 0, 0), (300, 0.2, 20), (700, 0.35, 65), (99999, 0.45, 135).
// The screens are opened directly over it (ScreenRun), as dv32_CAL's start-up opens them after
// the hand-over, or reached from the main menu in whole runs.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/currency.h"
#include "common/records.h"
#include "payrun/calc_lsl.h"
#include "payrun/pay_run.h"
#include "payrun/term_pay_screen.h"
#include "platform/dos/program.h"
#include "tests/kit/harness.h"
#include "tests/kit/held_screen.h"
#include "tests/kit/headless_system.h"

namespace lslterm {

namespace fs = std::filesystem;
using common::Currency;
using common::TermPayRecord;
using harness::Contains;
using harness::FileBytes;

inline Currency M(double value) { return Currency::From(value); }

inline constexpr const char* kPayrollDate = "15/03/1996";

inline common::AwardRecord FixtureAward() {
  common::AwardRecord a = common::AwardRecord::Initial(1);
  a.name = "GENERAL        ";
  a.normalHours = M(38);
  a.annualLeaveHours = M(152);
  a.leaveLoadingPercent = M(17.5);
  a.termFactor = common::ManualTermFactor;
  return a;
}

inline common::EmployeeRecord FixtureEmployee() {
  common::EmployeeRecord e = common::EmployeeRecord::Initial(1);
  e.status = "A";
  e.firstName = "John      ";
  e.middleName = "Alan      ";
  e.surname = "Citizen             ";
  e.taxFileNumber = "123456789  ";
  e.taxGenExemption = "Y";
  e.employmentType = "F";
  e.hourlyRate = M(20);
  e.awardNumber = 1;
  e.payFrequency = "W";
  return e;
}

inline common::TaxScaleRecord FixtureTaxScale() {
  common::TaxScaleRecord scale = common::TaxScaleRecord::Initial(2);
  scale.brackets[0] = common::TaxBracket{M(100), M(0), M(0)};
  scale.brackets[1] = common::TaxBracket{M(300), M(0.2), M(20)};
  scale.brackets[2] = common::TaxBracket{M(700), M(0.35), M(65)};
  scale.brackets[3] = common::TaxBracket{M(99999), M(0.45), M(135)};
  return scale;
}

inline void WriteFixture(const fs::path& dataDir) {
  harness::WriteRecord(dataDir, common::kAwardFile, 1, FixtureAward());
  harness::WriteRecord(dataDir, common::kTaxScaleFile, 2, FixtureTaxScale());
  harness::WriteRecord(dataDir, common::kEmployeeFile, 1, FixtureEmployee());
  common::PayRecord pay = common::PayRecord::Initial(1);
  pay.normalHoursAt[0] = M(38);
  harness::WriteRecord(dataDir, common::kPayFile, 1, pay);
}

// The worked example of the apportionment, inputs and portions, into a record.
inline void PutApportionedExample(TermPayRecord& t) {
  t.unusedLslPayment = M(10000);
  t.unusedLslDays = 50;
  t.serviceDaysTotal = 3650;
  t.serviceDaysPost78 = 3000;
  t.serviceDaysPost93 = 1000;
  t.lslDaysUsedPre93 = 10;
  t.lslDaysUsedPost93 = 5;
  t.lslPayPre78 = M(2400);
  t.lslPay78To93 = M(5200);
  t.lslPayPost93 = M(2400);
}

// The keys of the main menu's Initialize Files after the payroll date, answered "y".
inline constexpr const char* kInitialiseKeys = "{ENTER}{ALT-u}fy{ENTER}{ALT-q}e";

// The pay run's state after an accepted hand-over, with one of the two screens shown.
template <class Screen>
class ScreenRun : public harness::HeldScreen<payrun::PayRun> {
 public:
  ScreenRun(const harness::Installation& inst, std::string keys = {})
      : HeldScreen(inst.Dir(), std::move(keys)) {
    run_.dataPath = "C:\\PAY\\";
    run_.payrollDate = kPayrollDate;
    run_.displayDirectory = "\\PAY";
    sys_.Help().HelpRegister("DORVI32.HLP", run_.helpRegistered);
    payrun::ShowTermScreen<Screen>(run_);
  }

  Screen& S() { return static_cast<Screen&>(*run_.recordScreen); }
  payrun::PayRun& Run() { return run_; }

  // The message and input boxes shown, as "title|text".
  std::vector<std::string> Messages() const { return harness::DialogTitles(sys_); }
};

// An installation initialised by dv32_IN, with the fixture's records.
class LslTermData : public ::testing::Test {
 protected:
  void SetUp() override {
    inst_ = std::make_unique<harness::Installation>();
    harness::WholeRun init(*inst_, kInitialiseKeys);
    const harness::ChainResult result = init.Chain();
    ASSERT_EQ(result.programs, (std::vector<std::string>{"dorvi32", "dv32_IN", "dorvi32"}))
        << result.exhaustedScreen;
    WriteFixture(inst_->DataDir());
  }

  const harness::Installation& Inst() const { return *inst_; }
  fs::path DataDir() const { return inst_->DataDir(); }

  template <class R>
  R Read(const common::DataFile& file, int n = 1) const {
    return harness::ReadRecord<R>(DataDir(), file, n);
  }
  template <class R>
  void Write(const common::DataFile& file, int n, const R& record) const {
    harness::WriteRecord(DataDir(), file, n, record);
  }
  TermPayRecord StoredTermPay(int n = 1) const { return Read<TermPayRecord>(common::kTermPayFile, n); }
  std::string TermPayBytes(int n = 1) const {
    dos::RecordFile f(DataDir() / "termpay", TermPayRecord::kLength);
    return f.Read(n);
  }
  void ChangeTermPay(const std::function<void(TermPayRecord&)>& change, int n = 1) const {
    TermPayRecord t = StoredTermPay(n);
    change(t);
    Write(common::kTermPayFile, n, t);
  }
  void ChangeEmployee(const std::function<void(common::EmployeeRecord&)>& change, int n = 1) const {
    common::EmployeeRecord e = Read<common::EmployeeRecord>(common::kEmployeeFile, n);
    change(e);
    Write(common::kEmployeeFile, n, e);
  }
  void ChangeAward(const std::function<void(common::AwardRecord&)>& change, int n = 1) const {
    common::AwardRecord a = Read<common::AwardRecord>(common::kAwardFile, n);
    change(a);
    Write(common::kAwardFile, n, a);
  }
  void ChangeAccum(const std::function<void(common::AccumRecord&)>& change, int n = 1) const {
    common::AccumRecord a = Read<common::AccumRecord>(common::kAccumFile, n);
    change(a);
    Write(common::kAccumFile, n, a);
  }
  std::string PrinterOutput() const { return FileBytes(inst_->Dir() / "ports" / "lpt1"); }

  std::unique_ptr<harness::Installation> inst_;
};

}  // namespace lslterm
