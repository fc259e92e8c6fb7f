// The pay slips of the installed system in a real terminal (tmux, 80 x 25): Print > Employee >
// Pay Slips answered "P", "All Employees" picked, the main window again and the slip in the port.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/kit/harness.h"
#include "tests/kit/terminal_fixture.h"
#include "tests/reports_print/print_fixture.h"

namespace print_test {
namespace {

namespace fs = std::filesystem;

class PaySlipsTerminal : public harness::TerminalTest {};

TEST_F(PaySlipsTerminal, PrintEmployeePaySlipsToThePrinter) {
  ASSERT_TRUE(StartInitialised("payslips", {"dorvi32", "dv32_PRN", "dv32_IN"}));
  harness::Tmux& tmux = Terminal();
  WriteKateRecords(DataDir());

  tmux.Keys({"M-p"});
  ASSERT_TRUE(tmux.WaitFor("Employee")) << tmux.Screen();
  tmux.Text("e");
  ASSERT_TRUE(tmux.WaitFor("Pay Slips")) << tmux.Screen();
  tmux.Text("i");
  ASSERT_TRUE(tmux.WaitFor("Enter S for Screen")) << tmux.Screen();
  tmux.Text("P");
  tmux.Keys({"Enter"});
  ASSERT_TRUE(tmux.WaitFor("All Employees")) << tmux.Screen();
  tmux.Keys({"Down", "Down", "Enter"});
  ASSERT_TRUE(tmux.WaitFor("Alt = Menu")) << tmux.Screen();
  const std::string printed = harness::FileBytes(PrinterPort());
  EXPECT_TRUE(harness::Contains(printed, " : Weekly Pay Slip @ 15/03/1996 ")) << printed;
  EXPECT_TRUE(harness::Contains(printed, "| Kate        .  Smith")) << printed;
  EXPECT_TRUE(harness::Contains(printed, "NET PAY    $437.50")) << printed;
  EXPECT_EQ(printed.back(), '\f');

  ASSERT_TRUE(tmux.ExitDorvi());
}

}  // namespace
}  // namespace print_test
