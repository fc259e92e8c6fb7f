// The total hours check: which hours warn and with which words.

#include <optional>
#include <string>

#include "pay_fixture.h"
#include "payrun/hours_check.h"

namespace paytest {
namespace {

const std::string kAllHours =
    "Normal + Sick + Absent + Public Holiday +\rAnnual Leave + A/L PubHol hours not ";
const std::string kCasualHours = "Normal + Sick + Unworked + Public Holiday hours not ";

struct HoursCase {
  const char* frequency;
  const char* payRdos;
  const char* payRdo;
  const char* employmentType;
  double periodNormalHours;
  double countedHours;
  std::optional<std::string> message;
};

class HoursCheckTest : public PayFixture {};

TEST_F(HoursCheckTest, WarningsAndTheirWords) {
  const HoursCase cases[] = {
      {"W", "N", "N", "F", 38, 38, std::nullopt},
      {"W", "N", "N", "F", 38, 37.5, kAllHours + "38.00"},
      {"W", "N", "N", "P", 38, 38.5, kAllHours + "38.00"},
      {"W", "N", "N", "C", 38, 37.5, kCasualHours + "38.00"},
      {"M", "N", "N", "F", 164.6667, 164.6667, std::nullopt},
      {"M", "N", "N", "F", 164.6667, 164.67, kAllHours + "164.6667"},
      // On rostered days off, the RDO paid: at least 80 % of the week (0.8 held as a single).
      {"W", "Y", "Y", "F", 38, 30.4, std::nullopt},
      {"W", "Y", "y", "F", 38, 30.39, kAllHours + "at least 30.40"},
      {"F", "Y", "Y", "F", 76, 68.4, std::nullopt},
      {"F", "Y", "Y", "C", 76, 68.39, kAllHours + "at least 68.40"},
      // The RDO not paid: at least the week's or fortnight's normal hours; more never warns.
      {"W", "Y", "N", "F", 38, 37.99, kAllHours + "at least 38.00"},
      {"W", "Y", "N", "F", 38, 45, std::nullopt},
      {"F", "Y", "N", "F", 76, 75, kAllHours + "at least 76.00"},
      {"M", "Y", "N", "F", 164.6667, 10, std::nullopt},
      {"M", "Y", "Y", "F", 164.6667, 10, std::nullopt},
  };
  for (const HoursCase& c : cases) {
    work.PayFrequency = c.frequency;
    work.PeriodNormalHours = M(c.periodNormalHours);
    work.CountedHours = M(c.countedHours);
    employee.payRdos = c.payRdos;
    employee.employmentType = c.employmentType;
    pay.payRdo = c.payRdo;
    payrun::PayCalc calc = Calc();
    std::optional<payrun::HoursWarning> warning = payrun::CheckTotalHours(calc);
    const std::string what = std::string(c.frequency) + " rdos " + c.payRdos + "/" + c.payRdo +
                             " " + c.employmentType + " " + std::to_string(c.countedHours);
    ASSERT_EQ(warning.has_value(), c.message.has_value()) << what;
    if (warning) {
      EXPECT_EQ(warning->message, *c.message) << what;
      EXPECT_EQ(warning->title, "Employee   7 : Total Hours Error");
    }
  }
}

// The calculation ends with the check: one message box, stop icon, nothing changed by it.
TEST_F(HoursCheckTest, CalculationShowsTheWarning) {
  pay.normalHoursAt[0] = M(37.5);
  CalcPay();
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].text, kAllHours + "38.00");
  EXPECT_EQ(dialogs.messages[0].title, "Employee   7 : Total Hours Error");
  EXPECT_EQ(dialogs.messages[0].icon, payrun::PayDialogs::Icon::kStop);
  EXPECT_EQ(pay.normalPay, M(750));
}

// Leave beyond the week's normal hours counts as the week: 30 worked and 16 of leave is 38.
TEST_F(HoursCheckTest, LeaveBeyondTheWeekCountsAsTheWeek) {
  pay.normalHoursAt[0] = M(30);
  pay.annualLeaveHours = M(16);
  CalcPay();
  EXPECT_EQ(work.HoursWithLeave, M(46));
  EXPECT_EQ(work.CountedHours, M(38));
  EXPECT_TRUE(dialogs.messages.empty());

  // More than a week worked with leave beside it: also the week.
  pay.normalHoursAt[0] = M(40);
  pay.annualLeaveHours = M(8);
  CalcPay();
  EXPECT_EQ(work.CountedHours, M(38));
  EXPECT_TRUE(dialogs.messages.empty());
}

// The hours that count: normal, sick, absent and public holiday, and the leave.
TEST_F(HoursCheckTest, HoursThatCount) {
  pay.normalHoursAt = {M(10), M(5), M(4), M(3), M(2)};
  pay.sickHours = M(6);
  pay.absentHours = M(4);
  pay.publicHolidayHours = M(2);
  pay.overtimeHoursAt[0] = M(9);  // overtime never counts
  CalcPay();
  EXPECT_EQ(work.NormalHoursTotal, M(24));
  EXPECT_EQ(work.HoursWithoutLeave, M(36));
  EXPECT_EQ(work.HoursWithLeave, M(36));
  EXPECT_EQ(work.CountedHours, M(36));
  EXPECT_EQ(work.LeaveFlag, "N");
  ASSERT_EQ(dialogs.messages.size(), 1u);

  pay.alPublicHolidayHours = M(2);
  dialogs.messages.clear();
  CalcPay();
  EXPECT_EQ(work.HoursWithLeave, M(38));
  EXPECT_EQ(work.CountedHours, M(38));
  EXPECT_EQ(work.LeaveFlag, "Y");
  EXPECT_TRUE(dialogs.messages.empty());
}

}  // namespace
}  // namespace paytest
