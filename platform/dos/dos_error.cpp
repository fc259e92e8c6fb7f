/*
 * Turns failures into a single exception type, DosError, that carries a number and its message.
 * Code that already knows the number calls Raise, while code that has only a host errno calls
 * RaiseErrno, which maps it first and then takes the same route. ENOSPC, for example, becomes 61
 * and is thrown with the text "Disk full". Nothing here keeps state.
 */
#include "platform/dos/dos_error.h"

#include <cerrno>

namespace dos {

std::string ErrorText(int number) {
  switch (number) {
    case 3: return "Return without GoSub";
    case 5: return "Illegal function call";
    case 6: return "Overflow";
    case 7: return "Out of memory";
    case 9: return "Subscript out of range";
    case 11: return "Division by zero";
    case 13: return "Type mismatch";
    case 24: return "Device timeout";
    case 25: return "Device fault";
    case 27: return "Out of paper";
    case 52: return "Bad file name or number";
    case 53: return "File not found";
    case 54: return "Bad file mode";
    case 55: return "File already open";
    case 57: return "Device I/O error";
    case 58: return "File already exists";
    case 61: return "Disk full";
    case 62: return "Input past end of file";
    case 63: return "Bad record number";
    case 64: return "Bad file name";
    case 67: return "Too many files";
    case 68: return "Device unavailable";
    case 70: return "Permission denied";
    case 71: return "Disk not ready";
    case 74: return "Can't rename with different drive";
    case 75: return "Path/File access error";
    case 76: return "Path not found";
    // A number outside the table still gets a text, so building a DosError from a number needs no
    // range check.
    default: return "Unprintable error";
  }
}

DosError::DosError(int number) : DosError(number, ErrorText(number)) {}

DosError::DosError(int number, const std::string& text) : std::runtime_error(text), number_(number) {}

void Raise(int number) { throw DosError(number); }

int ErrorNumberForErrno(int hostErrno) {
  switch (hostErrno) {
    // A missing directory inside a path also reports ENOENT, so it arrives here as 53; HostPath
    // raises 76 itself when it finds one.
    case ENOENT: return kFileNotFound;
    case ENOTDIR: return kPathNotFound;
    case ELOOP: return kPathNotFound;
    case EACCES:
    case EPERM:
    case EROFS: return kPermissionDenied;
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return kDiskFull;
    case EEXIST:
    case ENOTEMPTY: return kFileAlreadyExists;
    case EMFILE:
    case ENFILE: return kTooManyFiles;
    case EIO: return kDeviceIoError;
    case ENXIO:
    case ENODEV:
    case ENOMEDIUM: return kDiskNotReady;
    case EXDEV: return kRenameAcrossDisks;
    case ENAMETOOLONG:
    case EILSEQ: return kBadFileName;
    case ETIMEDOUT: return kDeviceTimeout;
    default: return kPathFileAccessError;  // EISDIR, EBUSY, ETXTBSY and the rest
  }
}

// Takes errno as an argument so that a caller can save it before cleanup: TakeRunLock copies it
// before close, which may overwrite it.
void RaiseErrno(int hostErrno) { Raise(ErrorNumberForErrno(hostErrno)); }

}  // namespace dos
