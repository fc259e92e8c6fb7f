// Whole files written under temporary names, durable before anyone renames them into place.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "platform/dos/dos_error.h"
#include "platform/dos/dos_internal.h"

namespace fs = std::filesystem;

namespace dos::detail {

namespace {

// Writes all of bytes; false with errno set (a short write that makes no progress is a full disk).
bool WriteAll(Host& host, int fd, const char* bytes, std::size_t count) {
  std::size_t done = 0;
  while (done < count) {
    const ssize_t put = host.Write(fd, bytes + done, count - done);
    if (put < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (put == 0) {
      errno = ENOSPC;
      return false;
    }
    done += static_cast<std::size_t>(put);
  }
  return true;
}

// Gives the new file its mode. A file system that keeps no Unix modes (FAT on a USB stick, a
// FUSE mount) refuses the call (EPERM, ENOSYS, EOPNOTSUPP) though the file is written as well:
// the mount's own modes then stand.
bool SetMode(Host& host, int fd, mode_t mode) {
  if (host.Fchmod(fd, mode) == 0) return true;
  return errno == EPERM || errno == ENOSYS || errno == EOPNOTSUPP;
}

// A new temporary of dir; its descriptor, and its path in pathOut.
int NewTemporary(Host& host, const fs::path& dir, std::string_view prefix, std::string& pathOut) {
  pathOut = (dir / (std::string(prefix) + "XXXXXX")).string();
  const int fd = host.MakeTemporary(pathOut);
  if (fd < 0) RaiseErrno(errno);
  return fd;
}

// Syncs (unless it is empty: no data to lose) and closes the temporary; on any failure removes
// it and raises.
void Finish(Host& host, int fd, const std::string& path, bool ok, bool sync = true) {
  int err = errno;
  if (ok && sync && host.Fsync(fd) != 0) {
    ok = false;
    err = errno;
  }
  if (host.Close(fd) != 0 && ok) {
    ok = false;
    err = errno;
  }
  if (!ok) {
    host.Unlink(path);
    RaiseErrno(err);
  }
}

}  // namespace

fs::path CopyToTemporary(Host& host, const fs::path& from, const fs::path& dir, std::string_view prefix) {
  const int in = host.Open(from, O_RDONLY | O_CLOEXEC, 0);
  if (in < 0) RaiseErrno(errno);
  struct stat st{};
  if (host.Fstat(in, &st) != 0) {
    const int err = errno;
    host.Close(in);
    RaiseErrno(err);
  }
  std::string path;
  int out = -1;
  try {
    out = NewTemporary(host, dir, prefix, path);
  } catch (...) {
    host.Close(in);
    throw;
  }
  bool ok = true;
  char buf[65536];
  while (ok) {
    const ssize_t got = host.Read(in, buf, sizeof buf);
    if (got < 0) {
      if (errno == EINTR) continue;
      ok = false;
      break;
    }
    if (got == 0) break;
    ok = WriteAll(host, out, buf, static_cast<std::size_t>(got));
  }
  if (ok && !SetMode(host, out, st.st_mode & 0777)) ok = false;
  const int err = errno;
  host.Close(in);
  errno = err;
  Finish(host, out, path, ok);
  return path;
}

void WriteNewFile(Host& host, const fs::path& path, std::string_view bytes) {
  const int fd = host.Open(path, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) RaiseErrno(errno);
  Finish(host, fd, path.string(), WriteAll(host, fd, bytes.data(), bytes.size()));
}

fs::path WriteTemporary(Host& host, std::string_view bytes, const fs::path& dir, std::string_view prefix) {
  std::string path;
  const int out = NewTemporary(host, dir, prefix, path);
  // Made as a file opened for the record files would be: rw for all, less the umask.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  bool ok = SetMode(host, out, 0666 & ~mask);
  ok = ok && WriteAll(host, out, bytes.data(), bytes.size());
  Finish(host, out, path, ok, !bytes.empty());
  return path;
}

}  // namespace dos::detail
