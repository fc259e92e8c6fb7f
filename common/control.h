#pragma once
// The control record "codata32.reg" and the hand-over between the main program and the
// sub-programs: the values every program takes from it (DataPath, PayrollDate,
// DisplayDirectory), the main program's PostMenuChoice and the initialisation mark; the
// sub-programs' AcceptHandOver and ReturnToMain are in screens/hand_over.h. The control file is opened around every access and never kept open.

#include <cstdint>
#include <string>
#include <string_view>

#include "common/records.h"

namespace dos { class Dos; }

namespace common {

// The pair (menuChoice, startFlag) values of the hand-over.
inline constexpr std::int16_t kHandedBack = -1;   // menuChoice: a sub-program has just handed back
inline constexpr std::int16_t kHandedOver = -2;   // startFlag: the main program has just started a sub-program

// The DOS name of the main program, which every sub-program starts again.
inline constexpr std::string_view kMainProgram = "dorvi32.exe";

// ---- the values of each program ----

// The data drive: ControlRecord.dataDrive upper-cased, trailing blanks removed.
std::string DataDrive(const ControlRecord& control);
// The data directory: ControlRecord.dataDirectory upper-cased, trailing blanks removed.
std::string DataDirectory(const ControlRecord& control);
// DataDrive followed by DataDirectory ("C:" and "\PAY\" give "C:\PAY\"). Zero bytes stay, so
// an empty control record gives a path that every file operation refuses (error 64).
std::string DataPath(const ControlRecord& control);
// The system date's text "mm-dd-yyyy" as dd/mm/yyyy, by character positions.
std::string PayrollDate(std::string_view systemDateText);
// The data directory as messages show it: "\PAY\" gives "\PAY", "\" gives "\", anything else
// keeps the previous value.
std::string DisplayDirectory(std::string_view dataDirectory, std::string_view previous = {});

// ---- the control file ----

// Record 1 of "codata32.reg" (126 zero bytes when the file is missing or empty).
ControlRecord ReadControlRecord(dos::Dos& dos);
// Writes the whole record as record 1.
void WriteControlRecord(dos::Dos& dos, const ControlRecord& control);

// ---- the hand-over ----

// The main program: writes the code and the start flag -2 into its copy of the control record
// and writes the copy as record 1, without reading the record again.
void PostMenuChoice(dos::Dos& dos, ControlRecord& mainCopy, int code);

// What a sub-program takes from an accepted hand-over.
struct HandOver {
  std::int16_t commandCode = 0;  // ControlRecord.menuChoice as read
  std::string dataDrive;
  std::string dataDirectory;
  std::string dataPath;          // DataPath
  std::string payrollDate;       // PayrollDate, dd/mm/yyyy
  std::string displayDirectory;  // DisplayDirectory
};

// ---- the initialisation test ----

// True when a record's first two characters are "01": the mark that a file was initialised.
bool IsInitialisedRecord(std::string_view record);

}  // namespace common
