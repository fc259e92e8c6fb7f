// The tax of a pay period: weekly figure, scale, bracket, rebate, Medicare levy variation and
// HECS, with the amounts worked out by hand.

#include <string>
#include <vector>

#include "pay_fixture.h"
#include "payrun/pay_tax.h"

namespace paytest {
namespace {

class PeriodTaxTest : public PayFixture {
 protected:
  // The period tax of a taxable gross, as the pay calculation hands it over.
  Currency PeriodTax(const std::string& frequency, double taxableGross) {
    work.PayFrequency = frequency;
    employee.payFrequency = frequency;
    pay.grossPay = M(taxableGross);
    payrun::PayCalc calc = Calc();
    payrun::CalcPeriodTax(calc, "N");
    return work.CalculatedTax;
  }
};

struct BracketCase {
  std::vector<common::TaxBracket> scale;
  const char* frequency;
  double taxableGross;
  double weeklyFigure;
  double tax;
};

TEST_F(PeriodTaxTest, WeeklyFigureAndBracket) {
  const std::vector<common::TaxBracket> worked = {Bracket(300, 0.2, 35)};
  const BracketCase cases[] = {
      {worked, "W", 250.40, 250.40, 15.20},  // (250 + 0.99) x 0.2 - 35 = 15.198
      {worked, "F", 500.80, 250.99, 30.40},  // INT(250.40) + 0.99, the tax doubled
      {worked, "M", 1085.07, 250.99, 65.85},  // INT(3255.21 / 13) = 250; 15.20 x 13 / 3 = 65.8667
      // INT(500.75) + 0.99 = 500.99, whose whole 500 does not lie below the limit 500.
      {{Bracket(500, 0.1, 0), Bracket(600, 0.2, 35)}, "F", 1001.50, 500.99, 130.40},
      // The 33-cent rule: 433.33 is taken as 433.34, INT(1300.02 / 13) = 100.
      {worked, "M", 433.33, 100.99, 0},
      {worked, "M", 433.32, 99.99, 0},
      // A limit equal to INT(x) does not match: 100.99 goes to the next bracket.
      {{Bracket(100, 0.1, 0), Bracket(200, 0.2, 10)}, "W", 100.99, 100.99, 10.20},
      {{Bracket(100, 0.1, 0), Bracket(200, 0.2, 10)}, "W", 99.99, 99.99, 10.00},
      // Brackets not in use are passed over whatever their coefficients.
      {{Bracket(0, 0.9, 0), Bracket(300, 0.2, 35)}, "W", 250.40, 250.40, 15.20},
      // A negative b is added: 450.99 x 0.1890 + 0.6702 = 85.9073, to five cents 85.90.
      {{Bracket(515, 0.1890, -0.6702)}, "W", 450.00, 450.00, 85.90},
      // An empty scale taxes nothing.
      {{}, "W", 250.40, 250.40, 0},
  };
  for (const BracketCase& c : cases) {
    WriteScale(2, c.scale);
    const Currency tax = PeriodTax(c.frequency, c.taxableGross);
    EXPECT_EQ(tax, M(c.tax)) << c.frequency << " " << c.taxableGross;
    EXPECT_EQ(pay.grossPay, M(c.weeklyFigure)) << c.frequency << " " << c.taxableGross;
  }
}

struct ScaleCase {
  const char* taxGenExemption;
  const char* employmentType;
  const char* taxFileNumber;
  double tax;  // scale s taxes 100.99 at s / 100
};

TEST_F(PeriodTaxTest, ScaleSelection) {
  for (int s : {1, 2, 4, 7}) WriteScale(s, {Bracket(10000, s / 100.0, 0)});
  WriteScale(3, {Bracket(10000, 0.5, 0)});
  const ScaleCase cases[] = {
      {"N", "F", "123456789", 1.00}, {"Y", "F", "123456789", 2.00}, {"Y", "P", "123456789", 2.00},
      {"Y", "C", "123456789", 7.05}, {"N", "C", "123456789", 1.00}, {"y", "F", "123456789", 1.00},
      {"Y", "F", "           ", 4.05}, {"N", "C", "000 000 000", 4.05}, {"Y", "C", "none", 4.05},
  };
  for (const ScaleCase& c : cases) {
    employee.taxGenExemption = c.taxGenExemption;
    employee.employmentType = c.employmentType;
    employee.taxFileNumber = c.taxFileNumber;
    EXPECT_EQ(PeriodTax("W", 100), M(c.tax))
        << c.taxGenExemption << " " << c.employmentType << " \"" << c.taxFileNumber << "\"";
  }
}

// Without a tax file number the threshold claimed gives neither the rebate nor the Medicare
// variation.
TEST_F(PeriodTaxTest, NoTaxFileNumberGivesNoRebateOrMedicareAdjustment) {
  common::TaxScaleRecord scale4 = common::TaxScaleRecord::Initial(4);
  scale4.brackets[0] = Bracket(10000, 0.04, 0);
  scale4.shadeInThreshold = M(300);
  scale4.familyThreshold = M(26000);
  scale4.wftDivisor = M(52);
  scale4.sopMultiplier = M(0.1);
  scale4.sopDivisor = M(0.08);
  scale4.wlaFactor = M(50);
  WriteScale(4, scale4);
  employee.taxFileNumber = "           ";
  employee.rebateClaimed = M(500);
  employee.medicareVariation = "Y";
  employee.question9 = "Y";
  employee.question11 = "N";
  EXPECT_EQ(PeriodTax("W", 100), M(4.05));
}

TEST_F(PeriodTaxTest, CasualClaimingTheThresholdGetsRebateAndMedicareButNoLeaveTax) {
  common::TaxScaleRecord scale7 = common::TaxScaleRecord::Initial(7);
  scale7.brackets[0] = Bracket(10000, 0.07, 0);
  scale7.shadeInThreshold = M(300);
  scale7.familyThreshold = M(52000);
  scale7.wftDivisor = M(52);
  scale7.sopMultiplier = M(0.1);
  scale7.sopDivisor = M(0.08);
  scale7.medicareLevy = M(0.015);
  WriteScale(7, scale7);
  employee.employmentType = "C";
  employee.rebateClaimed = M(500);
  employee.medicareVariation = "Y";
  employee.question9 = "Y";
  employee.question11 = "N";
  pay.holidayPay = M(50);
  work.PayFrequency = "W";
  employee.payFrequency = "W";
  pay.grossPay = M(1000);
  payrun::PayCalc calc = Calc();
  payrun::CalcPeriodTax(calc, "Y");
  // 1000.99 x 0.07 = 70.0693 gives 70.05; Medicare 15 - 0.99 x 0.08 = 14.9208 gives 14.90;
  // the weekly rebate 9.50.
  EXPECT_EQ(work.CalculatedTax, M(70.05 - 14.90 - 9.50));
  EXPECT_EQ(pay.grossPay, M(1000));  // the holiday pay stays in a casual's figure
}

struct RebateCase {
  const char* frequency;
  double count;
  double rebate;
};

TEST_F(PeriodTaxTest, RebatePerPeriod) {
  const RebateCase cases[] = {
      {"W", 0, 9.50},   // 500 x 0.019 = 9.4999997, whose single is 9.5
      {"F", 0, 19.00},  // 0.038, not twice 0.019
      {"M", 0, 41.50},  // 0.083
      {"w", 0, 9.50},
      {"W", 2, 19.00},
      {"F", 2, 19.00},  // a count of weeks at the weekly 0.019
      {"M", 2, 19.15},  // 2 x 500 x 0.083 / 4.33333 = 19.1538
      {"W", 0.5, 4.75},
      {"X", 0, 0},
  };
  employee.rebateClaimed = M(500);
  for (const RebateCase& c : cases) {
    employee.payFrequency = c.frequency;
    Currency count = M(c.count);
    payrun::PayCalc calc = Calc();
    payrun::RebatePerPeriod(calc, count);
    EXPECT_EQ(count, M(c.rebate)) << c.frequency << " " << c.count;
  }
  employee.taxGenExemption = "N";
  for (double weeks : {0.0, 2.0}) {
    Currency count = M(weeks);
    payrun::PayCalc calc = Calc();
    payrun::RebatePerPeriod(calc, count);
    EXPECT_EQ(count, Currency()) << "no threshold claimed, count " << weeks;
  }
}

TEST_F(PeriodTaxTest, RebateIsTakenOffAndANegativeTaxBecomesZero) {
  WriteScale(2, {Bracket(300, 0.2, 35)});
  employee.rebateClaimed = M(500);
  EXPECT_EQ(PeriodTax("W", 250.40), M(15.20 - 9.50));
  EXPECT_EQ(PeriodTax("F", 500.80), M(30.40 - 19.00));
  EXPECT_EQ(PeriodTax("M", 1085.07), M(65.85 - 41.50));
  employee.rebateClaimed = M(10000);
  EXPECT_EQ(PeriodTax("W", 250.40), Currency());
  employee.rebateClaimed = M(500);
  employee.taxGenExemption = "N";  // scale 1: no rebate
  WriteScale(1, {Bracket(300, 0.2, 35)});
  EXPECT_EQ(PeriodTax("W", 250.40), M(15.20));
}

class MedicareTest : public PayFixture {
 protected:
  void SetUp() override {
    PayFixture::SetUp();
    taxScale = common::TaxScaleRecord::Initial(2);
    taxScale.shadeInThreshold = M(300);
    taxScale.familyThreshold = M(26000);  // 500 a week
    taxScale.wftDivisor = M(52);
    taxScale.additionalChild = M(2000);
    taxScale.sopMultiplier = M(0.1);
    taxScale.sopDivisor = M(0.08);
    taxScale.wlaFactor = M(250);
    taxScale.medicareLevy = M(0.015);
  }
  std::string Adjust(double weeklyFigure, std::string multiplier) {
    payrun::PayCalc calc = Calc();
    payrun::MedicareLevyAdjustment(calc, M(weeklyFigure), " 40", multiplier);
    return multiplier;
  }
};

struct MedicareCase {
  const char* question9;
  const char* question11;
  std::int16_t children;
  double weeklyFigure;
  const char* multiplier;
  const char* adjusted;
};

TEST_F(MedicareTest, LevyAdjustment) {
  const MedicareCase cases[] = {
      // Shade-in: ((280 - 250) + 0.99) x 0.1 = 3.099, up to 3.10.
      {"Y", "N", 0, 280.40, "0", " 36.9"},
      // Below the weekly family threshold 500: 400.99 x 0.015 = 6.01485, to even 6.0148: 6.00.
      {"Y", "N", 0, 400.50, "0", " 34"},
      // Shading out below INT(500 x 0.1 / 0.08) = 625: 7.50 - 50.99 x 0.08 = 3.4208: 3.40.
      {"Y", "N", 0, 550, "0", " 36.6"},
      {"Y", "N", 0, 700, "0", " 40"},
      // Two children: RoundToCents(30000 / 52) = 576.92, shade-out point 721:
      // 8.6538 - 24.07 x 0.08 = 6.7282, up to 6.75.
      {"N", "Y", 2, 600, "0", " 33.25"},
      // No family threshold: only the shade-in applies.
      {"N", "N", 0, 280.40, "0", " 36.9"},
      {"N", "N", 0, 400, "0", " 40"},
      // Half a week: 0.5 x 3.099 = 1.5495, up to 1.55.
      {"Y", "N", 0, 280.40, " .5", " 38.45"},
      {"y", "n", 0, 400.50, "0", " 34"},
  };
  for (const MedicareCase& c : cases) {
    employee.question9 = c.question9;
    employee.question11 = c.question11;
    employee.children = c.children;
    EXPECT_EQ(Adjust(c.weeklyFigure, c.multiplier), c.adjusted)
        << c.question9 << c.question11 << " " << c.weeklyFigure << " x" << c.multiplier;
  }
}

TEST_F(MedicareTest, ScaleWithoutDivisorsMakesNoAdjustment) {
  employee.question9 = "Y";
  employee.question11 = "N";
  taxScale.wftDivisor = Currency();
  EXPECT_EQ(Adjust(280.40, "0"), " 40");
  taxScale.wftDivisor = M(52);
  taxScale.sopDivisor = Currency();
  EXPECT_EQ(Adjust(280.40, "0"), " 40");
}

// The adjustment is made on the weekly tax, before it goes back to the period.
TEST_F(PeriodTaxTest, MedicareAdjustmentOnTheWeeklyTax) {
  common::TaxScaleRecord scale2 = common::TaxScaleRecord::Initial(2);
  scale2.brackets[0] = Bracket(10000, 0.2, 10);
  scale2.shadeInThreshold = M(300);
  scale2.familyThreshold = M(26000);
  scale2.wftDivisor = M(52);
  scale2.sopMultiplier = M(0.1);
  scale2.sopDivisor = M(0.08);
  scale2.wlaFactor = M(250);
  scale2.medicareLevy = M(0.015);
  WriteScale(2, scale2);
  employee.medicareVariation = "y";
  employee.question9 = "Y";
  employee.question11 = "N";
  // x = 280.99: 280.99 x 0.2 - 10 = 46.198 gives 46.20, less 3.10, doubled.
  EXPECT_EQ(PeriodTax("F", 560.80), M(86.20));
  employee.medicareVariation = "N";
  EXPECT_EQ(PeriodTax("F", 560.80), M(92.40));
}

struct HecsCase {
  const char* frequency;
  double taxableGross;
  double hecs;
  double tax;
};

TEST_F(PeriodTaxTest, HecsIsPartOfTheTax) {
  WriteScale(2, {Bracket(300, 0.2, 35)});
  WriteScale(8, {Bracket(10000, 0.05, 0)});
  employee.hecs = "Y";
  const HecsCase cases[] = {
      {"W", 250.40, 12.55, 15.20 + 12.55},  // 250.99 x 0.05 = 12.5495
      {"F", 500.80, 25.10, 30.40 + 25.10},
      {"M", 1085.07, 54.40, 65.85 + 54.40},  // 12.55 x 13 / 3 = 54.3833
  };
  for (const HecsCase& c : cases) {
    EXPECT_EQ(PeriodTax(c.frequency, c.taxableGross), M(c.tax)) << c.frequency;
    EXPECT_EQ(work.HecsAmount, M(c.hecs)) << c.frequency;
  }
  employee.hecs = "y";  // the HECS flag is compared exactly
  EXPECT_EQ(PeriodTax("W", 250.40), M(15.20));
  EXPECT_EQ(work.HecsAmount, Currency());
}

TEST_F(PeriodTaxTest, HecsOnAnAmount) {
  WriteScale(8, {Bracket(1, 0, 0), Bracket(10000, 0.05, 0), Bracket(20000, 0.05, 800)});
  struct Case {
    double amount;
    double hecs;
  };
  const Case cases[] = {{400, 20.05}, {0, 0}, {15000, 0}};  // 400.99 x 0.05; a negative gives 0
  for (const Case& c : cases) {
    payrun::PayCalc calc = Calc();
    payrun::CalcHecsOnAmount(calc, M(c.amount));
    EXPECT_EQ(work.HecsAmount, M(c.hecs)) << c.amount;
  }
}

}  // namespace
}  // namespace paytest
