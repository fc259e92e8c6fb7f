// The real process side of chaining and the one-run-at-a-time lock.

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <string>

#include "platform/dos/dos.h"
#include "platform/dos/dos_internal.h"

namespace fs = std::filesystem;

namespace dos {

namespace {

constexpr const char* kLockFile = "dorvi.lck";

// The executable's own name: no directory, no ".exe" (any case).
std::string BareName(std::string_view name) {
  std::string bare(name);
  if (bare.size() >= 4 && detail::SameNameIgnoringCase(std::string_view(bare).substr(bare.size() - 4), ".exe")) {
    bare.resize(bare.size() - 4);
  }
  return bare;
}

bool SameFile(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// The lock file names the process of the run that holds it: execv keeps the process, so the
// whole chain holds the lock, while a child that inherited the descriptor (the shell of the
// DOS window and anything started from it) is another process and holds nothing.
std::string ProcessMark() { return std::to_string(::getpid()) + "\n"; }

bool MarkedForThisProcess(int fd) {
  const std::string mark = ProcessMark();
  char buf[32] = {};
  ssize_t got = ::pread(fd, buf, sizeof buf, 0);
  return got == static_cast<ssize_t>(mark.size()) && mark.compare(0, mark.size(), buf, mark.size()) == 0;
}

}  // namespace

fs::path ExecutablePath(const fs::path& programDir, std::string_view name) {
  std::string bare = BareName(name);
  // Only a plain name of the program directory: never a path, never a $PATH search.
  if (bare.empty() || bare == "." || bare == ".." ||
      bare.find_first_of(std::string_view("/\\\0", 3)) != std::string::npos) {
    return {};
  }
  std::error_code ec;
  fs::path exact = programDir / bare;
  if (fs::is_regular_file(exact, ec)) return exact;
  for (fs::directory_iterator it(programDir, ec), end; !ec && it != end; it.increment(ec)) {
    std::string stored = it->path().filename().string();
    if (detail::SameNameIgnoringCase(stored, bare) && fs::is_regular_file(it->path(), ec)) {
      return it->path();
    }
  }
  return exact;
}

void ExecProgram(const fs::path& programDir, std::string_view name) {
  fs::path path = ExecutablePath(programDir, name);
  if (path.empty()) {
    errno = ENOENT;
    return;
  }
  std::string arg0 = path.filename().string();
  char* argv[] = {arg0.data(), nullptr};
  ::execv(path.c_str(), argv);
}

namespace {

// The lock's descriptor number, told to the next program of the chain: the process that took
// the lock sets it, so a start that finds none inherited no lock.
constexpr const char* kLockDescriptorVariable = "DORVI_RUN_LOCK_FD";

// A descriptor of the lock file that holds the lock for this process: taking the lock again on
// the same open file succeeds at once (another holder makes it fail), and the lock was taken by
// this process.
bool HoldsLockThrough(int fd, const struct stat& lock) {
  struct stat st{};
  return ::fstat(fd, &st) == 0 && SameFile(st, lock) && ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
         MarkedForThisProcess(fd);
}

}  // namespace

bool HoldsRunLock(const fs::path& programDir) {
  const char* told = std::getenv(kLockDescriptorVariable);
  if (told == nullptr || *told == '\0') return false;  // nothing inherited: a fresh start
  struct stat lock{};
  if (::stat((programDir / kLockFile).c_str(), &lock) != 0) return false;
  char* end = nullptr;
  const long toldFd = std::strtol(told, &end, 10);
  if (*end == '\0' && toldFd >= 0 && toldFd <= INT_MAX && HoldsLockThrough(static_cast<int>(toldFd), lock)) {
    return true;
  }
  // The number names another file (a lock taken for another program directory in this
  // process): look through every descriptor.
  DIR* fds = ::opendir("/proc/self/fd");
  if (!fds) return false;
  bool holds = false;
  while (struct dirent* entry = ::readdir(fds)) {
    if (entry->d_name[0] < '0' || entry->d_name[0] > '9') continue;
    int fd = std::atoi(entry->d_name);
    if (fd == ::dirfd(fds)) continue;
    if (HoldsLockThrough(fd, lock)) {
      holds = true;
      break;
    }
  }
  ::closedir(fds);
  return holds;
}

bool TakeRunLock(const fs::path& programDir) {
  if (HoldsRunLock(programDir)) return true;
  // Deliberately not close-on-exec: the lock goes with the chain to the next program.
  int fd = ::open((programDir / kLockFile).c_str(), O_RDWR | O_CREAT, 0666);
  if (fd < 0) RaiseErrno(errno);
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    ::close(fd);
    return false;
  }
  const std::string mark = ProcessMark();
  // The mark first, then the length: cutting the file to nothing would free its block only for
  // the mark to take one again, a journal round trip at every fresh start.
  if (::pwrite(fd, mark.data(), mark.size(), 0) != static_cast<ssize_t>(mark.size()) ||
      ::ftruncate(fd, static_cast<off_t>(mark.size())) != 0) {
    const int err = errno;
    ::close(fd);
    RaiseErrno(err);
  }
  ::setenv(kLockDescriptorVariable, std::to_string(fd).c_str(), 1);
  return true;  // the descriptor stays open for the life of the run
}

}  // namespace dos
