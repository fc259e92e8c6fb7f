// The tax-scale editor of the installed system in a real terminal (tmux, 80 x 25): the run
// command, Utilities > Initialize Files, Edit > Tax Scales, a bracket typed, Record, Exit, and
// the main menu again; the bracket is in taxfile.
#include <gtest/gtest.h>

#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <system_error>
#include <thread>
#include <unistd.h>
#include <vector>

#include "tests/editors/editor_test_util.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

const fs::path kProgramsDir = DORVI_PROGRAM_DIR;
const fs::path kBuildDir = fs::path(DORVI_PROGRAM_DIR).parent_path();
const fs::path kSourceDir = DORVI_SOURCE_DIR;

// Runs a program found on PATH and waits for it; its output goes through a file, since a tmux
// server that the command starts keeps the descriptors it was given.
int Spawn(const std::vector<std::string>& argv, std::string* out = nullptr) {
  char outName[] = "/tmp/dorvi-editors-tmux-XXXXXX";
  const int outFd = ::mkostemp(outName, O_CLOEXEC);
  if (outFd < 0) return -1;
  ::unlink(outName);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, outFd, 1);
  posix_spawn_file_actions_adddup2(&actions, outFd, 2);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  pid_t pid = 0;
  const int spawned = ::posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  int status = -1;
  if (spawned == 0) {
    int wstatus = 0;
    ::waitpid(pid, &wstatus, 0);
    status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : -1;
  }
  if (out != nullptr) {
    ::lseek(outFd, 0, SEEK_SET);
    char buffer[4096];
    for (ssize_t n; (n = ::read(outFd, buffer, sizeof buffer)) > 0;) out->append(buffer, static_cast<std::size_t>(n));
  }
  ::close(outFd);
  return status;
}

// A tmux server of the test's own with one 80 x 25 window whose pane stays when it ends.
class Tmux {
 public:
  explicit Tmux(fs::path socket) : socket_(std::move(socket)) {}
  ~Tmux() { Command({"kill-server"}); }
  bool Start(const std::string& program, const std::vector<std::string>& env) {
    std::vector<std::string> args{"start-server", ";", "set-option", "-g", "remain-on-exit", "on", ";",
                                  "new-session", "-d", "-x", "80", "-y", "25", "-s", "dorvi", "-c",
                                  kSourceDir.string()};
    for (const std::string& e : env) {
      args.push_back("-e");
      args.push_back(e);
    }
    args.push_back(program);
    return Command(args) == 0;
  }
  std::string Screen() {
    std::string out;
    Command({"capture-pane", "-p", "-t", "dorvi"}, &out);
    return out;
  }
  void Keys(const std::string& key) { Command({"send-keys", "-t", "dorvi", key}); }
  void Text(const std::string& text) { Command({"send-keys", "-t", "dorvi", "-l", text}); }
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
      std::string out;
      Command({"display-message", "-p", "-t", "dorvi", "#{pane_dead}"}, &out);
      if (out.find('1') == 0) return true;
      std::this_thread::sleep_for(50ms);
    }
    return false;
  }

 private:
  int Command(std::vector<std::string> args, std::string* out = nullptr) {
    args.insert(args.begin(), {"tmux", "-S", socket_.string(), "-f", "/dev/null"});
    return Spawn(args, out);
  }
  fs::path socket_;
};

TEST(EditorsTerminal, TaxScaleBracketTypedRecordedAndBackAtTheMainMenu) {
  if (Spawn({"tmux", "-V"}) != 0) GTEST_SKIP() << "tmux is not installed";
  for (const char* program : {"dorvi32", "dv32_ATE", "dv32_IN"})
    if (!fs::exists(kProgramsDir / program)) GTEST_SKIP() << program << " is not built";
  if (!fs::exists(kBuildDir / "tools" / "dorvi_setup")) GTEST_SKIP() << "the installation step is not built";
  const fs::path root = fs::temp_directory_path() / ("dorvi-editors-tmux-" + std::to_string(::getpid()));
  fs::remove_all(root);
  fs::create_directories(root);
  struct RemoveAtEnd {
    fs::path dir;
    ~RemoveAtEnd() {
      std::error_code error;
      fs::remove_all(dir, error);
    }
  } removeAtEnd{root};
  const fs::path runDir = root / "run";
  {
    Tmux tmux(root / "tmux.sock");
    ASSERT_TRUE(tmux.Start((kSourceDir / "scripts" / "run").string(),
                           {"DORVI_BUILD=" + kBuildDir.string(), "DORVI_RUN_DIR=" + runDir.string(),
                            "DORVI_SKIP_BUILD=1"}));
    ASSERT_TRUE(tmux.WaitFor("Set Dorvi System Date")) << tmux.Screen();
    tmux.Text("15031996");
    tmux.Keys("Enter");
    ASSERT_TRUE(tmux.WaitFor("Alt = Menu")) << tmux.Screen();
    tmux.Keys("M-u");
    ASSERT_TRUE(tmux.WaitFor("Initialize Files")) << tmux.Screen();
    tmux.Text("f");
    ASSERT_TRUE(tmux.WaitFor("*** WARNING ***")) << tmux.Screen();
    tmux.Text("y");
    tmux.Keys("Enter");
    ASSERT_TRUE(tmux.WaitFor("Alt = Menu")) << tmux.Screen();

    // Edit > Tax Scales: scale 1 with the focus in its first limit.
    tmux.Keys("M-e");
    ASSERT_TRUE(tmux.WaitFor("Tax Scales")) << tmux.Screen();
    tmux.Text("t");
    ASSERT_TRUE(tmux.WaitFor("TAXFILE : Tax Scale  1  Data @ 15/03/1996")) << tmux.Screen();
    tmux.Text("438");
    tmux.Keys("Tab");
    tmux.Text("0.2");
    tmux.Keys("M-r");
    ASSERT_TRUE(tmux.WaitFor("0.2000")) << tmux.Screen();
    EXPECT_NE(tmux.Screen().find("x1 438"), std::string::npos) << tmux.Screen();
    tmux.Keys("M-e");
    ASSERT_TRUE(tmux.WaitFor("Alt = Menu")) << tmux.Screen();
    EXPECT_NE(tmux.Screen().find("Date = 15/03/1996"), std::string::npos) << tmux.Screen();

    tmux.Keys("M-q");
    ASSERT_TRUE(tmux.WaitFor("Exit Dorvi")) << tmux.Screen();
    tmux.Text("e");
    ASSERT_TRUE(tmux.WaitDead()) << tmux.Screen();
  }
  const std::string scale = editor_test::RecordBytes(runDir / "drives" / "c" / "PAY" / "taxfile", 292, 1);
  EXPECT_EQ(scale.substr(0, 18), "01" + editor_test::Bytes(16).Money(0, 4380000).Money(8, 2000).str());
}

}  // namespace
