#pragma once
// The text and number rules every program shares: the plain number text, reading a number
// from a text, whole-number conversion, numeric pictures, comparison, upper-casing (code page
// 850), trimming and fixed-width text fields. Every text is a byte string in code page 850.

#include <cstdint>
#include <string>
#include <string_view>

#include "common/currency.h"

namespace common {

// ---- NumberText: the plain text of a number ----
// A blank for a value of 0 or more, "-" otherwise; no 0 before the point; no trailing zeros
// of the fraction; rounded half up to 7 (single), 15 (double) or 19 (Currency) significant
// digits; the exponent form "1.234568E+07" (single) / "D" (double) when the digits do not
// fit. Currency never takes the exponent form.
std::string NumberText(std::int16_t value);
std::string NumberText(std::int32_t value);
std::string NumberText(std::int64_t value);
std::string NumberText(float value);
std::string NumberText(double value);
std::string NumberText(Currency value);

// ---- NumberValue: the value of the number at the start of a text ----
// Leading blanks skipped; a sign, digits, one point and an exponent ("E" or "D", a sign,
// digits); stops at the first character that cannot continue it; 0 when there is no number.
// At most the first 128 characters are examined.
double NumberValue(std::string_view text);

// ---- ToWhole: a value stored into a whole number: nearest, ties to even; 6 out of range ----
std::int16_t ToWhole16(double value);
std::int16_t ToWhole16(Currency value);
std::int32_t ToWhole32(double value);
std::int32_t ToWhole32(Currency value);

// ---- FormatNumber: a value after a numeric picture ("#", "0", ".", two sections by ";") ----
// Rounds half away from zero on the value's decimal digits (a single cut to 7 significant
// digits, a double to 15, a Currency exact).
std::string FormatNumber(Currency value, std::string_view picture);
std::string FormatNumber(double value, std::string_view picture);
std::string FormatNumber(float value, std::string_view picture);
std::string FormatNumber(std::int32_t value, std::string_view picture);
std::string FormatNumber(std::int16_t value, std::string_view picture);

// ---- CompareText: bytewise on unsigned codes; a text that starts the other is smaller ----
// Returns < 0, 0 or > 0.
int CompareText(std::string_view a, std::string_view b);

// ---- UpperCase: "a" to "z" and the 32 small letters of code page 850 ----
std::string UpperCase(std::string_view text);
char UpperCaseChar(char c);
// A code field read without regard to case: UpperIs(flag, "Y") for "y" and "Y".
bool UpperIs(std::string_view text, std::string_view upper);

// ---- TrimBlanks: blanks (20h) only; zero bytes and tabs stay ----
std::string TrimLeadingBlanks(std::string_view text);
std::string TrimTrailingBlanks(std::string_view text);
std::string TrimBlanks(std::string_view text);  // both ends

// ---- fixed-width text fields ----
// The text as a field of width n: its first n bytes, blank-filled to n.
std::string FieldText(std::string_view text, int width);
// Writes text into bytes [offset, offset + width) of a record (grown with zero bytes if short).
void WriteField(std::string& record, int offset, int width, std::string_view text);
// All width bytes of a field (zero bytes where the record is shorter).
std::string ReadField(std::string_view record, int offset, int width);

}  // namespace common
