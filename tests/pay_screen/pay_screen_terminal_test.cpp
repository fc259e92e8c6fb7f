// The pay screen of the installed system in a real terminal (tmux, 80 x 25): the run command,
// Calc > Normal Pay by Alt+C then N, hours typed, Exit, and the main menu again.
#include <gtest/gtest.h>

#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <spawn.h>
#include <string>
#include <system_error>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "common/records.h"
#include "tests/pay_screen/pay_screen_fixture.h"

extern char** environ;

namespace paysc {
namespace {

using namespace std::chrono_literals;

const fs::path kProgramsDir = DORVI_PROGRAM_DIR;
const fs::path kBuildDir = fs::path(DORVI_PROGRAM_DIR).parent_path();
const fs::path kSourceDir = DORVI_SOURCE_DIR;

struct Ran {
  int status = -1;
  std::string out;
};

// Runs a program found on PATH with its arguments and waits for it.
Ran Spawn(const std::vector<std::string>& argv) {
  int pipeFds[2];
  if (::pipe(pipeFds) != 0) return {};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 1);
  posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 2);
  posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
  // The tmux server outlives the client: it must not keep the pipe open, or the read never ends.
  posix_spawn_file_actions_addclose(&actions, pipeFds[1]);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  pid_t pid = 0;
  const int spawned = ::posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(pipeFds[1]);
  Ran ran;
  char buffer[4096];
  for (ssize_t n; (n = ::read(pipeFds[0], buffer, sizeof buffer)) > 0;) {
    ran.out.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(pipeFds[0]);
  if (spawned != 0) return ran;
  int status = 0;
  ::waitpid(pid, &status, 0);
  ran.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return ran;
}

// A tmux server of the test's own with one 80 x 25 window whose pane stays when it ends.
class Tmux {
 public:
  explicit Tmux(fs::path socket) : socket_(std::move(socket)) {}
  ~Tmux() { Command({"kill-server"}); }
  bool Start(const fs::path& dir, const std::string& program, const std::vector<std::string>& env) {
    std::vector<std::string> args{"start-server", ";", "set-option", "-g", "remain-on-exit", "on", ";",
                                  "new-session", "-d", "-x", "80", "-y", "25", "-s", "dorvi", "-c", dir.string()};
    for (const std::string& e : env) {
      args.push_back("-e");
      args.push_back(e);
    }
    args.push_back(program);
    return Command(args).status == 0;
  }
  std::string Screen() { return Command({"capture-pane", "-p", "-t", "dorvi"}).out; }
  void Keys(const std::string& key) { Command({"send-keys", "-t", "dorvi", key}); }
  void Text(const std::string& text) { Command({"send-keys", "-t", "dorvi", "-l", text}); }
  bool WaitFor(const std::string& text, std::chrono::milliseconds timeout = 10s) {
    return WaitUntil([&] { return Screen().find(text) != std::string::npos; }, timeout);
  }
  bool WaitDead() {
    return WaitUntil(
        [&] { return Command({"display-message", "-p", "-t", "dorvi", "#{pane_dead}"}).out.find('1') == 0; }, 10s);
  }

 private:
  template <class F>
  bool WaitUntil(F done, std::chrono::milliseconds timeout) {
    const auto until = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < until) {
      if (done()) return true;
      std::this_thread::sleep_for(50ms);
    }
    return false;
  }
  Ran Command(std::vector<std::string> args) {
    args.insert(args.begin(), {"tmux", "-S", socket_.string(), "-f", "/dev/null"});
    return Spawn(args);
  }
  fs::path socket_;
};

TEST(PayScreenTerminal, NormalPayFromTheMenuTypedHoursExitAndTheMenuAgain) {
  if (Spawn({"tmux", "-V"}).status != 0) GTEST_SKIP() << "tmux is not installed";
  for (const char* program : {"dorvi32", "dv32_CAL", "dv32_IN"}) {
    if (!fs::exists(kProgramsDir / program)) GTEST_SKIP() << program << " is not built";
  }
  if (!fs::exists(kBuildDir / "tools" / "dorvi_setup")) GTEST_SKIP() << "the installation step is not built";
  const fs::path root = fs::temp_directory_path() / ("dorvi-payscreen-tmux-" + std::to_string(::getpid()));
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
  const fs::path dataDir = runDir / "drives" / "c" / "PAY";
  {
    Tmux tmux(root / "tmux.sock");
    ASSERT_TRUE(tmux.Start(kSourceDir, (kSourceDir / "scripts" / "run").string(),
                           {"DORVI_BUILD=" + kBuildDir.string(), "DORVI_RUN_DIR=" + runDir.string(),
                            "DORVI_SKIP_BUILD=1"}));
    ASSERT_TRUE(tmux.WaitFor("Set Dorvi System Date")) << tmux.Screen();
    tmux.Text("15031996");
    tmux.Keys("Enter");
    ASSERT_TRUE(tmux.WaitFor("Alt = Menu")) << tmux.Screen();
    // Utilities > Initialize Files, then the fixture's records.
    tmux.Keys("M-u");
    ASSERT_TRUE(tmux.WaitFor("Initialize Files")) << tmux.Screen();
    tmux.Text("f");
    ASSERT_TRUE(tmux.WaitFor("*** WARNING ***")) << tmux.Screen();
    tmux.Text("y");
    tmux.Keys("Enter");
    ASSERT_TRUE(tmux.WaitFor("Alt = Menu")) << tmux.Screen();
    ASSERT_EQ(fs::file_size(dataDir / "paypdata"), 99u * common::PayRecord::kLength);
    WriteFixture(dataDir);

    // Calc > Normal Pay: employee 1 with the pay calculated.
    tmux.Keys("M-c");
    ASSERT_TRUE(tmux.WaitFor("Normal Pay")) << tmux.Screen();
    tmux.Text("n");
    ASSERT_TRUE(tmux.WaitFor("PAYPDATA : Employee  1  Weekly Pay Data @ 15/03/1996")) << tmux.Screen();
    ASSERT_TRUE(tmux.WaitFor("$645.50")) << tmux.Screen();
    // The first field has the cursor with its text selected: 37.5 replaces the 38 hours.
    tmux.Text("37.5");
    ASSERT_TRUE(tmux.WaitFor("37.5 ")) << tmux.Screen();
    tmux.Keys("M-e");
    ASSERT_TRUE(tmux.WaitFor("Alt = Menu")) << tmux.Screen();
    EXPECT_EQ(ReadRecord<common::PayRecord>(dataDir, common::kPayFile, 1).normalHoursAt[0], M(37.5));

    tmux.Keys("M-q");
    ASSERT_TRUE(tmux.WaitFor("Exit Dorvi")) << tmux.Screen();
    tmux.Text("e");
    ASSERT_TRUE(tmux.WaitDead()) << tmux.Screen();
  }
}

}  // namespace
}  // namespace paysc
