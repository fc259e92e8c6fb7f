#pragma once
// The lines of the employee selection lists and how a picked line names a record. The
// record screens' Select list, the pay run's SelectEE and the reports' SelEEprn all show
// the same employee lines and read the number back from the first two characters.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/records.h"

namespace dos { class Dos; }

namespace screens {

// "07.  J. A. Surname   ": the number as two digits, ".  ", the first character of the
// first name, ". ", the first character of the middle name, ". " and the first 10
// characters of the surname as stored (filling blanks included).
std::string EmployeeListLine(int number, const common::EmployeeRecord& employee);

// The lines of the used employees 1 to 99 of the open eefile, in number order. Reads
// through a record buffer and a counter of its own: nothing of the record shown changes.
std::vector<std::string> UsedEmployeeLines(dos::Dos& dos, int eefileNumber);

// The record number a record screen's list line names: a first character "0" takes the
// value of the second, other texts the value of their first two characters, an empty
// text (no line selected) gives 1; made whole by rounding to the nearest.
std::int16_t ListedRecordNumber(std::string_view lineText);

}  // namespace screens
