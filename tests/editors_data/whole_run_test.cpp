// Whole runs through the main menu on a directory that dv32_IN initialised, with the trading
// name stored as "  acme pty": the allowances of a fresh employee looked at and then typed,
// the accumulated data viewed, the employer details edited and printed, and the employer's
// account typed with its separators, then the bank file built with it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/currency.h"
#include "common/records.h"

#include "tests/editors_data/data_fixture.h"
#include "tests/kit/harness.h"

namespace {

using namespace data_test;

// The payroll date 15/03/1996, then Utilities > Initialize Files answered y: the main menu.
constexpr const char* kStartAndInitialise = "15031996{ENTER}{ALT-u}fy{ENTER}";
constexpr const char* kQuit = "{ALT-q}e";

harness::Installation::Options AcmeOptions() {
  harness::Installation::Options options;
  options.companyName = "Acme Holdings Pty Ltd";
  options.tradingName = "  acme pty";
  return options;
}

TEST(DataScreensWholeRun, AllowancesOfAFreshEmployeeLookedAtThenTyped) {
  harness::Installation inst(AcmeOptions());
  // Edit > Employee > Allowances: Next, Previous, Exit; then again with row 2 typed and Record.
  const std::string keys = std::string(kStartAndInitialise) + "{SNAP}{ALT-e}ea{SNAP}{ALT-n}{ALT-p}{ALT-e}" +
                           "{SNAP}{ALT-e}ea" + Tabs(6) +
                           "Tool Allowance{TAB}h{TAB}12.345678{TAB}yes{TAB}n{TAB}y{ALT-r}{SNAP}{ALT-e}" + kQuit;
  harness::WholeRun run(inst, keys);
  const harness::ChainResult result = run.Chain();
  ASSERT_EQ(result.programs, (std::vector<std::string>{"dorvi32", "dv32_IN", "dorvi32", "dv32_EEE", "dorvi32",
                                                       "dv32_EEE", "dorvi32"}))
      << result.exhaustedScreen;
  const auto& snaps = run.System().Snapshots();
  ASSERT_EQ(snaps.size(), 4u);
  EXPECT_TRUE(Contains(snaps[1], "C:\\PAY\\ALLOWDAT : Employee  1  Allowance Data @ 15/03/1996")) << snaps[1];
  EXPECT_TRUE(Contains(snaps[1], "**********")) << snaps[1];
  EXPECT_TRUE(Contains(snaps[1], "0.00")) << snaps[1];
  // Next, Previous and Exit left the file as the initialisation wrote it.
  EXPECT_TRUE(Contains(snaps[3], "12.3457")) << snaps[3];
  const std::string record = RecordBytes(inst.DataDir() / "allowdat", kAllowanceLength, 1);
  EXPECT_EQ(record.substr(34, 32), "Tool Allowance      H" + std::string("\x41\xE2\x01\0\0\0\0\0", 8) + "YNY");
  Bytes expected(common::AllowanceRecord::Initial(1).Encode());
  expected.Raw(34, record.substr(34, 32));
  EXPECT_EQ(record, expected.str());
  for (int n = 2; n <= 99; ++n)
    ASSERT_EQ(RecordBytes(inst.DataDir() / "allowdat", kAllowanceLength, n), common::AllowanceRecord::Initial(n).Encode()) << n;
}

TEST(DataScreensWholeRun, UntouchedScreensLeaveTheirFilesByteIdentical) {
  harness::Installation inst(AcmeOptions());
  // After the initialisation: the allowances, the accumulated data and the employer details
  // shown and left by Next, Previous and Exit, in both modes.
  harness::WholeRun first(inst, std::string(kStartAndInitialise) + kQuit);
  ASSERT_EQ(first.Chain().Last().outcome, term::RunResult::Outcome::Ended);
  const std::vector<std::string> files = {"allowdat", "eecumdat", "codata32", "eefile"};
  std::vector<std::string> before;
  for (const std::string& file : files) before.push_back(FileBytes(inst.DataDir() / file));
  inst.SetHandedBack();
  harness::WholeRun run(inst, "{ALT-e}ea{ALT-n}{ALT-p}{ALT-e}{ALT-e}ec{ALT-n}{ALT-p}{ALT-e}{ALT-e}rd{ALT-r}{ALT-e}"
                              "{ALT-p}ea{ALT-n}{ALT-e}{ALT-p}ec{ALT-n}{ALT-e}{ALT-p}rd{ALT-e}" +
                                  std::string(kQuit));
  const harness::ChainResult result = run.Chain();
  ASSERT_EQ(result.programs.size(), 13u) << result.exhaustedScreen;
  EXPECT_EQ(result.Last().outcome, term::RunResult::Outcome::Ended);
  for (std::size_t i = 0; i < files.size(); ++i) EXPECT_EQ(FileBytes(inst.DataDir() / files[i]), before[i]) << files[i];
}

TEST(DataScreensWholeRun, EmployerDetailsEditedThenPrinted) {
  harness::Installation inst(AcmeOptions());
  // Edit > Employer > Details: a telephone number; Print > Employer > Details: Print, Exit.
  const std::string keys = std::string(kStartAndInitialise) + "{ALT-e}rd{SNAP}" + Tabs(4) +
                           "03 9347 1234{ALT-r}{ALT-e}{ALT-p}rd{SNAP}{ALT-t}{ALT-e}" + kQuit;
  harness::WholeRun run(inst, keys);
  const harness::ChainResult result = run.Chain();
  ASSERT_EQ(result.programs, (std::vector<std::string>{"dorvi32", "dv32_IN", "dorvi32", "dv32_COE", "dorvi32",
                                                       "dv32_COE", "dorvi32"}))
      << result.exhaustedScreen;
  const auto& snaps = run.System().Snapshots();
  ASSERT_EQ(snaps.size(), 2u);
  EXPECT_TRUE(Contains(snaps[0], "C:\\PAY\\codata32 : ACME PTY Details @ 15/03/1996")) << snaps[0];
  EXPECT_TRUE(Contains(snaps[0], "Acme Holdings Pty Ltd")) << snaps[0];
  EXPECT_FALSE(Contains(snaps[1], "Record")) << snaps[1];
  const std::string record = RecordBytes(inst.DataDir() / "codata32", kEmployerLength, 1);
  EXPECT_EQ(record.substr(0, 60), Bytes(60).Text(0, "Acme Holdings Pty Ltd", 35).Text(35, "  acme pty", 25).str());
  EXPECT_EQ(record.substr(102, 14), "03 9347 1234  ");
  EXPECT_EQ(record.substr(129, 22), "000000000-000000000000");
  const std::string printed = FileBytes(inst.Dir() / "ports" / "lpt1");
  EXPECT_TRUE(Contains(printed, "03 9347 1234")) << printed;
  EXPECT_TRUE(Contains(printed, "codata32 : ACME PTY Details @ 15/03/1996")) << printed;
  EXPECT_EQ(printed.size(), 22u * 78u + 1u);
}

// Edit > Employer > Details: the account typed as "12-345-678"; then Calc > Produce EFT File
// for employee 1's pay: the bank file's trace account carries all eight digits.
TEST(DataScreensWholeRun, TheEmployersAccountTypedWithSeparatorsReachesTheBankFileWhole) {
  harness::Installation inst(AcmeOptions());
  InitialiseDataFiles(inst.DataDir());
  common::EmployeeRecord walsh = common::EmployeeRecord::Initial(1);
  walsh.firstName = "Karen";
  walsh.surname = "Walsh";
  walsh.payFrequency = "W";
  walsh.bsb = "062-000";
  walsh.accountNumber = " 12345678";
  harness::WriteRecord(inst.DataDir(), common::kEmployeeFile, 1, walsh);
  common::PayRecord pay = common::PayRecord::Initial(1);
  pay.netPay = common::Currency::FromRaw(5078000);
  harness::WriteRecord(inst.DataDir(), common::kPayFile, 1, pay);

  // The account box is the last in the tab order: eleven Tabs from the street.
  const std::string keys = "15031996{ENTER}{ALT-e}rd" + Tabs(11) + "12-345-678{ALT-r}{ALT-e}" +
                           "{ALT-c}e{DOWN}{ENTER}{ENTER}{ENTER}{ENTER}y{ENTER}wages.aba{ENTER}" + kQuit;
  harness::WholeRun run(inst, keys);
  const harness::ChainResult result = run.Chain();
  ASSERT_EQ(result.programs,
            (std::vector<std::string>{"dorvi32", "dv32_COE", "dorvi32", "dv32_CAL", "dorvi32"}))
      << result.exhaustedScreen;
  const std::string record = RecordBytes(inst.DataDir() / "codata32", kEmployerLength, 1);
  EXPECT_EQ(record.substr(142, 9), "12345678 ");
  const std::string bankFile = FileBytes(inst.DataDir() / "EFTDATA.DAT");
  ASSERT_EQ(bankFile.size(), 3u * 122) << bankFile;
  const std::string detail = bankFile.substr(122, 120);
  EXPECT_EQ(detail.substr(80, 16), "000-000" " 12345678") << detail;
}

}  // namespace
