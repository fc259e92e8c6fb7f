// Whole runs through the main menu on a directory that dv32_IN initialised, with codata32
// holding the trading name "  acme pty": Edit > Employee > MTD Totals with a total typed and
// recorded, Edit > Employer > YTD Totals with a total recorded, and Print > Employer > MTD
// Totals printed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/editors_totals/totals_test_util.h"
#include "tests/kit/harness.h"

namespace {

using namespace totals_test;

constexpr const char* kStartAndInitialise = "15031996{ENTER}{ALT-u}fy{ENTER}";
constexpr const char* kQuit = "{ALT-q}e";

TEST(TotalsWholeRun, EditAndPrintFromTheMainMenu) {
  harness::Installation::Options options;
  options.tradingName = "  acme pty";
  harness::Installation inst(options);
  const std::string keys = std::string(kStartAndInitialise) +
                           // Employee 2's normal pay.
                           "{ALT-e}em{ALT-n}{TAB}{TAB}" + Tabs(6) + "1234.5{ALT-r}{SNAP}{ALT-e}" +
                           // The employer's gross pay of the year.
                           "{ALT-e}ry" + Tabs(22) + "500{ALT-r}{SNAP}{ALT-e}" +
                           "{ALT-p}rm{ALT-t}{ALT-e}" + kQuit;
  harness::WholeRun run(inst, keys);
  const harness::ChainResult result = run.Chain();
  ASSERT_EQ(result.programs, (std::vector<std::string>{"dorvi32", "dv32_IN", "dorvi32", "dv32_EE2", "dorvi32",
                                                       "dv32_COE", "dorvi32", "dv32_COE", "dorvi32"}))
      << result.exhaustedScreen;
  EXPECT_EQ(result.Last().outcome, term::RunResult::Outcome::Ended);
  const auto& snaps = run.System().Snapshots();
  ASSERT_EQ(snaps.size(), 2u);
  EXPECT_TRUE(Contains(snaps[0], "C:\\PAY\\EEMTDDAT : Employee  2  MTD Data @ 15/03/1996")) << snaps[0];
  EXPECT_TRUE(Contains(snaps[0], "1234.50")) << snaps[0];
  EXPECT_TRUE(Contains(snaps[1], "C:\\PAY\\COYTDDAT : ACME PTY YTD Data @ 15/03/1996")) << snaps[1];

  Bytes employee(common::TotalsRecord::Initial(2).Encode());
  employee.Money(50, 12345000);
  EXPECT_EQ(RecordBytes(inst.DataDir() / "eemtddat", kTotalsLength, 2), employee.str());
  EXPECT_EQ(RecordBytes(inst.DataDir() / "eemtddat", kTotalsLength, 1), common::TotalsRecord::Initial(1).Encode());
  std::string employer(246, '\0');
  employer.replace(178, 8, MoneyBytes(5000000));
  EXPECT_EQ(FileBytes(inst.DataDir() / "coytddat"), employer);
  EXPECT_EQ(FileBytes(inst.DataDir() / "comtddat"), std::string(246, '\0'));

  const std::string printed = FileBytes(inst.Dir() / "ports" / "lpt1");
  EXPECT_EQ(printed.size(), 19u * 80u + 1u);
  EXPECT_TRUE(Contains(printed, "COMTDDAT : ACME PTY MTD Data @ 15/03/1996")) << printed;
  EXPECT_FALSE(Contains(printed, "Print")) << printed;
  EXPECT_FALSE(Contains(printed, "Exit")) << printed;
}

}  // namespace
