// Money rounding: which halves go which way, from the text of a number to the text of the
// rounded number.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "common/currency.h"
#include "common/text.h"
#include "common/money/dorvilb.h"

namespace {

using common::Currency;
using common::RoundToCents;
using common::RoundToFiveCents;
using common::RoundToFiveCentsUp;

struct TextCase {
  std::string in;
  std::string out;
};

TEST(RoundToCents, WorkedExamples) {
  const TextCase cases[] = {
      {" .265", " .26"},       {" 12.345", " 12.35"}, {" 83.945", " 83.95"},
      {" 100.295", " 100.29"}, {"-1.235", "-1.23"},   {"-1.2349", "-1.23"},
      {" .005", " .01"},       {" .0049", " 0"},      {" 0", " 0"},
      {" 7", " 7"},            {" 12.5", " 12.5"},    {" 12.504", " 12.5"},
      {" 2.4998", " 2.5"},     {"abc", " 0"},         {"", " 0"},
      {" 143.797", " 143.8"},  {" .525", " .52"},     {" .585", " .58"},
  };
  for (const TextCase& c : cases) {
    EXPECT_EQ(common::RoundToCents(c.in), c.out) << "value \"" << c.in << "\"";
  }
}

TEST(RoundToCents, LeavesTheArgumentAndReadsDoubleAndSingleTexts) {
  std::string text = common::NumberText(78.9649);
  EXPECT_EQ(common::RoundToCents(text), " 78.96");
  EXPECT_EQ(text, " 78.9649");
  EXPECT_EQ(common::RoundToCents(common::NumberText(1234.565f)), " 1234.57");
}

TEST(RoundToCents, AmountsKeepAllTheirDigits) {
  EXPECT_EQ(common::RoundToCents(Currency::FromRaw(2650)), Currency::FromRaw(2600));         // 0.265
  EXPECT_EQ(common::RoundToCents(Currency::FromRaw(123450)), Currency::FromRaw(123500));     // 12.345
  EXPECT_EQ(common::RoundToCents(Currency::FromRaw(789649)), Currency::FromRaw(789600));     // 78.9649
  EXPECT_EQ(common::RoundToCents(Currency::FromRaw(-12350)), Currency::FromRaw(-12300));     // -1.235
  EXPECT_EQ(common::RoundToCents(Currency::FromRaw(24002650)), Currency::FromRaw(24002600)); // 2400.265
}

// An amount's rounding is the value of the rounded text of its plain number text.
TEST(RoundingOfAmounts, EqualsTheValueOfTheRoundedText) {
  auto valueOf = [](const std::string& text) { return Currency::From(common::NumberValue(text)); };
  for (std::int64_t raw = -2000000; raw <= 2000000; raw += 37) {
    for (std::int64_t scale : {1LL, 1000003LL}) {
      const Currency c = Currency::FromRaw(raw * scale);
      const std::string text = common::NumberText(c);
      ASSERT_EQ(common::RoundToCents(c), valueOf(common::RoundToCents(text))) << text;
      ASSERT_EQ(common::RoundToFiveCents(c), valueOf(common::RoundToFiveCents(text))) << text;
      ASSERT_EQ(common::RoundToFiveCentsUp(c), valueOf(common::RoundToFiveCentsUp(text))) << text;
    }
  }
}

// Every half cent of the whole parts 0 to 99,999 goes up, except .265, .295, .525 and .585,
// which the single-precision steps send down. Split by whole parts so the cases run side by side.
class RoundToCentsHalves : public ::testing::TestWithParam<int> {};

TEST_P(RoundToCentsHalves, OnlyFourHalvesGoDown) {
  const std::int64_t first = GetParam() * 10000LL;
  const std::int64_t last = first + 9999;
  int failures = 0;
  for (std::int64_t whole = first; whole <= last && failures < 10; ++whole) {
    for (std::int64_t cents = 0; cents < 100; ++cents) {
      const Currency half = Currency::FromRaw(whole * 10000 + cents * 100 + 50);
      const bool down = cents == 26 || cents == 29 || cents == 52 || cents == 58;
      const Currency expected = Currency::FromRaw(whole * 10000 + (down ? cents : cents + 1) * 100);
      const std::string result = common::RoundToCents(common::NumberText(half));
      if (Currency::From(common::NumberValue(result)) != expected) {
        ADD_FAILURE() << common::NumberText(half) << " gave \"" << result << "\"";
        ++failures;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(WholeParts, RoundToCentsHalves, ::testing::Range(0, 10),
                         [](const ::testing::TestParamInfo<int>& range) {
                           return "From" + std::to_string(range.param * 10000);
                         });

struct FiveCentCase {
  double value;
  double down;  // RoundToFiveCents
  double up;    // RoundToFiveCentsUp
};

TEST(RoundToFiveCents, ExamplesTable) {
  const FiveCentCase cases[] = {
      {12.3249, 12.30, 12.30}, {12.3250, 12.30, 12.35}, {12.3251, 12.35, 12.35},
      {12.3750, 12.35, 12.40}, {12.3751, 12.40, 12.40}, {12.0750, 12.05, 12.10},
      {12.9800, 13.00, 13.00}, {0.0300, 0.05, 0.05},    {0.02, 0.0, 0.0},
      {0.08, 0.10, 0.10},      {12.32509, 12.30, 12.35}, {143.797, 143.80, 143.80},
      {187.37, 187.35, 187.35}, {9.4999997, 9.50, 9.50},
  };
  for (const FiveCentCase& c : cases) {
    const std::string text = common::NumberText(c.value);
    EXPECT_DOUBLE_EQ(common::NumberValue(common::RoundToFiveCents(text)), c.down) << text;
    EXPECT_DOUBLE_EQ(common::NumberValue(common::RoundToFiveCentsUp(text)), c.up) << text;
  }
}

// The four decimals come from the double product x x 10000, so a double that lies just below
// the value loses a ten-thousandth: 0.0003 reads as 2, 1.0251 as 10250.
TEST(RoundToFiveCents, DoubleJustBelowTheValueLosesATenThousandth) {
  const FiveCentCase cases[] = {
      {0.0003, 0.0, 0.0},
      {1.0251, 1.00, 1.05},  // read as 1.0250: goes down, not up
      {0.5751, 0.55, 0.60},  // read as 0.5750
      {0.0251, 0.05, 0.05},  // the double is exact: no loss
  };
  for (const FiveCentCase& c : cases) {
    const std::string text = common::NumberText(c.value);
    EXPECT_DOUBLE_EQ(common::NumberValue(common::RoundToFiveCents(text)), c.down) << text;
    EXPECT_DOUBLE_EQ(common::NumberValue(common::RoundToFiveCentsUp(text)), c.up) << text;
  }
}

TEST(RoundToFiveCents, ZeroGivesTheTextZero) {
  EXPECT_EQ(common::RoundToFiveCents(" 0"), "0");
  EXPECT_EQ(common::RoundToFiveCentsUp(" 0"), "0");
  EXPECT_EQ(common::RoundToFiveCents("not a number"), "0");
  EXPECT_EQ(common::RoundToFiveCents(Currency()), Currency());
}

// A value below zero rounds its magnitude and keeps its sign.
TEST(RoundToFiveCents, NegativeValuesRoundTheirMagnitude) {
  const FiveCentCase cases[] = {
      {-12.3250, -12.30, -12.35}, {-12.3751, -12.40, -12.40}, {-0.03, -0.05, -0.05},
      {-0.02, 0.0, 0.0},          {-12.35, -12.35, -12.35},   {-0.0003, 0.0, 0.0},
  };
  for (const FiveCentCase& c : cases) {
    const std::string text = common::NumberText(c.value);
    const std::string down = common::RoundToFiveCents(text);
    const std::string up = common::RoundToFiveCentsUp(text);
    EXPECT_DOUBLE_EQ(common::NumberValue(down), c.down) << text;
    EXPECT_DOUBLE_EQ(common::NumberValue(up), c.up) << text;
    if (c.down == 0.0) {
      EXPECT_NE(down.front(), '-') << "a zero result carries no sign: " << text;
    }
  }
}

TEST(RoundToFiveCents, AmountsGiveMultiplesOfFiveCents) {
  for (std::int64_t raw = 0; raw < 20000; raw += 7) {
    const Currency down = common::RoundToFiveCents(Currency::FromRaw(raw));
    const Currency up = common::RoundToFiveCentsUp(Currency::FromRaw(raw));
    EXPECT_EQ(down.Raw() % 500, 0) << raw;
    EXPECT_EQ(up.Raw() % 500, 0) << raw;
    EXPECT_LE(up.Raw() - down.Raw(), 500) << raw;
  }
}

}  // namespace
