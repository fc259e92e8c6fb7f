#pragma once
// The host's file calls that the DOS layer makes, behind one narrow seam. The real host is the
// default; the tests put in one that fails a chosen call or stops at it as a power loss would.
// Every call answers as its POSIX namesake: -1 with errno set on failure.

#include <sys/stat.h>
#include <sys/types.h>

#include <cstddef>
#include <filesystem>
#include <string>

namespace dos {

class Host {
 public:
  virtual ~Host() = default;
  virtual int Open(const std::filesystem::path& path, int flags, mode_t mode);
  // mkostemp: pathTemplate ends in "XXXXXX", which the call replaces; opened O_CLOEXEC.
  virtual int MakeTemporary(std::string& pathTemplate);
  virtual ssize_t Read(int fd, void* buffer, std::size_t count);
  virtual ssize_t PRead(int fd, void* buffer, std::size_t count, off_t at);
  virtual ssize_t Write(int fd, const void* buffer, std::size_t count);
  virtual ssize_t PWrite(int fd, const void* buffer, std::size_t count, off_t at);
  virtual int Fsync(int fd);
  virtual int Fchmod(int fd, mode_t mode);
  virtual int Fstat(int fd, struct stat* st);
  virtual int Close(int fd);
  virtual int Rename(const std::filesystem::path& from, const std::filesystem::path& to);
  virtual int Unlink(const std::filesystem::path& path);
  virtual int MkDir(const std::filesystem::path& path, mode_t mode);
  // fsync of a directory, so that names created, renamed or removed in it last.
  virtual int SyncDirectory(const std::filesystem::path& dir);
  // True when dir is the root of a mounted file system (a USB stick's); false when it is a
  // plain folder of its parent's, as an empty mount point is once the stick is pulled.
  virtual bool IsMountPoint(const std::filesystem::path& dir);
};

// The real host (the calls themselves).
Host& RealHost();

}  // namespace dos
