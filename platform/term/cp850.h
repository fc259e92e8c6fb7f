#pragma once
// Code page 850 and Unicode: the one place where the system's CP850 bytes meet the
// terminal's UTF-8.

#include <cstdint>
#include <string>
#include <string_view>

namespace term {

// The Unicode character that a CP850 byte shows as (0 as a blank; 1..31 and 127 as the
// PC glyphs: 7 is a bullet, 16/17 triangles, 24/25 arrows, ...).
char32_t Cp850ToUnicode(std::uint8_t byte);
// The CP850 byte of a Unicode character, or -1 when it has none.
int UnicodeToCp850(char32_t ch);

// The UTF-8 form of one CP850 byte's character.
std::string_view Cp850Utf8(std::uint8_t byte);
std::string Cp850ToUtf8(std::string_view cp850);
// Characters without a CP850 byte are dropped; invalid UTF-8 bytes too.
std::string Utf8ToCp850(std::string_view utf8);
// Appends the UTF-8 form of one character.
void AppendUtf8(std::string& out, char32_t ch);

}  // namespace term
