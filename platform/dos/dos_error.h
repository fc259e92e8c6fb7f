#pragma once
// A failure of the DOS layer: a numbered error with its DOS text. The system's error
// handlers catch it and test the number; one that no handler traps ends the program.

#include <stdexcept>
#include <string>

namespace dos {

// The DOS numbers the system tests.
enum ErrorNumber : int {
  kOverflow = 6,
  kBadFileNumber = 52,
  kFileNotFound = 53,
  kBadFileMode = 54,
  kFileAlreadyOpen = 55,
  kDeviceIoError = 57,
  kFileAlreadyExists = 58,
  kDiskFull = 61,
  kInputPastEnd = 62,
  kBadRecordNumber = 63,
  kBadFileName = 64,
  kTooManyFiles = 67,
  kDeviceUnavailable = 68,
  kPermissionDenied = 70,
  kDiskNotReady = 71,
  kRenameAcrossDisks = 74,
  kPathFileAccessError = 75,
  kPathNotFound = 76,
  kDeviceTimeout = 24,
  kDeviceFault = 25,
  kOutOfPaper = 27,
  kIllegalFunctionCall = 5,
  kDivisionByZero = 11,
};

// The DOS text of an error number ("Overflow", "Bad record number", ...).
std::string ErrorText(int number);

class DosError : public std::runtime_error {
 public:
  explicit DosError(int number);
  DosError(int number, const std::string& text);
  int Number() const { return number_; }

 private:
  int number_;
};

[[noreturn]] void Raise(int number);

// The one mapping of a host failure (errno) to its DOS number.
int ErrorNumberForErrno(int hostErrno);
[[noreturn]] void RaiseErrno(int hostErrno);

}  // namespace dos
