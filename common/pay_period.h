#pragma once
// The factors of the pay periods that the pay calculation and the pay slips both take. They are
// the single-precision values the pays were always worked out with, widened exactly, and the
// word of each frequency.

#include <string_view>

namespace common {

// The share of a week's normal hours worked in a week whose rostered day off is paid.
inline constexpr double kRdoWeekShare = static_cast<double>(0.8f);

// Weeks in a month, as the monthly normal hours and the leave tax take it: the single 4.333333.
inline constexpr double kWeeksPerMonth = static_cast<double>(4.333333f);

// The word of a pay frequency in the captions; nothing for a letter the system does not know.
constexpr std::string_view FrequencyWord(std::string_view payFrequency) {
  if (payFrequency == "W") return "Weekly";
  if (payFrequency == "F") return "Fortnightly";
  if (payFrequency == "M") return "Monthly";
  return {};
}

}  // namespace common
