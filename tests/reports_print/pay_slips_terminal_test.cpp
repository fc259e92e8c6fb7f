// The pay slips of the installed system in a real terminal (tmux, 80 x 25): Print > Employee >
// Pay Slips answered "P", "All Employees" picked, the main window again and the slip in the port.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/kit/harness.h"
#include "tests/kit/tmux.h"
#include "tests/reports_print/print_fixture.h"

namespace print_test {
namespace {

namespace fs = std::filesystem;

const fs::path kProgramsDir = DORVI_PROGRAM_DIR;
const fs::path kBuildDir = fs::path(DORVI_PROGRAM_DIR).parent_path();
const fs::path kSourceDir = DORVI_SOURCE_DIR;

TEST(PaySlipsTerminal, PrintEmployeePaySlipsToThePrinter) {
  ASSERT_TRUE(harness::HaveTmux()) << "tmux is needed: the README's commands install it";
  for (const char* program : {"dorvi32", "dv32_PRN", "dv32_IN"}) {
    if (!fs::exists(kProgramsDir / program)) FAIL() << program << " is not built";
  }
  if (!fs::exists(kBuildDir / "tools" / "dorvi_setup")) FAIL() << "the installation step is not built";
  const harness::TerminalDir root("payslips");
  const fs::path runDir = root.Path() / "run";
  harness::Tmux tmux(root.Path() / "tmux.sock");
  ASSERT_TRUE(tmux.StartInitialised(kSourceDir, kBuildDir, runDir, "15031996"));
  WriteKateRecords(runDir / "drives" / "c" / "PAY");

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
  const std::string printed = harness::FileBytes(runDir / "ports" / "lpt1");
  EXPECT_TRUE(harness::Contains(printed, " : Weekly Pay Slip @ 15/03/1996 ")) << printed;
  EXPECT_TRUE(harness::Contains(printed, "| Kate        .  Smith")) << printed;
  EXPECT_TRUE(harness::Contains(printed, "NET PAY    $437.50")) << printed;
  EXPECT_EQ(printed.back(), '\f');

  tmux.Keys({"M-q"});
  ASSERT_TRUE(tmux.WaitFor("Exit Dorvi")) << tmux.Screen();
  tmux.Text("e");
  ASSERT_TRUE(tmux.WaitDead()) << tmux.Screen();
}

}  // namespace
}  // namespace print_test
