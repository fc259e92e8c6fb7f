// The DOS window in a real terminal: the user's shell gets the terminal and gives it back.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "tests/kit/terminal_fixture.h"

namespace {

class WindowToDosTerminal : public harness::TerminalTest {};

TEST_F(WindowToDosTerminal, TheShellRunsAndExitBringsTheMainWindowBack) {
  ASSERT_TRUE(StartInitialised("dosw", {"dorvi32", "dv32_IN"}, ""));
  harness::Tmux& tmux = Terminal();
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
