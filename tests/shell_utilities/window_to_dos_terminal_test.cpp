// The DOS window in a real terminal: the user's shell gets the terminal and gives it back.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "tests/kit/harness.h"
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
  // Ctrl+C at the shell interrupts what the shell runs, never the system waiting below it.
  tmux.Text("echo sleeping-$((2*3)); sleep 30");
  tmux.Keys({"Enter"});
  ASSERT_TRUE(tmux.WaitFor("sleeping-6")) << tmux.Screen();
  tmux.Keys({"C-c"});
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

// A shell without job control shares the system's process group, so Ctrl+C reaches the system
// too: it must outlive it. The script is tmux's shell as well (the server takes $SHELL), and
// there only runs the command it is given.
TEST_F(WindowToDosTerminal, CtrlCThatReachesTheSystemLeavesItRunning) {
  const std::filesystem::path script =
      std::filesystem::temp_directory_path() / ("dorvi-dosw-intr-" + std::to_string(::getpid()) + ".sh");
  struct Removed {
    std::filesystem::path path;
    ~Removed() { std::filesystem::remove(path); }
  } removed{script};
  std::ofstream(script) << "#!/bin/sh\n"
                           "if [ \"$1\" = -c ]; then exec /bin/sh -c \"exec $2\"; fi\n"
                           "echo waiting-$((2+3))\n"
                           "exec sleep 30\n";
  std::filesystem::permissions(script, std::filesystem::perms::owner_all);
  {
    // Only while tmux starts: the server and the run it starts take it from there.
    const harness::ScopedEnv shell("SHELL", script.string());
    ASSERT_TRUE(StartInitialised("dosi", {"dorvi32", "dv32_IN"}, ""));
  }
  harness::Tmux& tmux = Terminal();
  tmux.Keys({"M-u"});
  tmux.Text("w");
  ASSERT_TRUE(tmux.WaitFor("To return to Dorvi type EXIT at the system prompt.")) << tmux.Screen();
  tmux.Keys({"Enter"});
  ASSERT_TRUE(tmux.WaitFor("waiting-5")) << tmux.Screen();
  tmux.Keys({"C-c"});
  ASSERT_TRUE(tmux.WaitFor("Dorvi Payroll System V 3.2")) << tmux.Screen();
  EXPECT_FALSE(tmux.Dead());
}

}  // namespace
