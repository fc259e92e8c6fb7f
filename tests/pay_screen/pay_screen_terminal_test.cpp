// The pay screen of the installed system in a real terminal (tmux, 80 x 25): the run command,
// Calc > Normal Pay by Alt+C then N, hours typed, Exit, and the main menu again.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "common/records.h"
#include "tests/kit/terminal_fixture.h"
#include "tests/pay_screen/pay_screen_fixture.h"

namespace paysc {
namespace {

class PayScreenTerminal : public harness::TerminalTest {};

TEST_F(PayScreenTerminal, NormalPayFromTheMenuTypedHoursExitAndTheMenuAgain) {
  // Utilities > Initialize Files after the payroll date, then the fixture's records.
  ASSERT_TRUE(StartInitialised("payscreen", {"dorvi32", "dv32_CAL", "dv32_IN"}));
  const fs::path dataDir = DataDir();
  harness::Tmux& tmux = Terminal();
  ASSERT_EQ(fs::file_size(dataDir / "paypdata"), 99u * common::PayRecord::kLength);
  WriteFixture(dataDir);

  // Calc > Normal Pay: employee 1 with the pay calculated.
  tmux.Keys({"M-c"});
  ASSERT_TRUE(tmux.WaitFor("Normal Pay")) << tmux.Screen();
  tmux.Text("n");
  ASSERT_TRUE(tmux.WaitFor("PAYPDATA : Employee  1  Weekly Pay Data @ 15/03/1996")) << tmux.Screen();
  ASSERT_TRUE(tmux.WaitFor("$645.50")) << tmux.Screen();
  // The first field has the cursor with its text selected: 37.5 replaces the 38 hours.
  tmux.Text("37.5");
  ASSERT_TRUE(tmux.WaitFor("37.5 ")) << tmux.Screen();
  tmux.Keys({"M-e"});
  ASSERT_TRUE(tmux.WaitFor("Alt = Menu")) << tmux.Screen();
  EXPECT_EQ(ReadRecord<common::PayRecord>(dataDir, common::kPayFile, 1).normalHoursAt[0], M(37.5));

  ASSERT_TRUE(tmux.ExitDorvi());
}

}  // namespace
}  // namespace paysc
