#pragma once
// Runs of the built executables in a real terminal: a tmux server of the test's own with one
// 80 x 25 window, and a program run to its end with its output. Tests that need tmux fail
// when HaveTmux() is false (the README's commands install it).

#include <gtest/gtest.h>
#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace harness {

struct Ran {
  int status = -1;  // the exit status, -1 when it did not start or did not exit normally
  std::string out;  // standard output and error together
};

// Runs a program (searched on PATH when bare) with its arguments, in `dir` when given, with
// standard input from /dev/null, and waits for it. The output goes through a file, not a pipe:
// a tmux server that the command starts keeps its descriptors, and a pipe would never end.
Ran RunToEnd(const std::vector<std::string>& argv, const std::filesystem::path& dir = {});

bool HaveTmux();

// Waits for a child process (through EINTR) and gives its wait status; -1 when it cannot be
// waited for (no such child), which no WIFEXITED takes for an exit.
int WaitForChild(pid_t child);

// How long a test waits for a screen state before it fails: long enough for a machine loaded by
// a parallel build, since a state that is right comes as soon as the programs get there.
inline constexpr std::chrono::milliseconds kStateDeadline = std::chrono::seconds(45);

// Polls a condition (a file made, a terminal's size) until it holds; false at the deadline.
bool Eventually(const std::function<bool()>& condition, std::chrono::milliseconds deadline = kStateDeadline);

// A tmux server with its socket at the given path (at most 107 characters) and one 80 x 25
// window whose pane stays after its program ends, so that the last screen can be read. The
// server is killed when the object goes.
class Tmux {
 public:
  explicit Tmux(std::filesystem::path socket);
  ~Tmux();
  Tmux(const Tmux&) = delete;
  Tmux& operator=(const Tmux&) = delete;

  // Starts the program (its argv) in `dir` with the extra environment ("NAME=value").
  bool Start(const std::filesystem::path& dir, const std::vector<std::string>& program,
             const std::vector<std::string>& env = {});
  // The README's run command of the source tree over the build tree, without building, with
  // its program directory at runDir.
  bool StartRunCommand(const std::filesystem::path& sourceDir, const std::filesystem::path& buildDir,
                       const std::filesystem::path& runDir);
  // The steps of a new run up to the main window over initialised files; a failure carries the
  // screen that was showing.
  // At the date question: the date typed ("" keeps the one offered), Enter, the main window.
  testing::AssertionResult EnterPayrollDate(std::string_view date);
  // From the main window: Utilities > Initialize Files answered "y", and the main window again
  // once dv32_IN has handed back.
  testing::AssertionResult InitializeFiles();
  // From the main window: Quit > Exit Dorvi, and the run ended.
  testing::AssertionResult ExitDorvi();
  // The run command, then the two steps above.
  testing::AssertionResult StartInitialised(const std::filesystem::path& sourceDir,
                                            const std::filesystem::path& buildDir,
                                            const std::filesystem::path& runDir, std::string_view date);

  std::string Screen();
  // Keys by tmux's names ("Enter", "Escape", "M-u", "Tab").
  void Keys(const std::vector<std::string>& keys);
  // Text typed as it stands.
  void Text(std::string_view text);
  // The pane's program has ended.
  bool Dead();

  // Waits until the screen is in a state: it shows the text (WaitFor), no longer shows it
  // (WaitGone), or passes a test of the whole screen (WaitUntil). False at the deadline, or once
  // the pane's program has ended with its last screen not in the state.
  bool WaitFor(std::string_view text, std::chrono::milliseconds deadline = kStateDeadline);
  bool WaitGone(std::string_view text, std::chrono::milliseconds deadline = kStateDeadline);
  bool WaitUntil(const std::function<bool(const std::string& screen)>& state,
                 std::chrono::milliseconds deadline = kStateDeadline);
  bool WaitDead(std::chrono::milliseconds deadline = kStateDeadline);

 private:
  // WaitFor as an assertion: when the text does not come, the screen as it stands.
  testing::AssertionResult Shows(std::string_view text);
  Ran Command(std::vector<std::string> args);
  std::filesystem::path socket_;
};

// A new directory for a terminal test, short enough for a tmux socket inside it, removed with
// everything in it when the object goes.
class TerminalDir {
 public:
  explicit TerminalDir(std::string_view tag);
  ~TerminalDir();
  TerminalDir(const TerminalDir&) = delete;
  TerminalDir& operator=(const TerminalDir&) = delete;
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace harness
