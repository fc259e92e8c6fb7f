#pragma once
// Un-Process Pay (command code 8), and the undo set that processing makes with its change:
// every data file of the data directory (the files without an extension) copied to
// the same name with the extension ".sav". A set is valid when record 1 of paypdata.sav begins
// with the key "01".

#include <string>
#include <string_view>

namespace dos {
class Dos;
class FileSet;
}  // namespace dos
namespace forms { class Engine; }

namespace payrun {

class PayRun;

// The outcome of copying a whole set of files: ok, or the reason of the first failure.
struct CopyOutcome {
  bool ok = true;
  std::string reason;  // the DOS error's text when !ok
};

// ProcessBackup: every file without an extension in dataPath copied to <name>.sav, as part of
// the set (which processing commits with its new records).
void StageProcessBackup(dos::Dos& dos, dos::FileSet& set, std::string_view dataPath);

// Copies every <name>.sav of dataPath back over <name> and removes the .sav files and the
// stamp of the pays processed, as one change. When the change cannot be made ready, nothing
// is changed and the reason is given; an error of the commit itself is raised (the start-up
// finishes a change whose commit point was passed).
CopyOutcome RestoreProcessBackup(dos::Dos& dos, std::string_view dataPath);

// The data drive as messages show it ("C:"), taken from the front of the DataPath.
std::string DataDriveOf(std::string_view dataPath);

// Un-Process Pay: checks the undo set, asks for confirmation and copies the set back.
void UnProcessPay(PayRun& run, forms::Engine& forms);

}  // namespace payrun
