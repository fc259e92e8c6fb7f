// The employer details editor of the installed system in a real terminal (tmux, 80 x 25): the
// run command, Utilities > Initialize Files, Edit > Employer > Details, a telephone number
// typed, Record, Exit, and the main menu again; the number is in codata32.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/editors/editor_test_util.h"
#include "tests/kit/terminal_fixture.h"

namespace {

namespace fs = std::filesystem;

class DataScreensTerminal : public harness::TerminalTest {};

TEST_F(DataScreensTerminal, EmployerTelephoneTypedRecordedAndBackAtTheMainMenu) {
  ASSERT_TRUE(StartInitialised("coe-tmux", {"dorvi32", "dv32_COE", "dv32_IN"}));
  const fs::path runDir = RunDir();
  std::string before;
  {
    harness::Tmux& tmux = Terminal();
    before = editor_test::RecordBytes(runDir / "drives" / "c" / "PAY" / "codata32", 173, 1);

    // Edit > Employer > Details: the focus in the street, four boxes before the telephone.
    tmux.Keys({"M-e"});
    ASSERT_TRUE(tmux.WaitFor("Employer")) << tmux.Screen();
    tmux.Text("r");
    ASSERT_TRUE(tmux.WaitFor("Details")) << tmux.Screen();
    tmux.Text("d");
    ASSERT_TRUE(tmux.WaitFor("Details @ 15/03/1996")) << tmux.Screen();
    EXPECT_NE(tmux.Screen().find("codata32 : "), std::string::npos) << tmux.Screen();
    tmux.Keys({"Tab", "Tab", "Tab", "Tab"});
    tmux.Text("03 9347 1234");
    tmux.Keys({"M-r"});
    ASSERT_TRUE(tmux.WaitFor("03 9347 1234")) << tmux.Screen();
    tmux.Keys({"M-e"});
    ASSERT_TRUE(tmux.WaitFor("Alt = Menu")) << tmux.Screen();
    EXPECT_NE(tmux.Screen().find("Date = 15/03/1996"), std::string::npos) << tmux.Screen();

    ASSERT_TRUE(tmux.ExitDorvi());
    EndTerminal();
  }
  const std::string record = editor_test::RecordBytes(runDir / "drives" / "c" / "PAY" / "codata32", 173, 1);
  EXPECT_EQ(record.substr(102, 14), "03 9347 1234  ");
  EXPECT_EQ(record.substr(0, 102), before.substr(0, 102));
  EXPECT_EQ(record.substr(116), before.substr(116));
}

}  // namespace
