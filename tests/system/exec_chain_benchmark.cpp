// The chain round trip with the real executables on a pseudo-terminal: the main menu hands
// Utilities > Initialize Files to dv32_IN (a new process image), dv32_IN takes its code, is
// answered N and hands back, and dorvi32 starts again and shows the menu. Timed from the key
// that chooses the item to the menu shown again: the two program starts together.
#include <benchmark/benchmark.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <poll.h>
#include <pty.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "common/records.h"
#include "platform/dos/dos.h"
#include "shell/setup/setup.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

class Terminal {
 public:
  // Starts the program of the directory on a new 80 x 25 pseudo-terminal.
  Terminal(const fs::path& dir, const char* program) {
    struct winsize size {};
    size.ws_row = 25;
    size.ws_col = 80;
    pid_ = ::forkpty(&master_, nullptr, nullptr, &size);
    if (pid_ == 0) {
      if (::chdir(dir.c_str()) != 0) ::_exit(127);
      ::setenv("TERM", "xterm", 1);
      char* argv[] = {const_cast<char*>(program), nullptr};
      ::execv(program, argv);
      ::_exit(127);
    }
  }
  ~Terminal() {
    if (pid_ > 0) {
      ::kill(pid_, SIGTERM);
      ::waitpid(pid_, nullptr, 0);
    }
    if (master_ >= 0) ::close(master_);
  }
  bool Started() const { return pid_ > 0; }
  void Send(const std::string& bytes) {
    if (::write(master_, bytes.data(), bytes.size()) < 0) failed_ = true;
  }
  // Reads the output until it holds the text; the output read so far is then dropped.
  bool WaitFor(const std::string& text, int timeoutMs = 5000) {
    const auto until = Clock::now() + std::chrono::milliseconds(timeoutMs);
    while (Clock::now() < until) {
      if (const std::size_t at = seen_.find(text); at != std::string::npos) {
        seen_.erase(0, at + text.size());
        return true;
      }
      struct pollfd p {master_, POLLIN, 0};
      if (::poll(&p, 1, 100) > 0) {
        char buffer[8192];
        const ssize_t n = ::read(master_, buffer, sizeof buffer);
        if (n <= 0) return false;
        seen_.append(buffer, static_cast<std::size_t>(n));
      }
    }
    return false;
  }
  // Waits for the program to end.
  bool Ended(int timeoutMs = 5000) {
    const auto until = Clock::now() + std::chrono::milliseconds(timeoutMs);
    while (Clock::now() < until) {
      char buffer[8192];
      struct pollfd p {master_, POLLIN, 0};
      if (::poll(&p, 1, 20) > 0 && ::read(master_, buffer, sizeof buffer) <= 0) {}
      if (::waitpid(pid_, nullptr, WNOHANG) == pid_) {
        pid_ = -1;
        return true;
      }
    }
    return false;
  }

 private:
  int master_ = -1;
  pid_t pid_ = -1;
  bool failed_ = false;
  std::string seen_;
};

void BM_ExecChainRoundTrip(benchmark::State& state) {
  const fs::path programs = DORVI_BENCH_PROGRAM_DIR;
  if (!fs::exists(programs / "dorvi32") || !fs::exists(programs / "dv32_IN")) {
    state.SkipWithError("the executables are not built");
    return;
  }
  const fs::path root = fs::temp_directory_path() / ("dorvi-bench-" + std::to_string(::getpid()));
  fs::remove_all(root);
  shell::setup::Options options;
  options.programDir = root / "dorvi";
  options.programsFrom = programs;
  options.helpFile = fs::path(DORVI_BENCH_SOURCE_DIR) / "help" / "dorvi32.HLP";
  if (!shell::setup::Install(options).ok) {
    state.SkipWithError("the installation failed");
    return;
  }
  for (auto _ : state) {
    {
      dos::RecordFile file(options.programDir / "codata32.reg", common::ControlRecord::kLength);
      common::ControlRecord control = common::ControlRecord::Decode(file.Read(1));
      control.menuChoice = -1;  // start at the menu, as after a hand-back
      file.Write(1, control.Encode());
    }
    Terminal term(options.programDir, "./dorvi32");
    if (!term.Started() || !term.WaitFor("Alt = Menu")) {
      state.SkipWithError("dorvi32 did not show its menu");
      break;
    }
    term.Send("\x1bu");
    // An item's access key is drawn apart from the rest of its caption.
    if (!term.WaitFor("estore Data")) {
      state.SkipWithError("the Utilities menu did not open");
      break;
    }
    const auto start = Clock::now();
    term.Send("f");
    if (!term.WaitFor("WARNING")) {
      state.SkipWithError("dv32_IN did not ask");
      break;
    }
    term.Send("n\r");
    if (!term.WaitFor("Alt = Menu")) {
      state.SkipWithError("dorvi32 did not come back");
      break;
    }
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    term.Send("\x1bq");
    term.WaitFor("xit Dorvi");
    term.Send("e");
    term.Ended();
  }
  fs::remove_all(root);
}
BENCHMARK(BM_ExecChainRoundTrip)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(50);

}  // namespace
