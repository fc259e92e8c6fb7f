// Runs of the installed executables in a real terminal (tmux, 80 x 25): the run command, the
// ncursesw screen, the exec chain between programs and the one-run-at-a-time lock.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "common/records.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

const fs::path kProgramsDir = DORVI_PROGRAM_DIR;
const fs::path kBuildDir = fs::path(DORVI_PROGRAM_DIR).parent_path();
const fs::path kSourceDir = DORVI_SOURCE_DIR;

struct Ran {
  int status = -1;  // the exit status, -1 when it did not exit normally
  std::string out;  // standard output and error together
};

// Runs a program (searched on PATH when bare) with its arguments, in a directory, waiting for
// it. The output goes through a file, not a pipe: a tmux server that the command starts keeps
// its descriptors, and a pipe would never reach its end.
Ran RunProgram(const std::vector<std::string>& argv, const fs::path& dir = {}) {
  char outName[] = "/tmp/dorvi-terminal-out-XXXXXX";
  const int outFd = ::mkostemp(outName, O_CLOEXEC);
  if (outFd < 0) return {};
  ::unlink(outName);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, outFd, 1);
  posix_spawn_file_actions_adddup2(&actions, outFd, 2);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  if (!dir.empty()) posix_spawn_file_actions_addchdir_np(&actions, dir.c_str());
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  pid_t pid = 0;
  const int spawned = ::posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  Ran ran;
  if (spawned == 0) {
    int status = 0;
    ::waitpid(pid, &status, 0);
    ran.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  ::lseek(outFd, 0, SEEK_SET);
  char buffer[4096];
  for (ssize_t n; (n = ::read(outFd, buffer, sizeof buffer)) > 0;) ran.out.append(buffer, static_cast<std::size_t>(n));
  ::close(outFd);
  return ran;
}

bool HaveTmux() { return RunProgram({"tmux", "-V"}).status == 0; }

std::string FileBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A tmux server of its own (socket in the test's directory) with one 80 x 25 window.
class Tmux {
 public:
  explicit Tmux(fs::path socket) : socket_(std::move(socket)) {}
  ~Tmux() { Command({"kill-server"}); }

  // Starts the program; the pane stays after it ends, so its last screen can be read.
  bool Start(const fs::path& dir, const std::vector<std::string>& program, const std::vector<std::string>& env = {}) {
    std::vector<std::string> args{"start-server", ";", "set-option", "-g", "remain-on-exit", "on", ";",
                                  "new-session", "-d", "-x", "80", "-y", "25", "-s", "dorvi", "-c", dir.string()};
    for (const std::string& e : env) {
      args.push_back("-e");
      args.push_back(e);
    }
    args.insert(args.end(), program.begin(), program.end());
    return Command(args).status == 0;
  }
  std::string Screen() { return Command({"capture-pane", "-p", "-t", "dorvi"}).out; }
  void Keys(const std::vector<std::string>& keys) {
    std::vector<std::string> args{"send-keys", "-t", "dorvi"};
    args.insert(args.end(), keys.begin(), keys.end());
    Command(args);
  }
  // Types text as it stands (no key names).
  void Text(const std::string& text) { Command({"send-keys", "-t", "dorvi", "-l", text}); }
  bool Dead() { return Command({"display-message", "-p", "-t", "dorvi", "#{pane_dead}"}).out.find('1') == 0; }

  // Waits until the screen shows the text; false after the timeout.
  bool WaitFor(const std::string& text, std::chrono::milliseconds timeout = 10s) {
    const auto until = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < until) {
      if (Screen().find(text) != std::string::npos) return true;
      std::this_thread::sleep_for(50ms);
    }
    return false;
  }
  bool WaitDead(std::chrono::milliseconds timeout = 10s) {
    const auto until = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < until) {
      if (Dead()) return true;
      std::this_thread::sleep_for(50ms);
    }
    return false;
  }

 private:
  Ran Command(std::vector<std::string> args) {
    args.insert(args.begin(), {"tmux", "-S", socket_.string(), "-f", "/dev/null"});
    return RunProgram(args);
  }
  fs::path socket_;
};

class TerminalTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!HaveTmux()) GTEST_SKIP() << "tmux is not installed";
    if (!fs::exists(kProgramsDir / "dorvi32") || !fs::exists(kBuildDir / "tools" / "dorvi_setup")) {
      GTEST_SKIP() << "the executables are not built";
    }
    // Short: a tmux socket path must fit in 108 characters.
    static int tests = 0;
    root_ = fs::temp_directory_path() / ("dorvi-terminal-" + std::to_string(::getpid()) + "-" + std::to_string(++tests));
    fs::remove_all(root_);
    fs::create_directories(root_);
    tmux_ = std::make_unique<Tmux>(root_ / "tmux.sock");
  }
  void TearDown() override {
    tmux_.reset();
    if (!root_.empty()) fs::remove_all(root_);
  }
  // The README's run command, over this build, making its program directory in the test's folder.
  bool StartRunCommand() {
    return tmux_->Start(kSourceDir, {(kSourceDir / "scripts" / "run").string()},
                        {"DORVI_BUILD=" + kBuildDir.string(), "DORVI_RUN_DIR=" + RunDir().string(),
                         "DORVI_SKIP_BUILD=1"});
  }
  fs::path RunDir() const { return root_ / "run"; }

  fs::path root_;
  std::unique_ptr<Tmux> tmux_;
};

TEST_F(TerminalTest, RunCommandShowsTheDateQuestionThenTheMainWindowAndAltUOpensUtilities) {
  ASSERT_TRUE(StartRunCommand());
  ASSERT_TRUE(tmux_->WaitFor("Set Dorvi System Date")) << tmux_->Screen();
  EXPECT_TRUE(tmux_->WaitFor("Enter New System Date as dd/mm/yyyy")) << tmux_->Screen();
  tmux_->Text("01031995");
  tmux_->Keys({"Enter"});
  ASSERT_TRUE(tmux_->WaitFor("Date = 01/03/1995")) << tmux_->Screen();
  const std::string window = tmux_->Screen();
  EXPECT_NE(window.find("Dorvi Payroll System V 3.2"), std::string::npos) << window;
  EXPECT_NE(window.find("Data = C:\\PAY"), std::string::npos) << window;
  EXPECT_EQ(FileBytes(RunDir() / "dosdate").substr(0, 10), "03-01-1995");

  tmux_->Keys({"M-u"});
  ASSERT_TRUE(tmux_->WaitFor("Initialize Files")) << tmux_->Screen();
  EXPECT_NE(tmux_->Screen().find("Window to DOS"), std::string::npos);

  // Esc closes the menu; Quit > Exit Dorvi ends the run and puts the true date back.
  tmux_->Keys({"Escape"});
  std::this_thread::sleep_for(200ms);
  tmux_->Keys({"M-q"});
  ASSERT_TRUE(tmux_->WaitFor("Exit Dorvi")) << tmux_->Screen();
  tmux_->Text("e");
  ASSERT_TRUE(tmux_->WaitDead()) << tmux_->Screen();
  EXPECT_FALSE(fs::exists(RunDir() / "dosdate"));
  // The installation the run command made on first use.
  EXPECT_TRUE(fs::is_regular_file(RunDir() / "ports" / "lpt1"));
  EXPECT_TRUE(fs::is_regular_file(RunDir() / "drives" / "c" / "PAY" / "codata32"));
  EXPECT_TRUE(fs::is_regular_file(RunDir() / "dorvi32.HLP"));

  // Run again: the same program directory is used, its data kept; Esc at the date ends it.
  const std::string employer = FileBytes(RunDir() / "drives" / "c" / "PAY" / "codata32");
  tmux_ = std::make_unique<Tmux>(root_ / "tmux-again.sock");
  ASSERT_TRUE(StartRunCommand());
  ASSERT_TRUE(tmux_->WaitFor("Set Dorvi System Date")) << tmux_->Screen();
  tmux_->Keys({"Escape"});
  ASSERT_TRUE(tmux_->WaitDead()) << tmux_->Screen();
  EXPECT_EQ(FileBytes(RunDir() / "drives" / "c" / "PAY" / "codata32"), employer);
  EXPECT_FALSE(fs::exists(RunDir() / "dosdate"));
}

