// The printer ports: jobs gathered in memory and delivered to ports/lptn.

#include "platform/printer/printer.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstring>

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

// Feeds the job to the port's program on its standard input; its other output is dropped.
void RunPortProgram(const std::filesystem::path& program, const std::filesystem::path& dir, const std::string& job) {
  int pipefd[2];
  if (::pipe2(pipefd, O_CLOEXEC) != 0) throw dos::DosError(dos::kDeviceIoError);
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
  std::string path = program.string();
  char* argv[] = {path.data(), nullptr};
  pid_t pid = 0;
  int rc = ::posix_spawn(&pid, path.c_str(), &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(pipefd[0]);
  if (rc != 0) {
    ::close(pipefd[1]);
    throw dos::DosError(dos::kDeviceUnavailable);
  }
  // A program that stops reading must not end this one.
  struct sigaction ignore {}, old {};
  ignore.sa_handler = SIG_IGN;
  ::sigaction(SIGPIPE, &ignore, &old);
  bool written = WriteAll(pipefd[1], job);
  ::close(pipefd[1]);
  ::sigaction(SIGPIPE, &old, nullptr);
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || !written) throw dos::DosError(dos::kDeviceFault);
}

}  // namespace

Printers::Printers(std::filesystem::path programDir) : programDir_(std::move(programDir)) {}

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
    RunPortProgram(path, programDir_, job);
    return;
  }
  int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) throw dos::DosError(errno == ENOENT ? dos::kDeviceUnavailable : dos::kDeviceIoError);
  bool ok = WriteAll(fd, job);
  if (::close(fd) != 0) ok = false;
  if (!ok) throw dos::DosError(dos::kDeviceIoError);
}

}  // namespace printer
