#pragma once
// Produce EFT File (command code 6): the period's net pays of the chosen pay group written as a
// direct entry bank file "EFTDATA.DAT" in the data directory (a descriptive record, one detail
// record per payment and a file total record, 120 characters and CR LF each), then copied to
// the disk for the bank.

#include <string>
#include <string_view>

namespace forms { class Engine; }

namespace payrun {

class PayRun;

inline constexpr int kEftRecordLength = 122;  // 120 characters, CR, LF
inline constexpr std::string_view kEftFileName = "EFTDATA.DAT";

// Writes EFTDATA.DAT for run.selection's group and copies it to the drive the user picks.
void ProduceEftFile(PayRun& run, forms::Engine& forms);

// The 10-digit amount of a whole number of cents given as a text: "-" removed from the first
// ten characters, blanks trimmed, "0"s in front; "0000000000" when more than ten remain.
std::string FormatEftAmount(std::string_view text);

// An account number as the bank file holds it: "-", blanks and NULs removed, right-justified
// in 9 characters.
std::string CleanAccountNumber(std::string_view stored);

// True when a typed name is a plain file name the copy may write: no drive, no directory, no
// "..", no wildcard, no control character, not blanks alone.
bool IsPlainFileName(std::string_view name);

}  // namespace payrun
