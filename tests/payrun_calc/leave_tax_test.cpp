// The tax on annual leave taken apart from the period's other earnings: weeks of leave, the
// week's leave pay, the yearly loading exemption, the part week, rebates, Medicare and HECS.

#include <string>

#include "pay_fixture.h"
#include "payrun/pay_tax.h"

namespace paytest {
namespace {

// Award of 40 hours a week, rate 10, leave loading 25 %: 40 hours of leave pay 400 and 100.
// Every income scale taxes nothing on the first dollar and 0.1 x beyond it.
class LeaveTaxTest : public PayFixture {
 protected:
  void SetUp() override {
    PayFixture::SetUp();
    award.normalHours = M(40);
    award.leaveLoadingPercent = M(25);
    employee.hourlyRate = M(10);
    for (int s : {1, 2, 4}) WriteScale(s, {Bracket(1, 0, 0), Bracket(10000, 0.1, 0)});
    WriteScale(8, {Bracket(1, 0, 0), Bracket(10000, 0.05, 0)});
  }

  void Hours(double worked, double leave) {
    pay.normalHoursAt[0] = M(worked);
    pay.annualLeaveHours = M(leave);
  }

  // The leave tax of the pay as calculated last.
  std::string LeaveTax() {
    std::string tax = "0";
    payrun::PayCalc calc = Calc();
    payrun::CalcLeaveTax(calc, tax);
    return tax;
  }
};

// No work and a week of leave: the leave fills the period, nothing is taxed apart; only the
// loading (free on scale 2) comes out of the figure.
TEST_F(LeaveTaxTest, LeaveFillingThePeriodStaysInTheFigure) {
  Hours(0, 40);
  CalcPay();
  EXPECT_EQ(work.CountedHours, M(40));
  EXPECT_EQ(LeaveTax(), " 0");
  EXPECT_EQ(pay.grossPay, M(500));
  EXPECT_EQ(pay.taxPayable, M(40.10));  // the figure 400: 400.99 x 0.1
}

// The same pay on rostered days off: one whole week of leave is taxed apart.
TEST_F(LeaveTaxTest, OnRosteredDaysOffTheWeekIsTaxedApart) {
  employee.payRdos = "Y";
  Hours(0, 40);
  CalcPay();
  EXPECT_EQ(LeaveTax(), " 40.1");
  EXPECT_EQ(pay.taxPayable, M(40.10));  // the period's figure 0 carries no tax
  EXPECT_TRUE(dialogs.messages.empty());
}

// Leave paid ahead beyond the period: two weeks taxed apart; the whole leave pay and loading
// leave the period's figure.
TEST_F(LeaveTaxTest, LeavePaidAhead) {
  Hours(40, 80);
  CalcPay();
  EXPECT_EQ(work.CountedHours, M(40));
  EXPECT_EQ(LeaveTax(), " 80.2");
  EXPECT_EQ(pay.grossPay, M(1400));
  EXPECT_EQ(pay.taxPayable, M(120.30));
}

struct LoadingCase {
  const char* taxGenExemption;
  const char* taxFileNumber;
  double yearToDateLoading;
  const char* leaveTax;
};

// Of a week of leave (400) with this pay's loading of 100, scale 2 taxes only the loading
// beyond 320 in the year, at most this pay's; scales 1 and 4 tax the whole loading.
TEST_F(LeaveTaxTest, YearlyLoadingExemption) {
  const LoadingCase cases[] = {
      {"Y", "123456789", 250, " 43.1"},  // 30 of the loading: 430.99 x 0.1
      {"Y", "123456789", 350, " 50.1"},  // all 100
      {"Y", "123456789", 100, " 40.1"},  // 200 in the year: none
      {"N", "123456789", 0, " 50.1"},
      {"Y", "           ", 0, " 50.1"},
  };
  for (const LoadingCase& c : cases) {
    employee.taxGenExemption = c.taxGenExemption;
    employee.taxFileNumber = c.taxFileNumber;
    yearToDate.holidayLoadingPay = M(c.yearToDateLoading);
    Hours(40, 40);
    CalcPay();
    ASSERT_EQ(pay.holidayLoadingPay, M(100));
    EXPECT_EQ(LeaveTax(), c.leaveTax) << c.taxGenExemption << " " << c.yearToDateLoading;
  }
}

struct PartWeekCase {
  double leaveHours;
  double rebate;
  const char* leaveTax;
};

TEST_F(LeaveTaxTest, WholeWeeksAndPartWeek) {
  const PartWeekCase cases[] = {
      // 1.5 weeks: a week at 40.10 and half a week's figure, 200, at 20.10.
      {60, 0, " 60.2"},
      // Half a week with a rebate: no whole weeks, the part week's rebate 0.5 x 9.50.
      {20, 500, " 15.35"},
      // 1.5 weeks with a rebate: 9.50 for the whole week, 4.75 for the part.
      {60, 500, " 45.95"},
  };
  for (const PartWeekCase& c : cases) {
    employee.rebateClaimed = M(c.rebate);
    Hours(40, c.leaveHours);
    CalcPay();
    EXPECT_EQ(LeaveTax(), c.leaveTax) << c.leaveHours << " hours, rebate " << c.rebate;
  }
}

// Allowances paid with the leave but not taxed come out of the week's figure; untaxed ones
// come out of the part week's figure in proportion.
TEST_F(LeaveTaxTest, UntaxedAllowances) {
  SetAllowance(1, "TOOLS", "$", 20, "N", "Y");
  Hours(40, 80);
  CalcPay();
  EXPECT_EQ(pay.holidayPay, M(840));  // 800 + 20 x 80 / 40
  EXPECT_EQ(LeaveTax(), " 80.2");     // (840 x 40 / 80) - 20 = 400 a week
  EXPECT_EQ(pay.taxPayable, M(120.30));

  SetAllowance(1, "FARES", "$", 10, "N", "N");
  Hours(40, 60);
  CalcPay();
  EXPECT_EQ(LeaveTax(), " 59.7");  // part week 200 - 0.5 x 10 = 195: 195.99 x 0.1 = 19.60
}

TEST_F(LeaveTaxTest, FortnightlyAndMonthlyPays) {
  employee.payFrequency = "F";
  Hours(80, 40);
  CalcPay();
  EXPECT_EQ(LeaveTax(), " 40.1");
  EXPECT_EQ(pay.taxPayable, M(120.30));  // 40.10 + 2 x 40.10 on the figure 800

  // Monthly: the figure 1733.33 takes the 33-cent rule (400.99 a week, 173.75 a month).
  employee.payFrequency = "M";
  Hours(173.3333, 40);
  CalcPay();
  EXPECT_EQ(work.MonthlyNormalHours, M(173.3333));
  EXPECT_EQ(LeaveTax(), " 40.1");
  EXPECT_EQ(pay.grossPay, M(2233.33));
  EXPECT_EQ(pay.taxPayable, M(213.85));
  EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(LeaveTaxTest, MedicareVariationOnScaleTwoOnly) {
  for (int s : {1, 2}) {
    common::TaxScaleRecord scale = common::TaxScaleRecord::Initial(s);
    scale.brackets[0] = Bracket(1, 0, 0);
    scale.brackets[1] = Bracket(10000, 0.1, 0);
    scale.shadeInThreshold = M(300);
    scale.familyThreshold = M(26000);
    scale.wftDivisor = M(52);
    scale.sopMultiplier = M(0.1);
    scale.sopDivisor = M(0.08);
    scale.medicareLevy = M(0.015);
    WriteScale(s, scale);
  }
  employee.medicareVariation = "Y";
  employee.question9 = "Y";
  employee.question11 = "N";
  Hours(40, 40);
  yearToDate.holidayLoadingPay = M(100);
  CalcPay();
  EXPECT_EQ(LeaveTax(), " 34.1");  // 40.10 less 400.99 x 0.015 = 6.0148, rounded up to 6.00

  employee.taxGenExemption = "N";  // scale 1: the week's tax counts in full
  CalcPay();
  EXPECT_EQ(LeaveTax(), " 50.1");
}

TEST_F(LeaveTaxTest, HecsOfTwoWholeWeeks) {
  employee.hecs = "Y";
  Hours(40, 80);
  CalcPay();
  EXPECT_EQ(work.LeaveWeeksHecs, M(40.10));  // twice 400.99 x 0.05 = 20.05
  EXPECT_EQ(work.LeavePartHecs, Currency());
  EXPECT_EQ(work.HecsAmount, M(20.05));      // the period's own, on the figure 400
  EXPECT_EQ(pay.hecsAmount, M(60.15));
  EXPECT_EQ(pay.taxPayable, M(80.20 + 40.10 + 40.10 + 20.05));
}

// The part week's Medicare adjustment is taken in proportion to the part, and its HECS is its
// own; the whole weeks' adjustment is a whole week's.
TEST_F(LeaveTaxTest, PartWeekMedicareAndHecs) {
  common::TaxScaleRecord scale2 = common::TaxScaleRecord::Initial(2);
  scale2.brackets[0] = Bracket(1, 0, 0);
  scale2.brackets[1] = Bracket(10000, 0.1, 0);
  scale2.shadeInThreshold = M(300);
  scale2.familyThreshold = M(26000);
  scale2.wftDivisor = M(52);
  scale2.sopMultiplier = M(0.1);
  scale2.sopDivisor = M(0.08);
  scale2.wlaFactor = M(150);
  scale2.medicareLevy = M(0.015);
  WriteScale(2, scale2);
  employee.medicareVariation = "Y";
  employee.question9 = "Y";
  employee.question11 = "N";
  employee.hecs = "Y";
  Hours(40, 60);  // 1.5 weeks of 400
  CalcPay();
  // Whole week: 40.10 less 400.99 x 0.015 = 6.0148 (up to 6.00), plus HECS 400.99 x 0.05 = 20.05.
  EXPECT_EQ(work.LeaveWeeksHecs, M(20.05));
  // Part week of 200: 20.10 less 0.5 x ((200 - 150) + 0.99) x 0.1 = 2.5495 (up to 2.55), plus
  // HECS 200.99 x 0.05 = 10.0495 (10.05).
  EXPECT_EQ(work.LeavePartHecs, M(10.05));
  EXPECT_EQ(LeaveTax(), " 81.75");  // 34.10 + 20.05 + 17.55 + 10.05
}

// The bracket is found on the seven-digit text of the week's single: 1059.9995 reads as 1060.
TEST_F(LeaveTaxTest, WeekFigureIsReadFromItsSevenDigitText) {
  WriteScale(2, {Bracket(1, 0, 0), Bracket(1060, 0.1, 0), Bracket(10000, 0.5, 0)});
  award.leaveLoadingPercent = Currency();
  employee.hourlyRate = M(26.50);
  SetAllowance(1, "TOOLS", "$", 21.0005, "N", "Y");
  Hours(40, 40);
  CalcPay();
  ASSERT_EQ(pay.holidayPay, M(1081));  // 1060 + 21.0005, rounded to cents
  EXPECT_EQ(LeaveTax(), " 530.5");     // (1060 + 0.99) x 0.5, not 1059.99 x 0.1
}

}  // namespace
}  // namespace paytest
