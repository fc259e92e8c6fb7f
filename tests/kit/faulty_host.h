#pragma once
// A host for the DOS layer that fails a chosen call or "crashes" at it, as a full disk, a
// refused write or a power loss would: the tests' way to every step of a change of files.
//
// Counted are the calls that change something (opens for writing, temporaries, writes, syncs,
// renames, removals, new directories, directory syncs); reads are not. A crash at call n does
// not make that call: it throws HostCrash, and every counted call after it fails (EIO), so
// nothing the unwinding does reaches the disk. Reboot then drops what was not durable, as a
// power loss does: a file's contents go back to what its last fsync made durable (a new file:
// empty), and a name made since its directory's last sync is gone. Renames and removals stay
// as done, or (LoseRenames) the renames since their directory's last sync are undone while
// removals stay: the two orders a disk may keep them in. LoseSyncs makes the syncs do nothing,
// as a build without them would: a test that then still passes proves nothing about them.

#include <exception>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/dos/host.h"

namespace kit {

struct HostCrash : std::exception {
  const char* what() const noexcept override { return "the host crashed at the chosen call"; }
};

class FaultyHost : public dos::Host {
 public:
  // The n-th counted call from now (1: the next) fails with err, or crashes.
  void FailAt(int n, int err);
  void CrashAt(int n);
  void Disarm();
  // Every counted call whose description (as the trace gives it: "rename a b", "mktemp
  // .dorvi-probe-XXXXXX") contains `part` fails with err, until Disarm.
  void FailWhere(std::string part, int err);
  // The counted calls since the last Reboot or ResetCount, and what they were.
  int Calls() const { return calls_; }
  const std::vector<std::string>& Trace() const { return trace_; }
  void ResetCount();
  bool Crashed() const { return crashed_; }
  // After a crash (or any time): what was not durable is lost; the host works again.
  void Reboot();
  // What stands on the disk now is durable (a test's own files, written beside the host).
  void Settle();
  void LoseSyncs(bool files, bool directories);
  void LoseRenames(bool lose) { loseRenames_ = lose; }
  // dir is (true) or is not (false) the root of a mounted disk, as a stick plugged in or pulled
  // leaves its mount point; directories never named answer as the host does.
  void Mounted(const std::filesystem::path& dir, bool mounted);

  int Open(const std::filesystem::path& path, int flags, mode_t mode) override;
  int MakeTemporary(std::string& pathTemplate) override;
  ssize_t Write(int fd, const void* buffer, std::size_t count) override;
  ssize_t PWrite(int fd, const void* buffer, std::size_t count, off_t at) override;
  int Fsync(int fd) override;
  int Fchmod(int fd, mode_t mode) override;
  int Close(int fd) override;
  int Rename(const std::filesystem::path& from, const std::filesystem::path& to) override;
  int Unlink(const std::filesystem::path& path) override;
  int MkDir(const std::filesystem::path& path, mode_t mode) override;
  int SyncDirectory(const std::filesystem::path& dir) override;
  bool IsMountPoint(const std::filesystem::path& dir) override;

 private:
  // Counts a call; false when it is to fail (errno set). Throws HostCrash at the crash point.
  bool Go(const std::string& what);
  void BeforeWrite(int fd);
  void Created(const std::filesystem::path& path);

  enum class Fault { kNone, kFail, kCrash };
  Fault fault_ = Fault::kNone;
  int faultAt_ = 0;
  int faultErrno_ = 0;
  std::string failWhere_;
  int failWhereErrno_ = 0;
  int calls_ = 0;
  bool crashed_ = false;
  bool loseFileSyncs_ = false;
  bool loseDirectorySyncs_ = false;
  bool loseRenames_ = false;
  struct UnsyncedRename {
    std::filesystem::path from, to;
    bool replaced = false;
    std::string replacedBytes;  // what the target durably held before
  };
  std::vector<UnsyncedRename> renames_;
  std::vector<std::string> trace_;
  std::map<int, std::filesystem::path> open_;                 // descriptor -> path
  std::map<std::filesystem::path, std::string> durable_;      // path -> contents last made durable
  std::set<std::filesystem::path> newNames_;                  // made since their directory's sync
  std::map<std::filesystem::path, bool> mounts_;              // directory -> mounted
};

}  // namespace kit
