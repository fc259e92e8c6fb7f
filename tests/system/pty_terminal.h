#pragma once
// A program started on a new 80 x 25 pseudo-terminal, for the benchmarks that time real
// program starts: send keys, wait for a text, or wait for the output to fall quiet.

#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace bench {

using Clock = std::chrono::steady_clock;

class PtyProgram {
 public:
  // Starts program (with its arguments) in dir, TERM=xterm.
  PtyProgram(const std::filesystem::path& dir, const std::vector<std::string>& argv) {
    struct winsize size {};
    size.ws_row = 25;
    size.ws_col = 80;
    std::vector<char*> args;
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    started_ = Clock::now();
    pid_ = ::forkpty(&master_, nullptr, nullptr, &size);
    if (pid_ == 0) {
      if (::chdir(dir.c_str()) != 0) ::_exit(127);
      ::setenv("TERM", "xterm", 1);
      ::execv(args[0], args.data());
      ::_exit(127);
    }
  }
  ~PtyProgram() {
    if (pid_ > 0) {
      ::kill(pid_, SIGTERM);
      ::waitpid(pid_, nullptr, 0);
    }
    if (master_ >= 0) ::close(master_);
  }
  PtyProgram(const PtyProgram&) = delete;
  PtyProgram& operator=(const PtyProgram&) = delete;

  bool Started() const { return pid_ > 0; }
  // When the program was started (just before the fork).
  Clock::time_point StartedAt() const { return started_; }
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
      if (!ReadSome(100)) return false;
    }
    return false;
  }
  // Reads until no output came for quietMs; returns when the last byte before that arrived
  // (nothing: no output at all, or the timeout passed).
  bool WaitQuiet(int quietMs, Clock::time_point& lastOutput, int timeoutMs = 5000) {
    const auto until = Clock::now() + std::chrono::milliseconds(timeoutMs);
    bool any = false;
    while (Clock::now() < until) {
      struct pollfd p {master_, POLLIN, 0};
      if (::poll(&p, 1, quietMs) <= 0) return any;
      char buffer[8192];
      const ssize_t n = ::read(master_, buffer, sizeof buffer);
      if (n <= 0) return any;
      lastOutput = Clock::now();
      any = true;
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
  bool ReadSome(int timeoutMs) {
    struct pollfd p {master_, POLLIN, 0};
    if (::poll(&p, 1, timeoutMs) > 0) {
      char buffer[8192];
      const ssize_t n = ::read(master_, buffer, sizeof buffer);
      if (n <= 0) return false;
      seen_.append(buffer, static_cast<std::size_t>(n));
    }
    return true;
  }

  int master_ = -1;
  pid_t pid_ = -1;
  bool failed_ = false;
  Clock::time_point started_{};
  std::string seen_;
};

// The folder of the programs measured: DORVI_BENCH_PROGRAMS when set (another build's, to
// compare), else this build's.
inline std::filesystem::path ProgramsToMeasure(const char* built) {
  const char* other = std::getenv("DORVI_BENCH_PROGRAMS");
  return other != nullptr && *other != '\0' ? std::filesystem::path(other) : std::filesystem::path(built);
}

// The median of a list of times (0 when empty).
inline double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const std::size_t n = v.size();
  return n % 2 != 0 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

}  // namespace bench
