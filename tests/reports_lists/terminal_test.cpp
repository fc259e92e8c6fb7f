// The reconciliation report of the installed system in a real terminal (tmux, 80 x 25): the
// run command, Utilities > Initialize Files, Age > Reconcile Accounts, Print Report, Exit, and
// the main menu again; the report is in the printer port.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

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

}  // namespace
