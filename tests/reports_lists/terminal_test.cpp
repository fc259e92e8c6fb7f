// The list reports of the installed system in a real terminal (tmux, 80 x 25): the
// reconciliation report (Age > Reconcile Accounts, Print Report, Exit, the main menu again,
// the report in the printer port) and the personal super report worked from the keyboard
// alone, its fund picked on the name list with Enter. A resize while a slow port program
// prints: the report screen drawn whole when the print ends.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/records.h"
#include "common/text.h"
#include "tests/kit/harness.h"
#include "tests/kit/terminal_fixture.h"

namespace {

namespace fs = std::filesystem;

class ReportsListsTerminal : public harness::TerminalTest {};

TEST_F(ReportsListsTerminal, ReconcileAccountsPrintedAndBackAtTheMainMenu) {
  ASSERT_TRUE(StartInitialised("lists-tmux", {"dorvi32", "dv32_PRN", "dv32_IN"}));
  {
    harness::Tmux& tmux = Terminal();

    tmux.Keys({"M-a"});
    ASSERT_TRUE(tmux.WaitFor("Reconcile Accounts")) << tmux.Screen();
    tmux.Text("r");
    ASSERT_TRUE(tmux.WaitFor("Reconciliation Report")) << tmux.Screen();
    ASSERT_TRUE(tmux.WaitFor("Normal Hours")) << tmux.Screen();
    EXPECT_NE(tmux.Screen().find("Total for          Employee MTD  Company MTD  Employee YTD  Company YTD"),
              std::string::npos)
        << tmux.Screen();
    tmux.Keys({"M-p"});
    tmux.Keys({"M-e"});
    ASSERT_TRUE(tmux.WaitFor("Alt = Menu")) << tmux.Screen();
    EXPECT_NE(tmux.Screen().find("Date = 15/03/1996"), std::string::npos) << tmux.Screen();

    ASSERT_TRUE(tmux.ExitDorvi());
    EndTerminal();
  }
  const std::string printed = harness::FileBytes(PrinterPort());
  EXPECT_NE(printed.find(" : Reconciliation Report @ 15/03/1996  (Page 1)\r\n"), std::string::npos) << printed;
  EXPECT_NE(printed.find("\r\n Normal Hours               0.00         0.00          0.00         0.00\r\n"),
            std::string::npos)
      << printed;
  EXPECT_NE(printed.find("\r\n Employee totals are for 0 Employees\r\n"), std::string::npos) << printed;
}

TEST_F(ReportsListsTerminal, PersonalSuperFromTheKeyboardAloneWithTheFundPickedByEnter) {
  ASSERT_TRUE(StartInitialised("lists-super", {"dorvi32", "dv32_PRN", "dv32_IN"}));
  const fs::path dataDir = DataDir();
  const char* funds[] = {"Alpha", "Beta"};
  for (int n = 1; n <= 2; ++n) {
    common::EmployeeRecord e = harness::ReadRecord<common::EmployeeRecord>(dataDir, common::kEmployeeFile, n);
    e.firstName = common::FieldText(n == 1 ? "Kate" : "John", 10);
    e.surname = common::FieldText(n == 1 ? "Smith" : "Citizen", 20);
    e.status = "A";
    e.superFund = common::FieldText(funds[n - 1], 10);
    harness::WriteRecord(dataDir, common::kEmployeeFile, n, e);
    common::TotalsRecord month = common::TotalsRecord::Initial(n);
    month.employeeSuper = common::Currency::From(n == 1 ? 45.50 : 30.00);
    harness::WriteRecord(dataDir, common::kEmployeeMtdFile, n, month);
  }
  harness::Tmux& tmux = Terminal();
  // Print > Lists > Employee Super Contribution, then the second fund of the list by Down and Enter.
  tmux.Keys({"M-p"});
  ASSERT_TRUE(tmux.WaitFor("Lists")) << tmux.Screen();
  tmux.Text("l");
  ASSERT_TRUE(tmux.WaitFor("Employee Super Contribution")) << tmux.Screen();
  tmux.Text("c");
  ASSERT_TRUE(tmux.WaitFor("Valid Names")) << tmux.Screen();
  ASSERT_TRUE(tmux.WaitFor("Beta")) << tmux.Screen();
  tmux.Keys({"Down", "Down", "Enter"});
  ASSERT_TRUE(tmux.WaitFor("Personal Super to Beta")) << tmux.Screen();
  ASSERT_TRUE(tmux.WaitFor("(1 Employees)")) << tmux.Screen();
  const std::string screen = tmux.Screen();
  EXPECT_NE(screen.find("John"), std::string::npos) << screen;
  EXPECT_EQ(screen.find("Kate"), std::string::npos) << screen;
  EXPECT_EQ(screen.find("Valid Names"), std::string::npos) << screen;
  tmux.Keys({"M-e"});
  ASSERT_TRUE(tmux.WaitFor("Alt = Menu")) << tmux.Screen();
  ASSERT_TRUE(tmux.ExitDorvi());
}

using harness::Eventually;

class ReportsResizeTerminal : public harness::TerminalTest {
 protected:
  // A command to the test's own tmux server.
  harness::Ran Tmux(std::vector<std::string> args) {
    args.insert(args.begin(), {"tmux", "-S", (RunDir().parent_path() / "tmux.sock").string(), "-f", "/dev/null"});
    return harness::RunToEnd(args);
  }
  // The size the program's terminal has ("rows columns"), which tmux sets a little after the
  // window's: only then has the program been told.
  std::string TerminalSize() {
    std::string tty = Tmux({"display-message", "-p", "-t", "dorvi", "#{pane_tty}"}).out;
    if (!tty.empty() && tty.back() == '\n') tty.pop_back();
    return harness::RunToEnd({"stty", "-F", tty, "size"}).out;
  }
  testing::AssertionResult ResizeTo(int width, int height) {
    Tmux({"resize-window", "-t", "dorvi", "-x", std::to_string(width), "-y", std::to_string(height)});
    const std::string want = std::to_string(height) + " " + std::to_string(width) + "\n";
    if (Eventually([&] { return TerminalSize() == want; })) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "the terminal is " << TerminalSize() << ", not " << want;
  }
};

// The port program holds the job until the test lets it go; meanwhile the terminal goes to
// 40 x 10 and back. When the print ends the report screen stands as it stood before.
TEST_F(ReportsResizeTerminal, AResizeDuringASlowPrintIsDrawnWholeWhenThePrintEnds) {
  ASSERT_TRUE(StartInitialised("lists-resize", {"dorvi32", "dv32_PRN", "dv32_IN"}));
  const fs::path started = RunDir() / "print-started";
  const fs::path release = RunDir() / "print-release";
  fs::remove(PrinterPort());
  std::ofstream(PrinterPort()) << "#!/bin/sh\n"
                                  ": > '" << started.string() << "'\n"
                                  "while [ ! -e '" << release.string() << "' ]; do sleep 0.05; done\n"
                                  "cat > printed.prn\n";
  ::chmod(PrinterPort().c_str(), 0755);
  harness::Tmux& tmux = Terminal();

  tmux.Keys({"M-a"});
  ASSERT_TRUE(tmux.WaitFor("Reconcile Accounts")) << tmux.Screen();
  tmux.Text("r");
  ASSERT_TRUE(tmux.WaitFor("Normal Hours")) << tmux.Screen();
  // The screen as it stands once it has settled: the list's last row drawn and nothing moving.
  std::string before;
  ASSERT_TRUE(Eventually([&] {
    const std::string now = tmux.Screen();
    const bool settled = now == before && now.find("Holiday Pay") != std::string::npos;
    before = now;
    return settled;
  })) << tmux.Screen();

  tmux.Keys({"M-p"});
  ASSERT_TRUE(Eventually([&] { return fs::exists(started); })) << "the print did not start\n" << tmux.Screen();
  ASSERT_TRUE(ResizeTo(40, 10));
  ASSERT_TRUE(ResizeTo(80, 25));
  std::ofstream(release).close();
  ASSERT_TRUE(Eventually([&] { return fs::exists(RunDir() / "printed.prn"); })) << tmux.Screen();
  EXPECT_TRUE(Eventually([&] { return tmux.Screen() == before; }))
      << "before the print:\n" << before << "after it:\n" << tmux.Screen();

  tmux.Keys({"M-e"});
  ASSERT_TRUE(tmux.WaitFor("Alt = Menu")) << tmux.Screen();
  ASSERT_TRUE(tmux.ExitDorvi());
  const std::string printed = harness::FileBytes(RunDir() / "printed.prn");
  EXPECT_NE(printed.find(" : Reconciliation Report @ 15/03/1996  (Page 1)\r\n"), std::string::npos) << printed;
}

}  // namespace
