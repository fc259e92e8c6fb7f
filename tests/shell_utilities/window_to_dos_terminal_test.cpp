// The DOS window in a real terminal: the user's shell gets the terminal and gives it back.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "tests/kit/tmux.h"

namespace {

namespace fs = std::filesystem;
const fs::path kBuildDir = fs::path(DORVI_PROGRAM_DIR).parent_path();
const fs::path kSourceDir = DORVI_SOURCE_DIR;

TEST(WindowToDosTerminal, TheShellRunsAndExitBringsTheMainWindowBack) {
  ASSERT_TRUE(harness::HaveTmux()) << "tmux is needed: the README's commands install it";
  harness::TerminalDir root("dosw");
  harness::Tmux tmux(root.Path() / "tmux.sock");
  ASSERT_TRUE(tmux.StartInitialised(kSourceDir, kBuildDir, root.Path() / "run", ""));
  tmux.Keys({"M-u"});
  tmux.Text("w");
  ASSERT_TRUE(tmux.WaitFor("To return to Dorvi type EXIT at the system prompt.")) << tmux.Screen();
  tmux.Keys({"Enter"});
  tmux.Text("echo shell-$((6*7))");
  tmux.Keys({"Enter"});
  ASSERT_TRUE(tmux.WaitFor("shell-42")) << tmux.Screen();
  // The terminal was cleared for the shell: no form shows meanwhile.
  EXPECT_EQ(tmux.Screen().find("Dorvi Payroll System V 3.2"), std::string::npos) << tmux.Screen();
  tmux.Text("exit");
  tmux.Keys({"Enter"});
  ASSERT_TRUE(tmux.WaitFor("Dorvi Payroll System V 3.2")) << tmux.Screen();
  EXPECT_TRUE(tmux.WaitFor("Data = C:\\PAY")) << tmux.Screen();
  EXPECT_FALSE(tmux.Dead());
}

}  // namespace
