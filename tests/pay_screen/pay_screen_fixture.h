#pragma once
// A data directory for the pay screen: an installation initialised by dv32_IN through the main
// menu, then one award, one tax scale and three employees written with the record layouts:
//   1 weekly full time (the whole weekly pay: 38 hours at 15.50, 2 hours at overtime 1.5, a
//     fixed allowance of 10.00; gross 645.50, tax 143.80, net 501.70),
//   2 fortnightly part time (76 hours at 20.00),
//   3 monthly casual (164.6667 hours at 25.00, holiday loading 2.50 an hour).

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/currency.h"
#include "common/records.h"
#include "tests/kit/harness.h"

namespace paysc {

namespace fs = std::filesystem;
using common::Currency;

inline Currency M(double value) { return Currency::From(value); }

using harness::Contains;
using harness::FileBytes;

inline constexpr const char* kTradingName = "Riverside Joinery";
inline constexpr const char* kPayrollDate = "15/03/1996";

// Record n of a data file of a data directory, or of an installation's.
using harness::ReadRecord;
using harness::WriteRecord;
template <class R>
R ReadRecord(const harness::Installation& inst, const common::DataFile& file, int n) {
  return ReadRecord<R>(inst.DataDir(), file, n);
}
template <class R>
void WriteRecord(const harness::Installation& inst, const common::DataFile& file, int n, const R& record) {
  WriteRecord(inst.DataDir(), file, n, record);
}

inline common::AwardRecord FixtureAward() {
  common::AwardRecord a = common::AwardRecord::Initial(1);
  a.name = "GENERAL        ";
  a.normalHours = M(38);
  a.NormalRate(2) = M(1.25);
  a.NormalRate(3) = M(1.5);
  a.NormalRate(4) = M(2);
  a.overtimeRate = {M(1.5), M(2), M(2.5), M(3), M(0)};
  a.annualLeaveHours = M(152);
  a.leaveLoadingPercent = M(17.5);
  a.superFundName = "SUPERFUND ";
  a.superPercent = M(9);
  a.superMinimum = M(450);
  return a;
}

inline common::EmployeeRecord FixtureEmployee(int n) {
  common::EmployeeRecord e = common::EmployeeRecord::Initial(n);
  e.status = "A";
  e.taxGenExemption = "Y";
  e.companySuper = "Y";
  e.awardNumber = 1;
  switch (n) {
    case 1:
      e.firstName = "JOHN      ";
      e.middleName = "ALAN      ";
      e.surname = "CITIZEN             ";
      e.taxFileNumber = "123456789  ";
      e.employmentType = "F";
      e.hourlyRate = M(15.5);
      e.payFrequency = "W";
      break;
    case 2:
      e.firstName = "MARY      ";
      e.middleName = "BETH      ";
      e.surname = "SMITH               ";
      e.taxFileNumber = "234567891  ";
      e.employmentType = "P";
      e.hourlyRate = M(20);
      e.payFrequency = "F";
      break;
    default:
      e.firstName = "PETER     ";
      e.middleName = "COLIN     ";
      e.surname = "JONES               ";
      e.taxFileNumber = "345678912  ";
      e.employmentType = "C";
      e.hourlyRate = M(25);
      e.holidayLoadRate = M(2.5);
      e.payFrequency = "M";
      break;
  }
  return e;
}

// The stored inputs of each employee's pay (employee 1 keeps its fixed allowance amount too,
// which the pay-slip view shows as stored).
inline common::PayRecord FixturePay(int n) {
  common::PayRecord p = common::PayRecord::Initial(n);
  if (n == 1) {
    p.normalHoursAt[0] = M(38);
    p.overtimeHoursAt[0] = M(2);
    p.allowancePay[0] = M(10);
  } else if (n == 2) {
    p.normalHoursAt[0] = M(76);
  } else {
    p.normalHoursAt[0] = M(164.6667);
  }
  return p;
}

// The fixture's records into an initialised data directory.
inline void WriteFixture(const fs::path& dataDir) {
  WriteRecord(dataDir, common::kAwardFile, 1, FixtureAward());
  common::TaxScaleRecord scale = common::TaxScaleRecord::Initial(2);
  scale.brackets[0] = common::TaxBracket{M(2000), M(0.3), M(50)};
  WriteRecord(dataDir, common::kTaxScaleFile, 2, scale);
  for (int n = 1; n <= 3; ++n) {
    WriteRecord(dataDir, common::kEmployeeFile, n, FixtureEmployee(n));
    WriteRecord(dataDir, common::kPayFile, n, FixturePay(n));
  }
  common::AllowanceRecord allowances = common::AllowanceRecord::Initial(1);
  common::AllowanceEntry& tools = allowances.entries[0];
  tools.name = "TOOLS               ";
  tools.type = "$";
  tools.amount = M(10);
  tools.taxable = "Y";
  tools.superable = "Y";
  tools.holidayPaid = "N";
  WriteRecord(dataDir, common::kAllowanceFile, 1, allowances);
}

// The keys of the main menu's Initialize Files (after the payroll date), answered "y".
inline constexpr const char* kInitialiseKeys = "{ALT-u}fy{ENTER}";

// An installation whose data directory dv32_IN has initialised, then the fixture records.
class PayScreenData : public ::testing::Test {
 protected:
  void SetUp() override {
    harness::Installation::Options options;
    options.tradingName = std::string(kTradingName);
    inst_ = std::make_unique<harness::Installation>(options);
    harness::WholeRun init(*inst_, std::string("{ENTER}") + kInitialiseKeys + "{ALT-q}e");
    const harness::ChainResult result = init.Chain();
    ASSERT_EQ(result.programs, (std::vector<std::string>{"dorvi32", "dv32_IN", "dorvi32"}))
        << result.exhaustedScreen;
    ASSERT_EQ(fs::file_size(inst_->DataDir() / "paypdata"), 99u * common::PayRecord::kLength);
    WriteFixture(inst_->DataDir());
  }

  const harness::Installation& Inst() const { return *inst_; }
  common::PayRecord StoredPay(int n) const { return ReadRecord<common::PayRecord>(*inst_, common::kPayFile, n); }

  std::unique_ptr<harness::Installation> inst_;
};

}  // namespace paysc
