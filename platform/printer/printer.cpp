// The printer ports: jobs gathered in memory and delivered to ports/lptn.

#include "platform/printer/printer.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <thread>

#include "platform/dos/dos_error.h"

extern char** environ;

namespace printer {

namespace {

constexpr char kFormFeed = '\f';

bool WriteAll(int fd, const std::string& data) {
  std::size_t done = 0;
  while (done < data.size()) {
    ssize_t n = ::write(fd, data.data() + done, data.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

bool IsExecutableFile(const std::filesystem::path& p) {
  struct stat st {};
  if (::stat(p.c_str(), &st) != 0) return false;
  return S_ISREG(st.st_mode) && ::access(p.c_str(), X_OK) == 0;
}

using Clock = std::chrono::steady_clock;

// Milliseconds left until the deadline, rounded up; at least 0.
int MillisecondsLeft(Clock::time_point deadline) {
  const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
  return left <= 0 ? 0 : static_cast<int>(std::min<long long>(left, 60'000));
}

enum class Written { kAll, kRefused, kTimedOut };

// Writes the job to the non-blocking pipe, waiting for room no longer than the deadline. A
// reader that stops reading (EPIPE) must not end this program: SIGPIPE is ignored meanwhile.
Written WriteBefore(int fd, const std::string& data, Clock::time_point deadline) {
  struct PipeSignalIgnored {
    struct sigaction old {};
    PipeSignalIgnored() {
      struct sigaction ignore {};
      ignore.sa_handler = SIG_IGN;
      ::sigaction(SIGPIPE, &ignore, &old);
    }
    ~PipeSignalIgnored() { ::sigaction(SIGPIPE, &old, nullptr); }
  } ignored;
  std::size_t done = 0;
  while (done < data.size()) {
    const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
    if (n >= 0) {
      done += static_cast<std::size_t>(n);
      continue;
    }
    if (errno == EINTR) continue;
    if (errno != EAGAIN && errno != EWOULDBLOCK) return Written::kRefused;  // EPIPE: the reader is gone
    if (Clock::now() >= deadline) return Written::kTimedOut;
    pollfd p{fd, POLLOUT, 0};
    const int ready = ::poll(&p, 1, MillisecondsLeft(deadline));
    if (ready < 0 && errno != EINTR) return Written::kRefused;
    if (ready == 0 && Clock::now() >= deadline) return Written::kTimedOut;
  }
  return Written::kAll;
}

enum class Ended { kSuccess, kFailure, kRunning, kUnknown };

// Whether the child has ended, without reaping it (its process id, and so its group's, stays
// taken until Reap). kUnknown when the system cannot tell (the child was reaped elsewhere).
Ended Look(pid_t pid) {
  for (;;) {
    siginfo_t info{};
    if (::waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) != 0) {
      if (errno == EINTR) continue;
      return Ended::kUnknown;
    }
    if (info.si_pid == 0) return Ended::kRunning;
    return info.si_code == CLD_EXITED && info.si_status == 0 ? Ended::kSuccess : Ended::kFailure;
  }
}

// Waits for the child to end until the deadline, looking now and then.
Ended WaitUntil(pid_t pid, Clock::time_point deadline) {
  auto pause = std::chrono::microseconds(200);
  for (;;) {
    const Ended ended = Look(pid);
    if (ended != Ended::kRunning) return ended;
    const auto now = Clock::now();
    if (now >= deadline) return Ended::kRunning;
    std::this_thread::sleep_for(std::min<Clock::duration>(pause, deadline - now));
    pause = std::min(pause * 2, std::chrono::microseconds(20'000));
  }
}

// The port program being fed, for a signal that ends the system meanwhile; 0 when none.
std::atomic<pid_t> g_runningPort{0};
static_assert(std::atomic<pid_t>::is_always_lock_free);
constexpr int kEndingSignals[] = {SIGHUP, SIGINT, SIGTERM};
struct sigaction g_endingBefore[std::size(kEndingSignals)]{};

// A port program runs in a group of its own, so a hang-up of the terminal does not reach it:
// when the system is ended by a signal, it ends its port program first, then takes the signal
// as it would have (the terminal's restore and the default end).
void OnEndingSignal(int sig, siginfo_t* info, void* context) {
  if (const pid_t group = g_runningPort.load(); group > 0) {
    ::kill(-group, SIGKILL);
    ::kill(group, SIGKILL);
  }
  for (std::size_t i = 0; i < std::size(kEndingSignals); ++i) {
    if (kEndingSignals[i] != sig) continue;
    const struct sigaction& before = g_endingBefore[i];
    if ((before.sa_flags & SA_SIGINFO) != 0) {
      if (before.sa_sigaction != nullptr) before.sa_sigaction(sig, info, context);
      return;
    }
    if (before.sa_handler != SIG_DFL && before.sa_handler != SIG_IGN && before.sa_handler != nullptr) {
      before.sa_handler(sig);
      return;
    }
  }
  ::signal(sig, SIG_DFL);
  ::raise(sig);
}

// Holds OnEndingSignal in place from before the port program starts until it is reaped; a
// signal the system ignores stays ignored.
class EndsWithTheSystem {
 public:
  EndsWithTheSystem() {
    struct sigaction sa {};
    sa.sa_sigaction = OnEndingSignal;
    sa.sa_flags = SA_SIGINFO | SA_RESTART;
    sigemptyset(&sa.sa_mask);
    for (int sig : kEndingSignals) sigaddset(&sa.sa_mask, sig);
    for (std::size_t i = 0; i < std::size(kEndingSignals); ++i) {
      struct sigaction found {};
      ::sigaction(kEndingSignals[i], nullptr, &found);
      if ((found.sa_flags & SA_SIGINFO) == 0 && found.sa_handler == SIG_IGN) continue;
      g_endingBefore[i] = found;
      ::sigaction(kEndingSignals[i], &sa, nullptr);
      installed_[i] = true;
    }
  }
  ~EndsWithTheSystem() {
    g_runningPort.store(0);
    for (std::size_t i = 0; i < std::size(kEndingSignals); ++i)
      if (installed_[i]) ::sigaction(kEndingSignals[i], &g_endingBefore[i], nullptr);
  }
  EndsWithTheSystem(const EndsWithTheSystem&) = delete;
  EndsWithTheSystem& operator=(const EndsWithTheSystem&) = delete;
  void Running(pid_t pid) { g_runningPort.store(pid); }

 private:
  bool installed_[std::size(kEndingSignals)]{};
};

// Once reaped, the program's id may be another's: no signal goes to it any more.
void Reap(pid_t pid) {
  g_runningPort.store(0);
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
}

// Ends a port program that overran its time: its whole process group is asked to stop, then
// killed after a short grace, and the program reaped.
void Stop(pid_t pid) {
  constexpr auto kGrace = std::chrono::seconds(1);
  // The program itself too, should it have left its group.
  auto signal = [pid](int sig) {
    ::kill(-pid, sig);
    ::kill(pid, sig);
  };
  signal(SIGTERM);
  // While the program is not reaped its process id cannot be taken by another.
  if (WaitUntil(pid, Clock::now() + kGrace) == Ended::kUnknown) return;
  signal(SIGKILL);
  Reap(pid);
}

// Feeds the job to the port's program on its standard input; its other output is dropped.
// The program runs in a process group of its own, so that a stop reaches what it started.
void RunPortProgram(const std::filesystem::path& program, const std::filesystem::path& dir, const std::string& job,
                    std::chrono::milliseconds timeLimit) {
  int pipefd[2];
  if (::pipe2(pipefd, O_CLOEXEC) != 0) throw dos::DosError(dos::kDeviceIoError);
  // Only our end waits for nothing: the program reads its input as usual.
  ::fcntl(pipefd[1], F_SETFL, ::fcntl(pipefd[1], F_GETFL) | O_NONBLOCK);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipefd[0], 0);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 34))
  posix_spawn_file_actions_addclosefrom_np(&actions, 3);
#endif
#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 29))
  posix_spawn_file_actions_addchdir_np(&actions, dir.c_str());
#endif
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  posix_spawnattr_setpgroup(&attributes, 0);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
  std::string path = program.string();
  char* argv[] = {path.data(), nullptr};
  pid_t pid = 0;
  EndsWithTheSystem endsWithTheSystem;
  const Clock::time_point deadline = Clock::now() + timeLimit;
  int rc = ::posix_spawn(&pid, path.c_str(), &actions, &attributes, argv, environ);
  if (rc == 0) endsWithTheSystem.Running(pid);
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);
  ::close(pipefd[0]);
  if (rc != 0) {
    ::close(pipefd[1]);
    throw dos::DosError(dos::kDeviceUnavailable);
  }
  const Written written = WriteBefore(pipefd[1], job, deadline);
  ::close(pipefd[1]);
  const Ended ended = written == Written::kTimedOut ? Ended::kRunning : WaitUntil(pid, deadline);
  if (ended == Ended::kRunning) {
    Stop(pid);
    throw dos::DosError(dos::kDeviceTimeout);
  }
  if (ended != Ended::kUnknown) Reap(pid);
  // A status the system could not learn is no proof that the job was taken.
  if (ended != Ended::kSuccess || written != Written::kAll) throw dos::DosError(dos::kDeviceFault);
}

// Appends the job to a file port; a job that cannot be written whole is cut off again, so the
// port holds what it held before. A port that is a pipe or a device (a link to a printer's) is
// opened without waiting: nobody at its other end is "Device unavailable", and an end that does
// not take the job within the time limit a Device timeout, as for a port program.
void AppendToFile(const std::filesystem::path& path, const std::string& job, std::chrono::milliseconds timeLimit) {
  const Clock::time_point deadline = Clock::now() + timeLimit;
  int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (fd < 0) throw dos::DosError(errno == ENOENT || errno == ENXIO ? dos::kDeviceUnavailable : dos::kDeviceIoError);
  struct stat st {};
  const bool regular = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
  const off_t before = st.st_size;
  bool ok = false;
  if (regular) {
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    ok = WriteAll(fd, job);
  } else {
    const Written written = WriteBefore(fd, job, deadline);
    if (written == Written::kTimedOut) {
      ::close(fd);
      throw dos::DosError(dos::kDeviceTimeout);
    }
    ok = written == Written::kAll;
  }
  if (!ok && regular) {
    while (::ftruncate(fd, before) != 0 && errno == EINTR) {
    }
  }
  if (::close(fd) != 0 && ok) {
    ok = false;
    if (regular) {
      while (::truncate(path.c_str(), before) != 0 && errno == EINTR) {
      }
    }
  }
  if (!ok) throw dos::DosError(dos::kDeviceIoError);
}

}  // namespace

std::chrono::milliseconds TimeLimitOf(const char* seconds) {
  constexpr std::chrono::milliseconds kDefault = std::chrono::seconds(30);
  if (seconds == nullptr) return kDefault;
  const std::string_view text(seconds);
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || !(value > 0)) return kDefault;
  // At most a day, which keeps the milliseconds well in range.
  value = std::min(value, 86'400.0);
  return std::max(std::chrono::milliseconds(1), std::chrono::milliseconds(static_cast<long long>(value * 1000)));
}

Printers::Printers(std::filesystem::path programDir)
    : programDir_(std::move(programDir)), timeLimit_(TimeLimitOf(std::getenv(kTimeLimitVariable))) {}

Printers::~Printers() {
  try {
    Flush();
  } catch (const dos::DosError&) {
    // Nobody is left to tell: the program is ending.
  }
}

std::filesystem::path Printers::PortPath(int port) const {
  return programDir_ / "ports" / ("lpt" + std::to_string(port));
}

void Printers::SetPort(int port) {
  if (port < 1 || port > 3) port = 1;
  if (port == port_) return;
  if (open_) EndDoc();
  port_ = port;
}

void Printers::SetPort(std::string_view name) {
  std::string n(name);
  for (auto& c : n) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  int port = 1;
  if (n == "LPT2") port = 2;
  else if (n == "LPT3") port = 3;
  SetPort(port);
}

void Printers::Begin() {
  if (open_) return;
  std::error_code ec;
  auto path = PortPath(port_);
  if (!std::filesystem::exists(path, ec)) throw dos::DosError(dos::kDeviceUnavailable);
  open_ = true;
  pageDirty_ = false;
  column_ = 1;
  job_.clear();
}

void Printers::Print(std::string_view text) {
  Begin();
  job_.append(text);
  column_ += static_cast<int>(text.size());
  if (!text.empty()) pageDirty_ = true;
}

void Printers::PrintLine(std::string_view text) {
  Begin();
  job_.append(text);
  job_ += "\r\n";
  column_ = 1;
  pageDirty_ = true;
}

void Printers::NewPage() {
  Begin();
  job_ += kFormFeed;
  column_ = 1;
  pageDirty_ = false;
}

void Printers::PrintImage(const std::vector<std::string>& rows) {
  for (const auto& r : rows) PrintLine(r);
}

void Printers::EndDoc() {
  if (!open_) return;
  if (pageDirty_ || column_ > 1) job_ += kFormFeed;
  Deliver();
}

void Printers::Flush() {
  if (!open_) return;
  Deliver();
}

void Printers::Deliver() {
  std::string job;
  job.swap(job_);
  open_ = false;
  pageDirty_ = false;
  column_ = 1;
  const auto path = PortPath(port_);
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) throw dos::DosError(dos::kDeviceUnavailable);
  if (IsExecutableFile(path)) {
    RunPortProgram(path, programDir_, job, timeLimit_);
    return;
  }
  AppendToFile(path, job, timeLimit_);
}

}  // namespace printer
