#pragma once
// The DOS layer: one object per run of a program, over one program directory.
// Record files by file number, DOS paths, file operations, the system date and chaining.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dos/dos_error.h"
#include "platform/dos/host.h"
#include "platform/dos/program.h"

namespace dos {

// A calendar date (no time).
struct Date {
  int year = 0;
  int month = 0;
  int day = 0;
  friend bool operator==(const Date&, const Date&) = default;
};

// Where the host's "today" comes from; tests fix it.
struct HostClock {
  std::optional<Date> fixedToday;  // empty: the host's real date
  Date Today() const;
};

// True when y/m/d is a real calendar date (Gregorian; years 1 to 9999).
bool IsValidDate(int year, int month, int day);

// The day number of a dd/mm/yyyy text (DOS's DateValue), or nothing when the text is no date.
std::optional<long> DayNumber(std::string_view ddmmyyyy);

// One open record file (fixed-length records numbered from 1, no header).
class RecordFile {
 public:
  // Creates a missing file.
  RecordFile(const std::filesystem::path& hostPath, int recordLength, Host& host = RealHost());
  ~RecordFile();
  RecordFile(const RecordFile&) = delete;
  RecordFile& operator=(const RecordFile&) = delete;

  int RecordLength() const { return length_; }
  // Record n (from 1); bytes past the end read as zero bytes. n <= 0: error 63.
  std::string Read(long n) const;
  // Writes all bytes of record n (shorter data is filled with zero bytes, longer is cut).
  void Write(long n, std::string_view bytes);
  std::uintmax_t Size() const;
  // fsync; false with errno set when the host refuses.
  bool Sync() const;
  const std::filesystem::path& HostPath() const { return path_; }

 private:
  Host* host_;
  std::filesystem::path path_;
  int fd_ = -1;
  int length_ = 0;
};

class Dos {
 public:
  struct Options {
    std::filesystem::path programDir;  // the current directory of the running system
    HostClock clock;
    // Told after each fsync that makes a write durable: a file written under a temporary
    // name (before it is renamed into place), a committed file, and a directory after a name
    // in it changed. Tests watch the order.
    std::function<void(const std::filesystem::path& synced)> onSync = {};
    // A real run's chain: called once every file is closed, it replaces the process with the
    // named program (execv) and returns only when that fails. Left empty (the in-process test
    // harness), Chain throws ChainRequest, which ends the program for the harness.
    std::function<void(std::string_view executableName)> chainInPlace = {};
    // The host's file calls (tests put in one that fails or stops at a chosen call); it
    // outlives the layer. Null: the real host.
    Host* host = nullptr;
  };
  explicit Dos(Options options);
  ~Dos();
  Dos(const Dos&) = delete;
  Dos& operator=(const Dos&) = delete;

  const std::filesystem::path& ProgramDir() const { return options_.programDir; }
  const HostClock& Clock() const { return options_.clock; }
  Host& HostCalls() const { return *host_; }

  // ---- paths ----
  // A DOS path ("C:\PAY\eefile", "codata32.reg", "A:EFTDATA.DAT") to the host path: the
  // drive to drives/x of the program directory, "\" to "/", every existing name matched
  // without regard to case, ".." clamped at the drive's root; a relative path is relative
  // to the program directory. Errors: 64 bad name (NUL, "/", control characters, empty),
  // 71 drive folder missing, 76 directory missing (only when mustExistDir).
  std::filesystem::path HostPath(std::string_view dosPath, bool mustExistDir = true) const;

  // ---- record files by file number ----
  int FreeFile() const;                                        // next free file number
  void Open(int fileNumber, std::string_view dosPath, int recordLength);  // 55 if in use
  int Open(std::string_view dosPath, int recordLength);        // takes FreeFile()
  RecordFile& File(int fileNumber);                            // 52 if not open
  std::string Get(int fileNumber, long recordNumber);          // read record
  void Put(int fileNumber, long recordNumber, std::string_view bytes);  // write record
  void Close(int fileNumber);
  // Makes what was written to an open file survive a power loss (fsync of the file and of
  // its directory). Errors as the host reports them.
  void Commit(int fileNumber);
  void CloseAll();

  // ---- file operations (done natively; never through a shell) ----
  bool Exists(std::string_view dosPath) const;
  void Kill(std::string_view dosPathOrPattern);   // delete a file or every match of a pattern; 53 when none
  void Name(std::string_view from, std::string_view to);  // rename; 53 missing, 58 target exists
  std::uintmax_t FileLen(std::string_view dosPath) const;  // 53 when missing
  void MkDir(std::string_view dosPath);           // 75 when it exists
  // The write test of a place ("A:", "B:\BACKUP\", "C:\PAY\"): a probe file made there
  // exclusively under a name no user file holds, then removed; nothing else is touched.
  // Errors as making a file there gives them (71, 76, 70, 61, ...).
  void WriteTest(std::string_view dosDirectory);
  // Names (as stored) of the files of a directory that match a DOS pattern ("*.*", "*.",
  // "*.sav", "EEFILE"), sorted by upper-cased name.
  std::vector<std::string> ListFiles(std::string_view dosDirectory, std::string_view pattern) const;
  // Copy one file, or every match of a pattern, to a directory or to a file name.
  // A copy of a file onto itself is refused with error 75. Returns the count of files copied.
  int Copy(std::string_view fromPathOrPattern, std::string_view to);

  // ---- the system date ----
  std::string DateText() const;                 // "mm-dd-yyyy": the layer's date, else the host's
  void SetDate(std::string_view mmddyyyy);       // "mm/dd/yyyy" or "mm-dd-yyyy"; invalid: error 5
  void RestoreTrueDate();                       // removes the layer's date
  Date Today() const;

  // ---- ending the program ----
  // Closes all files and starts the program in place of this one (Options::chainInPlace);
  // without that, or when it fails, throws ChainRequest.
  [[noreturn]] void Chain(std::string_view executableName);
  [[noreturn]] void End();                                   // closes all files, throws EndRequest

 private:
  Options options_;
  Host* host_;
  std::map<int, std::unique_ptr<RecordFile>> files_;
};

// ---- the real process side of chaining (used by a program's main) ----
// The host path of an executable of the program directory, by DOS name; never a $PATH search.
std::filesystem::path ExecutablePath(const std::filesystem::path& programDir, std::string_view name);
// Replaces this process with the named program (execv). Returns only on failure (errno set).
void ExecProgram(const std::filesystem::path& programDir, std::string_view name);
// The DOS window: runs the user's shell ($SHELL; /bin/sh when it is not set or cannot be
// started) in the directory and waits until it ends. It inherits only descriptors 0, 1 and 2;
// Ctrl+C meanwhile reaches the shell, not the system. Returns the shell's exit status, -1 when
// it did not exit normally or its status cannot be learnt; when neither shell can be started,
// raises the error of the last.
inline constexpr const char* kFallbackShell = "/bin/sh";
int RunUserShell(const std::filesystem::path& directory);

// The one-run-at-a-time lock: a fresh start of the main program takes dorvi.lck of the
// program directory; the descriptor survives execv, so the lock is kept across the chain.
// Returns false when another run holds it.
bool TakeRunLock(const std::filesystem::path& programDir);
// True when this process already holds the lock (inherited across execv). A child process that
// inherited the descriptor (the DOS window's shell, a program started from it) does not.
bool HoldsRunLock(const std::filesystem::path& programDir);

}  // namespace dos
