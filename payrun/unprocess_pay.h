#pragma once
// Un-Process Pay (command code 8), and the undo set that processing makes before it changes
// anything: every data file of the data directory (the files without an extension) copied to
// the same name with the extension ".sav". A set is valid when record 1 of paypdata.sav begins
// with the key "01".

#include <string>
#include <string_view>

namespace dos { class Dos; }
namespace forms { class Engine; }

namespace payrun {

class PayRun;

// The outcome of copying a whole set of files: ok, or the reason of the first failure.
struct CopyOutcome {
  bool ok = true;
  std::string reason;  // the DOS error's text (or what was short) when !ok
};

// ProcessBackup: copies every file without an extension in dataPath to <name>.sav. Each file is
// copied to a temporary name first; only when every copy is complete are they renamed into
// place (paypdata.sav, the set's mark of validity, last). When a copy fails, the temporary files
// are removed and the previous set is left as it was; a failure while renaming leaves a set
// without paypdata.sav, which no longer counts as valid.
CopyOutcome MakeProcessBackup(dos::Dos& dos, std::string_view dataPath);

// Copies every <name>.sav of dataPath back over <name> (through temporary names, as above) and
// deletes the .sav files only when every file was copied back. On failure the set is kept.
CopyOutcome RestoreProcessBackup(dos::Dos& dos, std::string_view dataPath);

// The data drive as messages show it ("C:"), taken from the front of the DataPath.
std::string DataDriveOf(std::string_view dataPath);

// Un-Process Pay: checks the undo set, asks for confirmation and copies the set back.
void UnProcessPay(PayRun& run, forms::Engine& forms);

}  // namespace payrun
