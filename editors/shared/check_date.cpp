#include "editors/shared/check_date.h"

#include <cctype>
#include <cmath>
#include <string_view>

#include "common/text.h"
#include "platform/dos/dos_error.h"

namespace editors {

namespace {

bool BlankOrMissing(const std::string& text, std::size_t position) {  // position from 1
  return text.size() < position || text[position - 1] == ' ';
}

// Characters from position (from 1), count of them, as far as the text goes.
std::string Piece(const std::string& text, std::size_t position, std::size_t count) {
  if (text.size() < position) return {};
  return text.substr(position - 1, count);
}

bool AllDigits(std::string_view s) {
  if (s.empty()) return false;
  for (char c : s)
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  return true;
}

// A date typed with separators and a one-digit day or month (1/3/1995, 12/3/1995, 1-12-1995)
// is rebuilt as dd/mm/yyyy, so that the day, month and year stand where every reader of a
// stored date looks for them. Anything else is left for the positional steps.
void RebuildSeparatedDate(std::string& text) {
  std::string_view t = text;
  while (!t.empty() && t.front() == ' ') t.remove_prefix(1);
  while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
  auto isSeparator = [](char c) { return c == '/' || c == '-' || c == '.'; };
  std::size_t first = t.find_first_of("/-.");
  if (first == std::string_view::npos) return;
  std::size_t second = t.find_first_of("/-.", first + 1);
  if (second == std::string_view::npos) return;
  std::string_view day = t.substr(0, first);
  std::string_view month = t.substr(first + 1, second - first - 1);
  std::string_view year = t.substr(second + 1);
  if (!isSeparator(t[first]) || !isSeparator(t[second])) return;
  if (!AllDigits(day) || day.size() > 2 || !AllDigits(month) || month.size() > 2) return;
  if (!AllDigits(year) || year.size() != 4) return;
  if (day.size() == 2 && month.size() == 2 && t[first] == '/' && t[second] == '/' &&
      t.size() == text.size())
    return;  // already dd/mm/yyyy as typed
  text = (day.size() == 1 ? "0" : "") + std::string(day) + "/" + (month.size() == 1 ? "0" : "") +
         std::string(month) + "/" + std::string(year);
}

// A piece's value as a whole number; a value no 16-bit number holds is no day or month.
long WholeValue(const std::string& piece) {
  double v = common::NumberValue(piece);
  if (!std::isfinite(v) || v > 32767.0 || v < -32768.0) return -1;
  try {
    return common::ToWhole16(v);
  } catch (const dos::DosError&) {
    return -1;
  }
}

bool IsDayMonthYear(std::string_view text) {
  if (text.size() < 10) return false;
  return AllDigits(text.substr(0, 2)) && text[2] == '/' && AllDigits(text.substr(3, 2)) &&
         text[5] == '/' && AllDigits(text.substr(6, 4));
}

}  // namespace

void CheckDate(std::string& text) {
  RebuildSeparatedDate(text);
  // A date typed as dmmyyyy gets its leading 0.
  if (BlankOrMissing(text, 8)) text = "0" + text.substr(0, 8);
  // A date typed as ddmmyyyy gets its separators.
  if (BlankOrMissing(text, 9)) {
    text = text.substr(0, 2) + "/" + (text.size() > 2 ? text.substr(2) : std::string());
    text = text.substr(0, 5) + "/" + Piece(text, 6, 4);
  }
  long month = WholeValue(Piece(text, 4, 2));
  double yearValue = common::NumberValue(Piece(text, 7, 4));
  long day = WholeValue(Piece(text, 1, 2));
  int daysInMonth = 0;
  switch (month) {
    case 2: daysInMonth = std::fmod(yearValue, 4.0) == 0.0 ? 29 : 28; break;
    case 4: case 6: case 9: case 11: daysInMonth = 30; break;
    case 1: case 3: case 5: case 7: case 8: case 10: case 12: daysInMonth = 31; break;
    default: break;
  }
  if (daysInMonth == 0 || day < 1 || day > daysInMonth) text.clear();
  // Every reader of a stored date takes day, month and year by position, so a text that
  // passed the day test but is not dd/mm/yyyy in its first 10 characters ("12/3/1995x")
  // is no date either.
  if (!text.empty() && !IsDayMonthYear(text)) text.clear();
}

}  // namespace editors
