#pragma once
// The factors of the pay periods that the pay calculation and the pay slips both take. They are
// the single-precision values the pays were always worked out with, widened exactly.

namespace common {

// The share of a week's normal hours worked in a week whose rostered day off is paid.
inline constexpr double kRdoWeekShare = static_cast<double>(0.8f);

// Weeks in a month, as the monthly normal hours and the leave tax take it: the single 4.333333.
inline constexpr double kWeeksPerMonth = static_cast<double>(4.333333f);

}  // namespace common
