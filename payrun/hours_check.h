#pragma once
// The total hours check: the hours of the employee calculated last against the normal hours
// of the pay period. The warning informs only; it changes nothing.

#include <optional>
#include <string>

#include "payrun/calc_pay.h"

namespace payrun {

struct HoursWarning {
  std::string message;
  std::string title;
};

// The warning that the hours of the last calculation call for, if any.
std::optional<HoursWarning> CheckTotalHours(const PayCalc& calc);

// Shows that warning (OK button, stop icon); nothing when the hours fit.
void TotalHoursError(PayCalc& calc);

}  // namespace payrun
