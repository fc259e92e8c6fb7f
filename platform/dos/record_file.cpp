#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <limits>

#include "platform/dos/dos.h"

namespace dos {

namespace {

// The byte offset of record n, or error 63 when there is no such record.
off_t RecordOffset(long n, int length) {
  if (n <= 0) Raise(kBadRecordNumber);
  const long long last = std::numeric_limits<off_t>::max() / length;
  if (n > last) Raise(kBadRecordNumber);
  return static_cast<off_t>(n - 1) * length;
}

}  // namespace

RecordFile::RecordFile(const std::filesystem::path& hostPath, int recordLength, Host& host)
    : host_(&host), path_(hostPath), length_(recordLength) {
  if (recordLength <= 0) Raise(kIllegalFunctionCall);
  // Opening never shortens a file: no O_TRUNC, ever.
  fd_ = host_->Open(hostPath, O_RDWR | O_CREAT | O_CLOEXEC, 0666);
  if (fd_ < 0 && (errno == EACCES || errno == EROFS)) {
    // A file on read-only media can still be read; a write then fails. A missing file there
    // cannot be made: that is the refusal, not "File not found".
    const int refused = errno;
    fd_ = host_->Open(hostPath, O_RDONLY | O_CLOEXEC, 0);
    if (fd_ < 0) errno = refused;
  }
  if (fd_ < 0) RaiseErrno(errno);
  struct stat st{};
  if (host_->Fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode)) {
    host_->Close(fd_);
    fd_ = -1;
    Raise(kPathFileAccessError);
  }
}

RecordFile::~RecordFile() {
  if (fd_ >= 0) host_->Close(fd_);
}

std::string RecordFile::Read(long n) const {
  off_t at = RecordOffset(n, length_);
  std::string bytes(static_cast<std::size_t>(length_), '\0');
  std::size_t done = 0;
  while (done < bytes.size()) {
    ssize_t got = host_->PRead(fd_, bytes.data() + done, bytes.size() - done, at + static_cast<off_t>(done));
    if (got < 0) {
      if (errno == EINTR) continue;
      RaiseErrno(errno);
    }
    if (got == 0) break;  // past the end: the rest stays zero bytes
    done += static_cast<std::size_t>(got);
  }
  return bytes;
}

void RecordFile::Write(long n, std::string_view data) {
  off_t at = RecordOffset(n, length_);
  std::string bytes(data.substr(0, std::min(data.size(), static_cast<std::size_t>(length_))));
  bytes.resize(static_cast<std::size_t>(length_), '\0');
  std::size_t done = 0;
  while (done < bytes.size()) {
    ssize_t put = host_->PWrite(fd_, bytes.data() + done, bytes.size() - done, at + static_cast<off_t>(done));
    if (put < 0) {
      if (errno == EINTR) continue;
      if (errno == EBADF) Raise(kPermissionDenied);  // opened read-only
      RaiseErrno(errno);
    }
    done += static_cast<std::size_t>(put);
  }
}

bool RecordFile::Sync() const { return host_->Fsync(fd_) == 0; }

std::uintmax_t RecordFile::Size() const {
  struct stat st{};
  if (host_->Fstat(fd_, &st) != 0) RaiseErrno(errno);
  return static_cast<std::uintmax_t>(st.st_size);
}

}  // namespace dos
