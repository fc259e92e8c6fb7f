#include "screens/field_table.h"

#include <cmath>

#include "platform/dos/dos_error.h"

namespace screens {

common::Currency AmountFromText(std::string_view text, common::Currency deflt) {
  const double value = common::NumberValue(text);
  if (!(value > 0) || !std::isfinite(value)) return deflt;
  try {
    return common::Currency::From(value);
  } catch (const dos::DosError& error) {
    if (error.Number() != dos::kOverflow) throw;
    return deflt;
  }
}

common::Currency SignedAmountFromText(std::string_view text) {
  const std::string trimmed = common::TrimBlanks(text);
  const bool bracketed = !trimmed.empty() && trimmed.front() == '(';
  double value = common::NumberValue(bracketed ? std::string_view(trimmed).substr(1) : std::string_view(trimmed));
  if (bracketed) value = -value;
  if (!std::isfinite(value)) return {};
  try {
    return common::Currency::From(value);
  } catch (const dos::DosError& error) {
    if (error.Number() != dos::kOverflow) throw;
    return {};
  }
}

std::int16_t WholeFromText(std::string_view text, std::int16_t deflt) {
  const double value = common::NumberValue(text);
  if (!(value > 0) || !std::isfinite(value)) return deflt;
  try {
    return common::ToWhole16(value);
  } catch (const dos::DosError& error) {
    if (error.Number() != dos::kOverflow) throw;
    return deflt;
  }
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
