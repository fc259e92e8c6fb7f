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

// A script removed with the object: tmux's shell for one test.
struct Script {
  std::filesystem::path path;
  explicit Script(const std::string& tag, const std::string& text)
      : path(std::filesystem::temp_directory_path() / ("dorvi-" + tag + "-" + std::to_string(::getpid()) + ".sh")) {
    std::ofstream(path) << text;
    std::filesystem::permissions(path, std::filesystem::perms::owner_all);
  }
  ~Script() { std::filesystem::remove(path); }
};

class WindowToDosTerminal : public harness::TerminalTest {};

// A file that a test removes when it ends.
struct Removed {
  std::filesystem::path path;
  ~Removed() { std::filesystem::remove(path); }
};

// The shell's prompt (without the blank after it, which the screen's text drops), so that the
// test types only once the shell reads what is typed.
constexpr const char* kPrompt = "dos-prompt>";

TEST_F(WindowToDosTerminal, TheShellRunsAndExitBringsTheMainWindowBack) {
  // /bin/sh with its prompt set by the start-up file it reads ($ENV): the scripts between the
  // test and the shell drop a PS1 of the environment.
  const Removed startUp{std::filesystem::temp_directory_path() / ("dorvi-dosw-env-" + std::to_string(::getpid()))};
  std::ofstream(startUp.path) << "PS1='" << kPrompt << " '\n";
  {
    // Only while tmux starts: the server and the run it starts take them from there.
    const harness::ScopedEnv shell("SHELL", "/bin/sh");
    const harness::ScopedEnv env("ENV", startUp.path.string());
    ASSERT_TRUE(StartInitialised("dosw", {"dorvi32", "dv32_IN"}, ""));
  }
  harness::Tmux& tmux = Terminal();
  tmux.Keys({"M-u"});
  tmux.Text("w");
  ASSERT_TRUE(tmux.WaitFor("To return to Dorvi type EXIT at the system prompt.")) << tmux.Screen();
  tmux.Keys({"Enter"});
  ASSERT_TRUE(tmux.WaitFor(kPrompt)) << tmux.Screen();
  // Ctrl+C at the shell interrupts what the shell runs, never the system waiting below it.
  tmux.Text("echo sleeping-$((2*3)); sleep 30");
  tmux.Keys({"Enter"});
  ASSERT_TRUE(tmux.WaitFor("sleeping-6")) << tmux.Screen();
  tmux.Keys({"C-c"});
  // The prompt again, below what the interrupted command wrote.
  ASSERT_TRUE(tmux.WaitUntil([](const std::string& screen) {
    const std::size_t slept = screen.find("sleeping-6");
    return slept != std::string::npos && screen.find(kPrompt, slept) != std::string::npos;
  })) << tmux.Screen();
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
  const Removed removed{script};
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

// SHELL names a program that does not exist: /bin/sh starts in its place, and exit brings the
// main window back. tmux names its own shell in SHELL, so its shell is a script that sets
// SHELL for the run it starts.
TEST_F(WindowToDosTerminal, AMissingShellGivesWayToBinSh) {
  const Script script("dosw-missing",
                      "#!/bin/sh\n"
                      "if [ \"$1\" = -c ]; then SHELL=/nonexistent; export SHELL; exec /bin/sh -c \"exec $2\"; fi\n"
                      "exec /bin/sh\n");
  {
    const harness::ScopedEnv shell("SHELL", script.path.string());
    ASSERT_TRUE(StartInitialised("dosm", {"dorvi32", "dv32_IN"}, ""));
  }
  harness::Tmux& tmux = Terminal();
  tmux.Keys({"M-u"});
  tmux.Text("w");
  ASSERT_TRUE(tmux.WaitFor("To return to Dorvi type EXIT at the system prompt.")) << tmux.Screen();
  tmux.Keys({"Enter"});
  tmux.Text("echo \"shell=$0 asked=$SHELL $((6*7))\"");
  tmux.Keys({"Enter"});
  ASSERT_TRUE(tmux.WaitFor("shell=/bin/sh asked=/nonexistent 42")) << tmux.Screen();
  tmux.Text("exit");
  tmux.Keys({"Enter"});
  ASSERT_TRUE(tmux.WaitFor("Data = C:\\PAY")) << tmux.Screen();
  EXPECT_TRUE(tmux.WaitFor("Dorvi Payroll System V 3.2")) << tmux.Screen();
  EXPECT_FALSE(tmux.Dead());
  ASSERT_TRUE(tmux.ExitDorvi());
  EXPECT_FALSE(std::filesystem::exists(RunDir() / "dosdate"));
}

// No shell can start (the program directory is away, so neither finds its directory): a
// message box says so, the main window stays, and the run goes on to its own end.
TEST_F(WindowToDosTerminal, NoShellThatCanStartLeavesTheMainWindow) {
  ASSERT_TRUE(StartInitialised("dosn", {"dorvi32", "dv32_IN"}, ""));
  harness::Tmux& tmux = Terminal();
  const std::filesystem::path away = RunDir().string() + "-away";
  std::filesystem::rename(RunDir(), away);
  struct Back {
    std::filesystem::path from, to;
    ~Back() {
      std::error_code error;
      std::filesystem::rename(from, to, error);
    }
  } back{away, RunDir()};
  tmux.Keys({"M-u"});
  tmux.Text("w");
  ASSERT_TRUE(tmux.WaitFor("To return to Dorvi type EXIT at the system prompt.")) << tmux.Screen();
  tmux.Keys({"Enter"});
  ASSERT_TRUE(tmux.WaitFor("The shell could not be started.")) << tmux.Screen();
  EXPECT_NE(tmux.Screen().find("Window to DOS"), std::string::npos) << tmux.Screen();
  tmux.Keys({"Enter"});
  ASSERT_TRUE(tmux.WaitFor("Data = C:\\PAY")) << tmux.Screen();
  EXPECT_EQ(tmux.Screen().find("The shell could not be started."), std::string::npos) << tmux.Screen();
  EXPECT_FALSE(tmux.Dead());
  std::filesystem::rename(away, RunDir());
  ASSERT_TRUE(tmux.ExitDorvi());
  EXPECT_FALSE(std::filesystem::exists(RunDir() / "dosdate"));
}

}  // namespace
