#pragma once
// How the editors turn what was typed into a box into the bytes of a record field. Every rule
// takes the box's text as it stands (not trimmed) and gives the field's value; none of them
// shows a message or refuses an entry.

#include <cstdint>
#include <string>
#include <string_view>

#include "common/currency.h"

namespace editors {

// A number box of an amount: its value when above 0, else the default; a value that no
// Currency holds gives the default too (never "Overflow").
common::Currency AmountFromBox(std::string_view text, common::Currency fallback = {});

// A number box of a 16-bit count: its value rounded to the nearest whole number (halves to
// the even one) when above 0; the default when it is not above 0, rounds below 1 or does not
// fit 16 bits. So an award number or service year never becomes 0.
std::int16_t CountFromBox(std::string_view text, std::int16_t fallback);

// A flag box: the text upper-cased when that is exactly "Y" or "N", else the default.
std::string FlagFromBox(std::string_view text, std::string_view fallback);

// A date box: the box's text goes through CheckDate and is put back into the box; the field
// is its first 10 characters, or "01/01/1753" when the check emptied it.
std::string DateFromBox(std::string& boxText);

// The BSB rule: a 7-character nnn-nnn from 062000, 062 000, 062.000 and the like;
// "000-000" when its value is 0. The employee and the employer screens share it.
std::string BsbRule(std::string_view text);

// The employee's account rule: "-", blanks and zero bytes removed from the whole entry, the
// rest cut to 9 characters and right-justified; "000000000" when its value is 0.
std::string EmployeeAccountRule(std::string_view text);

// The employee's EFT id: the text as a 6-character field, "000000" when its value is 0.
std::string EftIdRule(std::string_view text);

}  // namespace editors
