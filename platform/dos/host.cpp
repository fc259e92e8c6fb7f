#include "platform/dos/host.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace dos {

int Host::Open(const std::filesystem::path& path, int flags, mode_t mode) { return ::open(path.c_str(), flags, mode); }
int Host::MakeTemporary(std::string& pathTemplate) { return ::mkostemp(pathTemplate.data(), O_CLOEXEC); }
ssize_t Host::Read(int fd, void* buffer, std::size_t count) { return ::read(fd, buffer, count); }
ssize_t Host::PRead(int fd, void* buffer, std::size_t count, off_t at) { return ::pread(fd, buffer, count, at); }
ssize_t Host::Write(int fd, const void* buffer, std::size_t count) { return ::write(fd, buffer, count); }
ssize_t Host::PWrite(int fd, const void* buffer, std::size_t count, off_t at) { return ::pwrite(fd, buffer, count, at); }
int Host::Fsync(int fd) { return ::fsync(fd); }
int Host::Fchmod(int fd, mode_t mode) { return ::fchmod(fd, mode); }
int Host::Fstat(int fd, struct stat* st) { return ::fstat(fd, st); }
int Host::Close(int fd) { return ::close(fd); }
int Host::Rename(const std::filesystem::path& from, const std::filesystem::path& to) {
  return ::rename(from.c_str(), to.c_str());
}
int Host::Unlink(const std::filesystem::path& path) { return ::unlink(path.c_str()); }
int Host::MkDir(const std::filesystem::path& path, mode_t mode) { return ::mkdir(path.c_str(), mode); }

int Host::SyncDirectory(const std::filesystem::path& dir) {
  const int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return -1;
  const int synced = ::fsync(fd);
  const int err = errno;
  ::close(fd);
  errno = err;
  return synced;
}

bool Host::IsMountPoint(const std::filesystem::path& dir) {
  struct stat self{}, parent{};
  if (::stat(dir.c_str(), &self) != 0 || ::stat((dir / "..").c_str(), &parent) != 0) return false;
  return self.st_dev != parent.st_dev || self.st_ino == parent.st_ino;
}

Host& RealHost() {
  static Host host;
  return host;
}

}  // namespace dos