TEST_F(TerminalTest, InitializeFilesChainsToDv32InAndBackAndASecondStartIsRefused) {
  if (!fs::exists(kProgramsDir / "dv32_IN")) GTEST_SKIP() << "dv32_IN is not built";
  ASSERT_TRUE(StartRunCommand());
  ASSERT_TRUE(tmux_->WaitFor("Set Dorvi System Date")) << tmux_->Screen();
  const std::string control = FileBytes(RunDir() / "codata32.reg");

  // While this run holds the program directory, another start is refused and changes nothing.
  const Ran second = RunProgram({(RunDir() / "dorvi32").string()}, RunDir());
  EXPECT_EQ(second.status, 1) << second.out;
  EXPECT_NE(second.out.find("Dorvi is already running in"), std::string::npos) << second.out;
  EXPECT_EQ(FileBytes(RunDir() / "codata32.reg"), control);
  EXPECT_TRUE(tmux_->WaitFor("Set Dorvi System Date"));

  tmux_->Keys({"Enter"});  // today's date
  ASSERT_TRUE(tmux_->WaitFor("Alt = Menu")) << tmux_->Screen();
  tmux_->Keys({"M-u"});
  ASSERT_TRUE(tmux_->WaitFor("Initialize Files")) << tmux_->Screen();
  tmux_->Text("f");
  ASSERT_TRUE(tmux_->WaitFor("*** WARNING ***")) << tmux_->Screen();
  tmux_->Text("y");
  tmux_->Keys({"Enter"});
  // dv32_IN hands back: dorvi32 again, straight to the menu (the lock went along the chain).
  ASSERT_TRUE(tmux_->WaitFor("Alt = Menu")) << tmux_->Screen();
  EXPECT_EQ(fs::file_size(RunDir() / "drives" / "c" / "PAY" / "eefile"), 99u * 238u);
  EXPECT_EQ(fs::file_size(RunDir() / "drives" / "c" / "PAY" / "coytddat"), 246u);
  const Ran third = RunProgram({(RunDir() / "dorvi32").string()}, RunDir());
  EXPECT_EQ(third.status, 1) << third.out;

  tmux_->Keys({"M-q"});
  ASSERT_TRUE(tmux_->WaitFor("Exit Dorvi")) << tmux_->Screen();
  tmux_->Text("e");
  ASSERT_TRUE(tmux_->WaitDead()) << tmux_->Screen();
  EXPECT_FALSE(fs::exists(RunDir() / "dosdate"));
}

TEST_F(TerminalTest, ASubProgramStartedFromTheCommandLinePrintsTheRefusal) {
  if (!fs::exists(kProgramsDir / "dv32_EEE")) GTEST_SKIP() << "dv32_EEE is not built";
  const Ran setup = RunProgram({(kBuildDir / "tools" / "dorvi_setup").string(), RunDir().string()});
  ASSERT_EQ(setup.status, 0) << setup.out;
  for (int start = 1; start <= 2; ++start) {
    tmux_ = std::make_unique<Tmux>(root_ / ("tmux" + std::to_string(start) + ".sock"));
    ASSERT_TRUE(tmux_->Start(RunDir(), {"./dv32_EEE"}));
    ASSERT_TRUE(tmux_->WaitDead()) << tmux_->Screen();
    EXPECT_NE(tmux_->Screen().find("This is a sub-programme of dorvi32.exe"), std::string::npos) << tmux_->Screen();
    const common::ControlRecord record = common::ControlRecord::Decode(FileBytes(RunDir() / "codata32.reg"));
    EXPECT_EQ(record.startFlag, 0);
  }
}

}  // namespace
