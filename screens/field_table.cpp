#include "screens/field_table.h"

namespace screens {

common::Currency AmountFromText(std::string_view text, common::Currency deflt) {
  const double value = common::NumberValue(text);
  if (!(value > 0)) return deflt;
  return common::Currency::From(value);
}

common::Currency SignedAmountFromText(std::string_view text) {
  const std::string trimmed = common::TrimBlanks(text);
  const bool bracketed = !trimmed.empty() && trimmed.front() == '(';
  const double value = common::NumberValue(bracketed ? std::string_view(trimmed).substr(1) : std::string_view(trimmed));
  return common::Currency::From(bracketed ? -value : value);  // too large: Overflow
}

std::int16_t WholeFromText(std::string_view text, std::int16_t deflt) {
  const double value = common::NumberValue(text);
  if (!(value > 0)) return deflt;
  return common::ToWhole16(value);
}

std::int16_t CountFromText(std::string_view text, std::int16_t deflt) {
  const std::int16_t whole = WholeFromText(text, deflt);
  return whole < 1 ? deflt : whole;
}

std::string FlagFromText(std::string_view text, std::string_view deflt) {
  std::string upper = common::UpperCase(text);
  if (upper == "Y" || upper == "N") return upper;
  return std::string(deflt);
}

}  // namespace screens
