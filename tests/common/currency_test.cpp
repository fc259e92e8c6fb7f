#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "common/currency.h"
#include "common/text.h"
#include "platform/dos/dos_error.h"

namespace common {
namespace {

Currency C(std::int64_t raw) { return Currency::FromRaw(raw); }

template <typename F>
int ErrorOf(F&& f) {
  try {
    f();
  } catch (const dos::DosError& e) {
    return e.Number();
  }
  return 0;
}

constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();

TEST(CurrencyTest, ProductsRoundToNearestWithTiesToEven) {
  struct Case {
    std::int64_t a, b, product;  // raw (value x 10000)
  };
  const Case cases[] = {
      {5, 5000, 2},            // 0.0005 x 0.5 = 0.00025: halfway, to the even 0.0002
      {15, 5000, 8},           // 0.0015 x 0.5 = 0.00075: halfway, to the even 0.0008
      {3, 5000, 2},            // 0.0003 x 0.5 = 0.00015: halfway, to 0.0002
      {-5, 5000, -2},          // negative ties go to even too
      {-15, 5000, -8},
      {7, 5000, 4},            // 0.00035 -> 0.0004
      {123456, 10000, 123456}, // times 1
      {100000, 25000, 250000}, // 10 x 2.5
      {1, 1, 0},               // 0.0001 x 0.0001
  };
  for (const Case& c : cases) {
    EXPECT_EQ((C(c.a) * C(c.b)).Raw(), c.product) << c.a << " x " << c.b;
  }
}

TEST(CurrencyTest, SingleFactorsAreUsedAsHeld) {
  const double factor = static_cast<double>(0.95f);  // 0.949999988079071
  EXPECT_EQ((Currency::FromInt(5000) * factor).Raw(), 47499999);  // 4749.9999, not 4750
  EXPECT_EQ((Currency::FromInt(100) * factor).Raw(), 950000);
  EXPECT_EQ((C(1) * 0.5).Raw(), 0);    // 0.00005 -> 0
  EXPECT_EQ((C(3) * 0.5).Raw(), 2);    // 0.00015 -> 0.0002
  EXPECT_EQ((C(-3) * 0.5).Raw(), -2);
  EXPECT_EQ((C(10) * 2).Raw(), 20);
}

TEST(CurrencyTest, Quotients) {
  EXPECT_EQ((Currency::FromInt(1) / Currency::FromInt(3)).Raw(), 3333);
  EXPECT_EQ((Currency::FromInt(2) / Currency::FromInt(3)).Raw(), 6667);
  EXPECT_EQ((Currency::FromInt(10) / 4).Raw(), 25000);
  EXPECT_EQ((C(5) / 2).Raw(), 2);  // 0.00025 -> 0.0002
  EXPECT_EQ((C(15) / 2.0).Raw(), 8);
  EXPECT_EQ(ErrorOf([] { (void)(Currency::FromInt(1) / Currency()); }), dos::kDivisionByZero);
  EXPECT_EQ(ErrorOf([] { (void)(Currency::FromInt(1) / 0); }), dos::kDivisionByZero);
}

TEST(CurrencyTest, SumsAreExactAndOverflowIsError6) {
  EXPECT_EQ((C(1) + C(2)).Raw(), 3);
  EXPECT_EQ((C(kMax - 1) + C(1)).Raw(), kMax);
  EXPECT_EQ(ErrorOf([] { (void)(C(kMax) + C(1)); }), dos::kOverflow);
  EXPECT_EQ(ErrorOf([] { (void)(C(kMin) - C(1)); }), dos::kOverflow);
  EXPECT_EQ(ErrorOf([] { (void)(-C(kMin)); }), dos::kOverflow);
  EXPECT_EQ(ErrorOf([] { (void)(C(kMax) * 2); }), dos::kOverflow);
  EXPECT_EQ(ErrorOf([] { (void)Currency::From(1e15); }), dos::kOverflow);
  EXPECT_EQ(ErrorOf([] { (void)Currency::From(std::numeric_limits<double>::quiet_NaN()); }), dos::kOverflow);
  EXPECT_EQ(ErrorOf([] { (void)Currency::FromInt(922337203685478); }), dos::kOverflow);
  EXPECT_EQ(Currency::FromInt(922337203685477).Raw(), 9223372036854770000);
  Currency sum;
  sum += C(5);
  sum -= C(7);
  EXPECT_EQ(sum.Raw(), -2);
}

TEST(CurrencyTest, IntegerPartFloorsAndTruncationCuts) {
  struct Case {
    std::int64_t value, intPart, fix;
  };
  const Case cases[] = {
      {-1, -10000, 0},           // -0.0001: integer part -1, truncation 0
      {-25000, -30000, -20000},  // -2.5
      {25000, 20000, 20000},     // 2.5
      {-20000, -20000, -20000},
      {0, 0, 0},
      {9999, 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(C(c.value).Int().Raw(), c.intPart) << c.value;
    EXPECT_EQ(C(c.value).Fix().Raw(), c.fix) << c.value;
  }
  EXPECT_EQ(ErrorOf([] { (void)C(kMin).Int(); }), dos::kOverflow);
}

TEST(CurrencyTest, FromAndToFloatingValues) {
  EXPECT_EQ(Currency::From(12.5).Raw(), 125000);
  EXPECT_EQ(Currency::From(-0.25).Raw(), -2500);
  EXPECT_EQ(Currency::From(1.23456).Raw(), 12346);
  EXPECT_EQ(Currency::From(0.5L / 10000).Raw(), 0);    // exactly halfway: to even
  EXPECT_EQ(Currency::From(1.5L / 10000).Raw(), 2);
  EXPECT_DOUBLE_EQ(C(125000).ToDouble(), 12.5);
  EXPECT_DOUBLE_EQ(C(-1).ToDouble(), -0.0001);
  EXPECT_TRUE(C(-1) < C(0));
  EXPECT_TRUE(C(kMin) < C(kMax));
}

TEST(ToWholeTest, RoundsToNearestWithTiesToEven) {
  struct Case {
    double value;
    int whole;
  };
  const Case cases[] = {{0.5, 0},   {1.5, 2},     {-1.5, -2},  {2.5, 2},     {3.5, 4},
                        {-2.5, -2}, {2.4999, 2},  {2.5001, 3}, {-0.4, 0},    {32767.4, 32767},
                        {-32768.5, -32768}, {0, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(ToWhole16(c.value), c.whole) << c.value;
    EXPECT_EQ(ToWhole32(c.value), c.whole) << c.value;
    EXPECT_EQ(ToWhole16(Currency::From(c.value)), c.whole) << c.value;
    EXPECT_EQ(ToWhole32(Currency::From(c.value)), c.whole) << c.value;
  }
}

TEST(ToWholeTest, OutOfRangeIsOverflow) {
  EXPECT_EQ(ErrorOf([] { ToWhole16(32767.5); }), dos::kOverflow);
  EXPECT_EQ(ErrorOf([] { ToWhole16(-32769.0); }), dos::kOverflow);
  EXPECT_EQ(ErrorOf([] { ToWhole16(Currency::FromInt(40000)); }), dos::kOverflow);
  EXPECT_EQ(ErrorOf([] { ToWhole32(3e9); }), dos::kOverflow);
  EXPECT_EQ(ErrorOf([] { ToWhole32(std::numeric_limits<double>::quiet_NaN()); }), dos::kOverflow);
  EXPECT_EQ(ToWhole32(2147483647.4), 2147483647);
  EXPECT_EQ(ToWhole32(Currency::FromInt(100000)), 100000);
}

}  // namespace
}  // namespace common
