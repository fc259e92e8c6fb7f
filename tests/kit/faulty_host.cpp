#include "tests/kit/faulty_host.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <iterator>
#include <system_error>

namespace fs = std::filesystem;

namespace kit {

namespace {

std::string Contents(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

void FaultyHost::FailAt(int n, int err) {
  fault_ = Fault::kFail;
  faultAt_ = calls_ + n;
  faultErrno_ = err;
}

void FaultyHost::CrashAt(int n) {
  fault_ = Fault::kCrash;
  faultAt_ = calls_ + n;
}

void FaultyHost::Disarm() {
  fault_ = Fault::kNone;
  failWhere_.clear();
}

void FaultyHost::FailWhere(std::string part, int err) {
  failWhere_ = std::move(part);
  failWhereErrno_ = err;
}

void FaultyHost::ResetCount() {
  calls_ = 0;
  trace_.clear();
}

void FaultyHost::LoseSyncs(bool files, bool directories) {
  loseFileSyncs_ = files;
  loseDirectorySyncs_ = directories;
}

bool FaultyHost::Go(const std::string& what) {
  if (crashed_) {
    errno = EIO;
    return false;
  }
  ++calls_;
  trace_.push_back(what);
  if (!failWhere_.empty() && what.find(failWhere_) != std::string::npos) {
    errno = failWhereErrno_;
    return false;
  }
  if (fault_ != Fault::kNone && calls_ == faultAt_) {
    if (fault_ == Fault::kCrash) {
      crashed_ = true;
      fault_ = Fault::kNone;
      throw HostCrash{};
    }
    fault_ = Fault::kNone;
    errno = faultErrno_;
    return false;
  }
  return true;
}

void FaultyHost::Created(const fs::path& path) {
  newNames_.insert(path);
  durable_[path] = "";
}

void FaultyHost::BeforeWrite(int fd) {
  auto it = open_.find(fd);
  if (it == open_.end()) return;
  if (!durable_.count(it->second)) durable_[it->second] = Contents(it->second);
}

int FaultyHost::Open(const fs::path& path, int flags, mode_t mode) {
  const bool changes = (flags & (O_WRONLY | O_RDWR | O_CREAT | O_TRUNC)) != 0;
  if (changes && !Go("open " + path.filename().string())) return -1;
  std::error_code ec;
  const bool existed = fs::exists(fs::symlink_status(path, ec));
  const int fd = dos::Host::Open(path, flags, mode);
  if (fd >= 0) {
    open_[fd] = path;
    if (!existed && (flags & O_CREAT)) Created(path);
  }
  return fd;
}

int FaultyHost::MakeTemporary(std::string& pathTemplate) {
  if (!Go("mktemp " + fs::path(pathTemplate).filename().string())) return -1;
  const int fd = dos::Host::MakeTemporary(pathTemplate);
  if (fd >= 0) {
    open_[fd] = pathTemplate;
    Created(pathTemplate);
  }
  return fd;
}

ssize_t FaultyHost::Write(int fd, const void* buffer, std::size_t count) {
  if (!Go("write " + open_[fd].filename().string())) return -1;
  BeforeWrite(fd);
  return dos::Host::Write(fd, buffer, count);
}

ssize_t FaultyHost::PWrite(int fd, const void* buffer, std::size_t count, off_t at) {
  if (!Go("pwrite " + open_[fd].filename().string())) return -1;
  BeforeWrite(fd);
  return dos::Host::PWrite(fd, buffer, count, at);
}

int FaultyHost::Fsync(int fd) {
  if (!Go("fsync " + open_[fd].filename().string())) return -1;
  if (loseFileSyncs_) return 0;
  const int r = dos::Host::Fsync(fd);
  if (r == 0) durable_.erase(open_[fd]);
  return r;
}

int FaultyHost::Fchmod(int fd, mode_t mode) {
  if (!Go("fchmod " + open_[fd].filename().string())) return -1;
  return dos::Host::Fchmod(fd, mode);
}

int FaultyHost::Close(int fd) {
  open_.erase(fd);
  return dos::Host::Close(fd);
}

int FaultyHost::Rename(const fs::path& from, const fs::path& to) {
  if (!Go("rename " + from.filename().string() + " " + to.filename().string())) return -1;
  std::error_code ec;
  UnsyncedRename undo{from, to, fs::is_regular_file(to, ec), {}};
  if (undo.replaced) undo.replacedBytes = durable_.count(to) ? durable_.at(to) : Contents(to);
  const int r = dos::Host::Rename(from, to);
  if (r != 0) return r;
  renames_.push_back(undo);
  durable_.erase(to);
  if (auto it = durable_.find(from); it != durable_.end()) {
    durable_[to] = it->second;
    durable_.erase(it);
  }
  newNames_.erase(from);
  for (auto& [fd, path] : open_)
    if (path == from) path = to;
  return 0;
}

int FaultyHost::Unlink(const fs::path& path) {
  if (!Go("unlink " + path.filename().string())) return -1;
  const int r = dos::Host::Unlink(path);
  if (r == 0) {
    durable_.erase(path);
    newNames_.erase(path);
  }
  return r;
}

int FaultyHost::MkDir(const fs::path& path, mode_t mode) {
  if (!Go("mkdir " + path.filename().string())) return -1;
  return dos::Host::MkDir(path, mode);
}

int FaultyHost::SyncDirectory(const fs::path& dir) {
  if (!Go("syncdir " + dir.filename().string())) return -1;
  if (loseDirectorySyncs_) return 0;
  const int r = dos::Host::SyncDirectory(dir);
  if (r == 0) {
    const fs::path d = dir.empty() ? fs::path(".") : dir;
    std::erase_if(renames_, [&](const UnsyncedRename& u) {
      std::error_code ec;
      return fs::equivalent(u.to.parent_path(), d, ec);
    });
    for (auto it = newNames_.begin(); it != newNames_.end();) {
      std::error_code ec;
      if (fs::equivalent(it->parent_path(), d, ec)) {
        it = newNames_.erase(it);
      } else {
        ++it;
      }
    }
  }
  return r;
}

void FaultyHost::Mounted(const fs::path& dir, bool mounted) { mounts_[fs::weakly_canonical(dir)] = mounted; }

bool FaultyHost::IsMountPoint(const fs::path& dir) {
  std::error_code ec;
  const auto it = mounts_.find(fs::weakly_canonical(dir, ec));
  return it != mounts_.end() ? it->second : dos::Host::IsMountPoint(dir);
}

void FaultyHost::Settle() {
  renames_.clear();
  durable_.clear();
  newNames_.clear();
  crashed_ = false;
  fault_ = Fault::kNone;
  ResetCount();
}

void FaultyHost::Reboot() {
  if (loseRenames_) {
    for (auto it = renames_.rbegin(); it != renames_.rend(); ++it) {
      std::error_code ec;
      if (!fs::exists(it->to, ec)) continue;
      fs::rename(it->to, it->from, ec);
      if (auto d = durable_.find(it->to); d != durable_.end()) {
        durable_[it->from] = d->second;
        durable_.erase(d);
      }
      if (it->replaced) {
        std::ofstream out(it->to, std::ios::binary | std::ios::trunc);
        out << it->replacedBytes;
      }
    }
  }
  renames_.clear();
  for (const auto& [path, contents] : durable_) {
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) continue;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << contents;
  }
  for (const fs::path& path : newNames_) {
    std::error_code ec;
    fs::remove(path, ec);
  }
  durable_.clear();
  newNames_.clear();
  open_.clear();
  crashed_ = false;
  fault_ = Fault::kNone;
  ResetCount();
}

}  // namespace kit
