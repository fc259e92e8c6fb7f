// The number and flag rules that every record screen's boxes share, as tables of what is
// typed and what the record field receives.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <tuple>

#include "common/currency.h"
#include "platform/dos/dos_error.h"
#include "screens/field_table.h"

namespace screens {
namespace {

// The DOS error a rule raised; 0 for none.
template <class Rule>
int ErrorOf(Rule&& rule) {
  try {
    rule();
  } catch (const dos::DosError& error) {
    return error.Number();
  }
  return 0;
}

TEST(NumberBoxRule, AmountsAboveZeroThatFitAreStoredElseTheDefault) {
  const common::Currency deflt = common::Currency::From(1.0);
  struct Case {
    const char* text;
    common::Currency stored;
  } cases[] = {
      {"12.5", common::Currency::From(12.5)},
      {"  38 hours", common::Currency::From(38.0)},
      {"7.12345", common::Currency::FromRaw(71235)},  // the double's exact value, ties to even
      {"0", deflt},
      {"-5", deflt},
      {"abc", deflt},
      {"", deflt},
  };
  for (const Case& c : cases) EXPECT_EQ(AmountFromText(c.text, deflt), c.stored) << c.text;
  // Too large for the field: Overflow, which the record screen answers by keeping the field.
  for (const char* text : {"99999999999999999999", "1E300", "922337203685478"}) {
    EXPECT_EQ(ErrorOf([&] { AmountFromText(text, deflt); }), dos::kOverflow) << text;
  }
}

// A box that may hold a negative amount reads the text of either sign, and the bracketed
// form its picture shows a negative value in.
TEST(NumberBoxRule, SignedAmountsReadEitherSignAndTheBracketedForm) {
  struct Case {
    const char* text;
    std::int64_t raw;
  } cases[] = {
      {"-0.6702", -6702}, {"(0.6702)", -6702}, {" (0.6702)  ", -6702}, {"47.5", 475000}, {"0", 0},
      {"", 0},            {"abc", 0},          {"()", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(SignedAmountFromText(c.text).Raw(), c.raw) << c.text;
  for (const char* text : {"-1E300", "(99999999999999999999)", "1E300"}) {
    EXPECT_EQ(ErrorOf([&] { SignedAmountFromText(text); }), dos::kOverflow) << text;
  }
}

TEST(NumberBoxRule, WholeNumbersAreRoundedToEvenAndTooLargeOnesOverflow) {
  struct Case {
    const char* text;
    int stored;
  } cases[] = {
      {"2.5", 2}, {"3.5", 4}, {"0.5", 0}, {"12", 12}, {"0", 1}, {"-3", 1}, {"x", 1}, {"32767", 32767},
  };
  for (const Case& c : cases) EXPECT_EQ(WholeFromText(c.text, 1), c.stored) << c.text;
  for (const char* text : {"40000", "32767.5", "1E9"}) {
    EXPECT_EQ(ErrorOf([&] { WholeFromText(text, 1); }), dos::kOverflow) << text;
  }
}

struct AmountCase {
  std::string typed;
  std::int64_t raw;  // the Currency stored, times 10000
};

void PrintTo(const AmountCase& c, std::ostream* os) { *os << "\"" << c.typed << "\""; }

class AmountBoxTest : public testing::TestWithParam<AmountCase> {};

TEST_P(AmountBoxTest, StoresPositiveValueElseZero) {
  EXPECT_EQ(AmountFromText(GetParam().typed, {}).Raw(), GetParam().raw) << "typed \"" << GetParam().typed << "\"";
}

INSTANTIATE_TEST_SUITE_P(
    Amounts, AmountBoxTest,
    testing::Values(AmountCase{"12.5", 125000}, AmountCase{"  12.50abc", 125000},
                    AmountCase{"0", 0}, AmountCase{"", 0}, AmountCase{"-5", 0},
                    AmountCase{"abc", 0}, AmountCase{"7.12345", 71235},
                    AmountCase{"0.12345", 1235}, AmountCase{"1.23456", 12346},
                    AmountCase{"0.00004", 0}, AmountCase{"922337203685477", 9223372036854770000}));

TEST(AmountFromText, DefaultIsTheFieldsOwn) {
  auto one = common::Currency::FromInt(1);
  EXPECT_EQ(AmountFromText("0", one), one);
  EXPECT_EQ(AmountFromText("-1E40", one), one);
  EXPECT_EQ(AmountFromText("2", one), common::Currency::FromInt(2));
}

// The count rule: an award number or service year (default 1), the children (default 0).
struct CountCase {
  std::string typed;
  std::int16_t fallback;
  std::int16_t stored;
};

void PrintTo(const CountCase& c, std::ostream* os) { *os << "\"" << c.typed << "\""; }

class CountBoxTest : public testing::TestWithParam<CountCase> {};

TEST_P(CountBoxTest, RoundsHalvesToEvenAndNeverStoresBelowOne) {
  EXPECT_EQ(CountFromText(GetParam().typed, GetParam().fallback), GetParam().stored)
      << "typed \"" << GetParam().typed << "\"";
}

INSTANTIATE_TEST_SUITE_P(
    Counts, CountBoxTest,
    testing::Values(CountCase{"3", 1, 3}, CountCase{"2.5", 1, 2}, CountCase{"3.5", 1, 4},
                    CountCase{"0.5", 1, 1}, CountCase{"0.4", 1, 1}, CountCase{"0", 1, 1},
                    CountCase{"-4", 1, 1}, CountCase{"", 1, 1}, CountCase{"x", 1, 1},
                    CountCase{"40", 1, 40}, CountCase{"32767", 1, 32767},
                    // children: default 0
                    CountCase{"0.4", 0, 0}, CountCase{"2", 0, 2}));

TEST(CountFromText, ACountTooLargeForSixteenBitsOverflows) {
  for (const char* text : {"32768", "1E9", "99999"}) {
    EXPECT_EQ(ErrorOf([&] { CountFromText(text, 1); }), dos::kOverflow) << text;
  }
}

class FlagBoxTest : public testing::TestWithParam<std::tuple<std::string, std::string, std::string>> {};

TEST_P(FlagBoxTest, ExactYOrNElseDefault) {
  auto [typed, fallback, stored] = GetParam();
  EXPECT_EQ(FlagFromText(typed, fallback), stored) << "typed \"" << typed << "\"";
}

INSTANTIATE_TEST_SUITE_P(Flags, FlagBoxTest,
                         testing::Values(std::make_tuple("Y", "N", "Y"), std::make_tuple("y", "N", "Y"),
                                         std::make_tuple("n", "Y", "N"), std::make_tuple(" Y", "N", "N"),
                                         std::make_tuple("yes", "N", "N"), std::make_tuple("", "Y", "Y"),
                                         std::make_tuple("X", "Y", "Y"), std::make_tuple("N ", "Y", "Y")));

}  // namespace
}  // namespace screens
