// The termination screen of the installed system in a real terminal (tmux, 80 x 25): the run
// command, Calc > Termination Pay by Alt+C then T, Pay AL Bonus set, an amount typed, Record,
// Exit, and the main menu again.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "common/records.h"
#include "tests/kit/harness.h"
#include "tests/kit/terminal_fixture.h"
#include "tests/payrun_lsl_term/lsl_term_fixture.h"

namespace lslterm {
namespace {

class LslTermTerminal : public harness::TerminalTest {};

TEST_F(LslTermTerminal, TerminationPayFromTheMenuWithTheBonusRecordedAndTheMenuAgain) {
  ASSERT_TRUE(StartInitialised("lslterm", {"dorvi32", "dv32_CAL", "dv32_IN"}));
  const fs::path dataDir = DataDir();
  harness::Tmux& tmux = Terminal();
  WriteFixture(dataDir);

  tmux.Keys({"M-c"});
  ASSERT_TRUE(tmux.WaitFor("Termination Pay")) << tmux.Screen();
  tmux.Text("t");
  ASSERT_TRUE(tmux.WaitFor("TERMPAY : Employee  1  Termination Pay Data @ 15/03/1996")) << tmux.Screen();
  // The first entry (the tax-free amount is hidden): 1000 replaces its 0.00.
  tmux.Text("1000");
  ASSERT_TRUE(tmux.WaitFor("1000 ")) << tmux.Screen();
  // Shift+Tab reaches the Pay AL Bonus options (the last stop), Up chooses Yes.
  tmux.Keys({"BTab"});
  tmux.Keys({"Up"});
  tmux.Keys({"M-r"});
  ASSERT_TRUE(tmux.WaitFor("Bonus $175.00")) << tmux.Screen();
  ASSERT_TRUE(tmux.WaitFor("$1175.00")) << tmux.Screen();
  tmux.Keys({"M-e"});
  ASSERT_TRUE(tmux.WaitFor("Alt = Menu")) << tmux.Screen();
  const common::TermPayRecord t = harness::ReadRecord<common::TermPayRecord>(dataDir, common::kTermPayFile, 1);
  EXPECT_EQ(t.payAlBonus, "Y");
  EXPECT_EQ(t.alPayPre93, M(1000));
  EXPECT_EQ(t.alBonusPre93, M(175));

  ASSERT_TRUE(tmux.ExitDorvi());
}

}  // namespace
}  // namespace lslterm
