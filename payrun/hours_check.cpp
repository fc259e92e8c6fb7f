#include "payrun/hours_check.h"

#include <cstdint>

#include "common/pay_period.h"
#include "common/text.h"

namespace payrun {

namespace {

using common::Currency;
using common::kRdoWeekShare;

constexpr std::string_view kHoursPicture = "###0.00##";
constexpr std::string_view kAllHours =
    "Normal + Sick + Absent + Public Holiday +\rAnnual Leave + A/L PubHol hours not ";
constexpr std::string_view kCasualHours = "Normal + Sick + Unworked + Public Holiday hours not ";

}  // namespace

std::optional<HoursWarning> CheckTotalHours(const PayCalc& calc) {
  const PayWork& w = calc.work;
  const common::EmployeeRecord& e = calc.employee;
  const Currency nh = calc.award.normalHours;
  const std::string& frequency = w.PayFrequency;

  std::string message;
  if (e.payRdos == "Y") {
    std::optional<Currency> minimum;
    if (common::UpperCase(calc.pay.payRdo) != "Y") {
      if (frequency == "W") minimum = nh;
      if (frequency == "F") minimum = nh * 2;
    } else {
      Currency workedDays = Currency::From(nh.ToDouble() * kRdoWeekShare);
      if (frequency == "W") minimum = workedDays;
      if (frequency == "F") minimum = workedDays + nh;
    }
    if (!minimum || !(w.CountedHours < *minimum)) return std::nullopt;
    message = std::string(kAllHours) + "at least " + common::FormatNumber(*minimum, kHoursPicture);
  } else {
    if (w.CountedHours == w.PeriodNormalHours) return std::nullopt;
    message = std::string(e.employmentType == "C" ? kCasualHours : kAllHours) +
              common::FormatNumber(w.PeriodNormalHours, kHoursPicture);
  }
  std::string title = "Employee  " +
                      common::NumberText(static_cast<std::int16_t>(calc.currentEmployee)) +
                      " : Total Hours Error";
  return HoursWarning{message, title};
}

void TotalHoursError(PayCalc& calc) {
  if (std::optional<HoursWarning> warning = CheckTotalHours(calc)) {
    calc.dialogs.ShowMessage(warning->message, warning->title, PayDialogs::Icon::kStop);
  }
}

}  // namespace payrun
