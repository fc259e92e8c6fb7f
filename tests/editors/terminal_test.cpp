// The tax-scale editor of the installed system in a real terminal (tmux, 80 x 25): the run
// command, Utilities > Initialize Files, Edit > Tax Scales, a bracket typed, Record, Exit, and
// the main menu again; the bracket is in taxfile.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/editors/editor_test_util.h"
#include "tests/kit/terminal_fixture.h"

namespace {

namespace fs = std::filesystem;

class EditorsTerminal : public harness::TerminalTest {};

TEST_F(EditorsTerminal, TaxScaleBracketTypedRecordedAndBackAtTheMainMenu) {
  ASSERT_TRUE(StartInitialised("editors-tmux", {"dorvi32", "dv32_ATE", "dv32_IN"}));
  const fs::path runDir = RunDir();
  {
    harness::Tmux& tmux = Terminal();

    // Edit > Tax Scales: scale 1 with the focus in its first limit.
    tmux.Keys({"M-e"});
    ASSERT_TRUE(tmux.WaitFor("Tax Scales")) << tmux.Screen();
    tmux.Text("t");
    ASSERT_TRUE(tmux.WaitFor("TAXFILE : Tax Scale  1  Data @ 15/03/1996")) << tmux.Screen();
    tmux.Text("438");
    tmux.Keys({"Tab"});
    tmux.Text("0.2");
    tmux.Keys({"M-r"});
    ASSERT_TRUE(tmux.WaitFor("0.2000")) << tmux.Screen();
    EXPECT_NE(tmux.Screen().find("x1 438"), std::string::npos) << tmux.Screen();
    tmux.Keys({"M-e"});
    ASSERT_TRUE(tmux.WaitFor("Alt = Menu")) << tmux.Screen();
    EXPECT_NE(tmux.Screen().find("Date = 15/03/1996"), std::string::npos) << tmux.Screen();

    ASSERT_TRUE(tmux.ExitDorvi());
    EndTerminal();
  }
  const std::string scale = editor_test::RecordBytes(runDir / "drives" / "c" / "PAY" / "taxfile", 292, 1);
  EXPECT_EQ(scale.substr(0, 18), "01" + editor_test::Bytes(16).Money(0, 4380000).Money(8, 2000).str());
}

}  // namespace
