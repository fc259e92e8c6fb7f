// The coinage list of the installed system in a real terminal (tmux, 80 x 25): Print > Pay >
// Coinage, "Weekly Pays", "&Print Report", Exit, the main menu again and the report in
// ports/lpt1; and over 99 employees, the report's list reached by Tab and scrolled by Page
// Down to its totals.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "common/records.h"
#include "common/text.h"
#include "tests/kit/harness.h"
#include "tests/kit/terminal_fixture.h"

namespace {

namespace fs = std::filesystem;

class ReportsTerminal : public harness::TerminalTest {};

TEST_F(ReportsTerminal, CoinageFromTheMenuPrintedAndBackAtTheMenu) {
  ASSERT_TRUE(StartInitialised("reports", {"dorvi32", "dv32_PRN", "dv32_IN"}));
  const fs::path dataDir = DataDir();
  harness::Tmux& tmux = Terminal();
  common::EmployeeRecord e = harness::ReadRecord<common::EmployeeRecord>(dataDir, common::kEmployeeFile, 1);
  e.firstName = common::FieldText("Kate", 10);
  e.middleName = common::FieldText("", 10);
  e.surname = common::FieldText("Smith", 20);
  e.status = "A";
  e.payFrequency = "W";
  harness::WriteRecord(dataDir, common::kEmployeeFile, 1, e);
  common::PayRecord p = harness::ReadRecord<common::PayRecord>(dataDir, common::kPayFile, 1);
  p.grossPay = common::Currency::From(500.0);
  p.netPay = common::Currency::From(422.25);
  p.coinCounts = {4, 0, 1, 0, 0, 1, 0, 0, 1, 0, 1};
  harness::WriteRecord(dataDir, common::kPayFile, 1, p);
  const fs::path port = PrinterPort();
  ASSERT_TRUE(fs::exists(port));
  const auto printedBefore = fs::file_size(port);

  tmux.Keys({"M-p"});
  ASSERT_TRUE(tmux.WaitFor("Lists")) << tmux.Screen();
  tmux.Text("p");
  ASSERT_TRUE(tmux.WaitFor("Coinage")) << tmux.Screen();
  tmux.Text("c");
  ASSERT_TRUE(tmux.WaitFor("Select Employee(s)")) << tmux.Screen();
  ASSERT_TRUE(tmux.WaitFor("Monthly Pays")) << tmux.Screen();
  tmux.Keys({"Down", "Down", "Enter"});
  ASSERT_TRUE(tmux.WaitFor("Weekly Coinage List")) << tmux.Screen();
  ASSERT_TRUE(tmux.WaitFor("Total Net Pay = $ 422.25 and Total Coinage = $ 422.25")) << tmux.Screen();
  // Print (the job is delivered before the next key is read), then Exit to the main menu.
  tmux.Keys({"M-p"});
  tmux.Keys({"M-e"});
  ASSERT_TRUE(tmux.WaitFor("Date = 15/03/1996")) << tmux.Screen();
  ASSERT_TRUE(tmux.WaitFor("Alt = Menu")) << tmux.Screen();

  const std::string printed = harness::FileBytes(port).substr(printedBefore);
  EXPECT_NE(printed.find(" : Weekly Coinage List @ 15/03/1996  (Page 1)\r\n"), std::string::npos) << printed;
  EXPECT_NE(printed.find("\r\n  1  K. S.         4     0     1     0    0    1    0    0    1    0    1\r\n"),
            std::string::npos)
      << printed;
  EXPECT_NE(printed.find("Total Net Pay = $ 422.25 and Total Coinage = $ 422.25\r\n"), std::string::npos) << printed;

  ASSERT_TRUE(tmux.ExitDorvi());
}

TEST_F(ReportsTerminal, TabReachesTheReportListAndPageDownScrollsToTheTotals) {
  ASSERT_TRUE(StartInitialised("reports-99", {"dorvi32", "dv32_PRN", "dv32_IN"}));
  const fs::path dataDir = DataDir();
  for (int n = 1; n <= common::LastEmployeeNumber; ++n) {
    common::EmployeeRecord e = harness::ReadRecord<common::EmployeeRecord>(dataDir, common::kEmployeeFile, n);
    e.firstName = common::FieldText("Kate", 10);
    e.surname = common::FieldText("Smith", 20);
    e.status = "A";
    e.payFrequency = "W";
    harness::WriteRecord(dataDir, common::kEmployeeFile, n, e);
    common::PayRecord p = harness::ReadRecord<common::PayRecord>(dataDir, common::kPayFile, n);
    p.grossPay = common::Currency::From(12.0);
    p.netPay = common::Currency::From(10.0);
    p.coinCounts = {0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0};  // one $10 note
    harness::WriteRecord(dataDir, common::kPayFile, n, p);
  }
  harness::Tmux& tmux = Terminal();
  tmux.Keys({"M-p"});
  ASSERT_TRUE(tmux.WaitFor("Lists")) << tmux.Screen();
  tmux.Text("p");
  ASSERT_TRUE(tmux.WaitFor("Coinage")) << tmux.Screen();
  tmux.Text("c");
  ASSERT_TRUE(tmux.WaitFor("Monthly Pays")) << tmux.Screen();
  tmux.Keys({"Down", "Down", "Enter"});
  ASSERT_TRUE(tmux.WaitFor("Weekly Coinage List")) << tmux.Screen();
  ASSERT_TRUE(tmux.WaitFor(" 1  K. S.         0     0     0     1")) << tmux.Screen();
  EXPECT_EQ(tmux.Screen().find("Total Net Pay"), std::string::npos) << tmux.Screen();
  // Exit, Print Report, then the list; Page Down until the last page.
  tmux.Keys({"Tab", "Tab"});
  bool shown = false;
  for (int i = 0; i < 12 && !shown; ++i) {
    tmux.Keys({"NPage"});
    shown = tmux.WaitFor("Total Net Pay = $ 990.00 and Total Coinage = $ 990.00", std::chrono::milliseconds(500));
  }
  EXPECT_TRUE(shown) << tmux.Screen();
  tmux.Keys({"M-e"});
  ASSERT_TRUE(tmux.WaitFor("Alt = Menu")) << tmux.Screen();
  ASSERT_TRUE(tmux.ExitDorvi());
}

}  // namespace
