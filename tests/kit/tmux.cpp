#include "tests/kit/tmux.h"

#include <atomic>
#include <fcntl.h>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>
#include <system_error>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace harness {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

Ran RunToEnd(const std::vector<std::string>& argv, const fs::path& dir) {
  Ran ran;
  if (argv.empty()) return ran;
  char outName[] = "/tmp/dorvi-run-out-XXXXXX";
  const int outFd = ::mkostemp(outName, O_CLOEXEC);
  if (outFd < 0) return ran;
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
  if (spawned == 0) {
    const int status = WaitForChild(pid);
    ran.status = status != -1 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  ::lseek(outFd, 0, SEEK_SET);
  char buffer[4096];
  for (ssize_t n; (n = ::read(outFd, buffer, sizeof buffer)) > 0;) ran.out.append(buffer, static_cast<std::size_t>(n));
  ::close(outFd);
  return ran;
}

bool HaveTmux() { return RunToEnd({"tmux", "-V"}).status == 0; }

// ---- Tmux ----

Tmux::Tmux(fs::path socket) : socket_(std::move(socket)) {}

Tmux::~Tmux() { Command({"kill-server"}); }

bool Tmux::Start(const fs::path& dir, const std::vector<std::string>& program, const std::vector<std::string>& env) {
  std::vector<std::string> args{"start-server", ";", "set-option", "-g", "remain-on-exit", "on", ";",
                                "new-session", "-d", "-x", "80", "-y", "25", "-s", "dorvi", "-c", dir.string()};
  for (const std::string& e : env) {
    args.push_back("-e");
    args.push_back(e);
  }
  args.insert(args.end(), program.begin(), program.end());
  return Command(args).status == 0;
}

bool Tmux::StartRunCommand(const fs::path& sourceDir, const fs::path& buildDir, const fs::path& runDir) {
  return Start(sourceDir, {(sourceDir / "scripts" / "run").string()},
               {"DORVI_BUILD=" + buildDir.string(), "DORVI_RUN_DIR=" + runDir.string(), "DORVI_SKIP_BUILD=1"});
}

testing::AssertionResult Tmux::EnterPayrollDate(std::string_view date) {
  if (auto shown = Shows("Set Dorvi System Date"); !shown) return shown;
  if (!date.empty()) Text(date);
  Keys({"Enter"});
  return Shows("Alt = Menu");
}

testing::AssertionResult Tmux::InitializeFiles() {
  Keys({"M-u"});
  if (auto shown = Shows("Initialize Files"); !shown) return shown;
  Text("f");
  if (auto shown = Shows("*** WARNING ***"); !shown) return shown;
  Text("y");
  Keys({"Enter"});
  return Shows("Alt = Menu");
}

testing::AssertionResult Tmux::ExitDorvi() {
  Keys({"M-q"});
  if (auto shown = Shows("Exit Dorvi"); !shown) return shown;
  Text("e");
  if (WaitDead()) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "the run did not end; the screen:\n" << Screen();
}

testing::AssertionResult Tmux::StartInitialised(const fs::path& sourceDir, const fs::path& buildDir,
                                                const fs::path& runDir, std::string_view date) {
  if (!StartRunCommand(sourceDir, buildDir, runDir)) return testing::AssertionFailure() << "the run command did not start";
  if (auto entered = EnterPayrollDate(date); !entered) return entered;
  return InitializeFiles();
}

testing::AssertionResult Tmux::Shows(std::string_view text) {
  if (WaitFor(text)) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "\"" << text << "\" did not show; the screen:\n" << Screen();
}

std::string Tmux::Screen() { return Command({"capture-pane", "-p", "-t", "dorvi"}).out; }

void Tmux::Keys(const std::vector<std::string>& keys) {
  std::vector<std::string> args{"send-keys", "-t", "dorvi"};
  args.insert(args.end(), keys.begin(), keys.end());
  Command(args);
}

void Tmux::Text(std::string_view text) { Command({"send-keys", "-t", "dorvi", "-l", std::string(text)}); }

bool Tmux::Dead() { return Command({"display-message", "-p", "-t", "dorvi", "#{pane_dead}"}).out.find('1') == 0; }

bool Tmux::WaitFor(std::string_view text, std::chrono::milliseconds deadline) {
  return WaitUntil([text](const std::string& screen) { return screen.find(text) != std::string::npos; }, deadline);
}

bool Tmux::WaitGone(std::string_view text, std::chrono::milliseconds deadline) {
  return WaitUntil([text](const std::string& screen) { return screen.find(text) == std::string::npos; }, deadline);
}

bool Tmux::WaitUntil(const std::function<bool(const std::string& screen)>& state, std::chrono::milliseconds deadline) {
  const auto until = std::chrono::steady_clock::now() + deadline;
  for (;;) {
    if (state(Screen())) return true;
    // An ended program's last screen does not change any more.
    if (Dead()) return state(Screen());
    if (std::chrono::steady_clock::now() >= until) return false;
    std::this_thread::sleep_for(50ms);
  }
}

int WaitForChild(pid_t child) {
  int status = 0;
  pid_t waited = 0;
  while ((waited = ::waitpid(child, &status, 0)) < 0 && errno == EINTR) {
  }
  return waited == child ? status : -1;
}

bool Eventually(const std::function<bool()>& condition, std::chrono::milliseconds deadline) {
  const auto until = std::chrono::steady_clock::now() + deadline;
  for (;;) {
    if (condition()) return true;
    if (std::chrono::steady_clock::now() >= until) return false;
    std::this_thread::sleep_for(20ms);
  }
}

bool Tmux::WaitDead(std::chrono::milliseconds deadline) { return Eventually([this] { return Dead(); }, deadline); }

Ran Tmux::Command(std::vector<std::string> args) {
  args.insert(args.begin(), {"tmux", "-S", socket_.string(), "-f", "/dev/null"});
  return RunToEnd(args);
}

// ---- TerminalDir ----

TerminalDir::TerminalDir(std::string_view tag) {
  static std::atomic<int> counter{0};
  for (int attempt = 0; attempt < 1000; ++attempt) {
    fs::path candidate = fs::temp_directory_path() / ("dorvi-" + std::string(tag) + "-" + std::to_string(::getpid()) +
                                                      "-" + std::to_string(counter++));
    std::error_code error;
    if (fs::create_directory(candidate, error)) {
      path_ = candidate;
      return;
    }
  }
  throw std::runtime_error("cannot make a temporary directory");
}

TerminalDir::~TerminalDir() {
  std::error_code error;
  fs::remove_all(path_, error);
}

}  // namespace harness
