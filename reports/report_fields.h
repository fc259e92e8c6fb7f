#pragma once
// The fields every report line is made of, side by side with no separators but the blanks
// the fields carry. The same routines serve every report of the program, so that all of
// them keep one column rule.

#include <cstdint>
#include <string>
#include <string_view>

#include "common/currency.h"
#include "common/records.h"

namespace reports {

// A line that holds one blank: the blank line of every report.
inline constexpr std::string_view kBlankLine = " ";

// The pictures of amounts (hours are shown the same way) and of counts of notes and coins.
inline constexpr std::string_view kAmountPicture = "#####0.00";
inline constexpr std::string_view kCountPicture = "####0";

// Blanks to width w, then the text. A text longer than w raises error 5 "Illegal function
// call" (the build's error handler reports it), rather than being cut.
std::string RightField(std::string_view text, int width);

// The text trimmed of blanks at both ends, then blanks up to w characters (a longer text
// stays whole).
std::string NameField(std::string_view text, int width);

// The record number, as its number text trimmed, right-justified in 2 columns (7 gives " 7").
std::string IdField(int number);

// An amount with "#####0.00", as it stands and right-justified in w columns.
std::string AmountText(common::Currency value);
std::string AmountField(common::Currency value, int width);

// A count of notes or coins with "####0", right-justified in w columns.
std::string CountField(std::int32_t value, int width);

// A count as its number text trimmed ("0", "12").
std::string CountText(std::int16_t count);

// "(" + the count + " Employees)".
std::string EmployeesCountLine(std::int16_t count);

// True when the first character of the middle name is not a blank.
bool HasMiddleInitial(const common::EmployeeRecord& employee);

// "K. S." (5 characters) or "J. P. C." (8): the first characters of the first, middle (when
// it is not a blank) and last names.
std::string Initials(const common::EmployeeRecord& employee);

// The width of the column after the initials: 3 narrower with a middle initial, so that
// every line of a report keeps its columns.
int WidthAfterInitials(const common::EmployeeRecord& employee, int width);

// A used employee slot: the trimmed first name is not empty and does not begin with the
// empty-record mark.
bool UsedSlot(const common::EmployeeRecord& employee);

}  // namespace reports
