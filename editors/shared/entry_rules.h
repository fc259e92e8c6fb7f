#pragma once
// How the editors turn what was typed into a box into the bytes of a record field, beyond the
// number and flag rules that every record screen shares (screens/field_table.h:
// AmountFromText, CountFromText, FlagFromText). Every rule takes the box's text as it stands
// (not trimmed) and gives the field's value; none of them shows a message or refuses an entry.

#include <string>
#include <string_view>

namespace editors {

// The text without its "-", blanks and zero bytes: the separators of a bank number, which
// go before a number is cut to its field.
std::string WithoutSeparators(std::string_view text);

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
