// The date check and the bank and date box rules, as tables of what is typed and what the
// record field receives (the number and flag rules: tests/screens/field_table_test.cpp).
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "editors/shared/check_date.h"
#include "editors/shared/entry_rules.h"
#include "editors/shared/field_rows.h"

namespace {

struct DateCase {
  std::string typed;
  std::string result;  // what CheckDate leaves in the text
};

void PrintTo(const DateCase& c, std::ostream* os) { *os << "\"" << c.typed << "\""; }

class CheckDateTest : public testing::TestWithParam<DateCase> {};

TEST_P(CheckDateTest, NormalisesOrEmpties) {
  std::string text = GetParam().typed;
  editors::CheckDate(text);
  EXPECT_EQ(text, GetParam().result) << "typed \"" << GetParam().typed << "\"";
}

INSTANTIATE_TEST_SUITE_P(
    Dates, CheckDateTest,
    testing::Values(
        // Digits only: dmmyyyy and ddmmyyyy get their leading 0 and separators.
        DateCase{"1011990", "01/01/1990"}, DateCase{"01011990", "01/01/1990"},
        DateCase{"7041995", "07/04/1995"}, DateCase{"1011990 ", "01/01/1990"},
        DateCase{"31121999", "31/12/1999"},
        // Already dd/mm/yyyy.
        DateCase{"01/01/1990", "01/01/1990"}, DateCase{"29/02/1996", "29/02/1996"},
        DateCase{"01/01/1990xyz", "01/01/1990xyz"},
        // One-digit day or month with separators are rebuilt.
        DateCase{"1/3/1995", "01/03/1995"}, DateCase{"12/3/1995", "12/03/1995"},
        DateCase{"1/12/1995", "01/12/1995"}, DateCase{"1/1/1990", "01/01/1990"},
        DateCase{"5-3-1996", "05/03/1996"}, DateCase{"29/2/1996", "29/02/1996"},
        // Impossible dates and texts that are no dates come back empty.
        DateCase{"29/02/1995", ""}, DateCase{"31/04/1995", ""}, DateCase{"00/05/1995", ""},
        DateCase{"15/13/1995", ""}, DateCase{"31021995", ""}, DateCase{"29/2/1995", ""},
        DateCase{"", ""}, DateCase{"abc", ""}, DateCase{"1/3/95", ""},
        DateCase{"99999999999", ""}, DateCase{"-1/01/1990", ""},
        // What passes the day test but is not dd/mm/yyyy by position is no date.
        DateCase{"12/3/1995x", ""}, DateCase{"01 01 990", ""}, DateCase{"01/01/199x", ""},
        // The year comes from characters 7 to 10; years divisible by 4 have 29 February.
        DateCase{"29/02/1900", "29/02/1900"}, DateCase{"29/02/1995 1996", ""}, DateCase{"29/02/1996 and more", "29/02/1996 and more"}));

struct TextRuleCase {
  std::string typed;
  std::string stored;
};

void PrintTo(const TextRuleCase& c, std::ostream* os) { *os << "\"" << c.typed << "\""; }

class BsbRuleTest : public testing::TestWithParam<TextRuleCase> {};

TEST_P(BsbRuleTest, GivesNnnDashNnn) {
  EXPECT_EQ(editors::BsbRule(GetParam().typed), GetParam().stored) << "typed \"" << GetParam().typed << "\"";
}

INSTANTIATE_TEST_SUITE_P(
    Bsb, BsbRuleTest,
    testing::Values(TextRuleCase{"062000", "062-000"}, TextRuleCase{"062 000", "062-000"},
                    TextRuleCase{"062.000", "062-000"}, TextRuleCase{"062-000", "062-000"},
                    TextRuleCase{"1234567", "123-567"}, TextRuleCase{"12345", "123-45 "},
                    TextRuleCase{"", "000-000"}, TextRuleCase{"000123", "000-000"},
                    TextRuleCase{" 062000", "062-000"}, TextRuleCase{"06200012", "062-001"},
                    TextRuleCase{std::string(7, '\0'), "000-000"}, TextRuleCase{"abcdef", "000-000"}));

class AccountRuleTest : public testing::TestWithParam<TextRuleCase> {};

TEST_P(AccountRuleTest, RemovesSeparatorsThenRightJustifies) {
  EXPECT_EQ(editors::EmployeeAccountRule(GetParam().typed), GetParam().stored)
      << "typed \"" << GetParam().typed << "\"";
}

INSTANTIATE_TEST_SUITE_P(
    Accounts, AccountRuleTest,
    testing::Values(TextRuleCase{"123-456-789", "123456789"}, TextRuleCase{"12 34 56", "   123456"},
                    TextRuleCase{"1234567", "  1234567"}, TextRuleCase{"", "000000000"},
                    TextRuleCase{"0", "000000000"}, TextRuleCase{"abcdef", "000000000"},
                    TextRuleCase{"1234567890123", "123456789"},
                    TextRuleCase{std::string("12\0" "34", 5), "     1234"},
                    TextRuleCase{std::string(9, '\0'), "000000000"}));

class EftIdRuleTest : public testing::TestWithParam<TextRuleCase> {};

TEST_P(EftIdRuleTest, SixCharactersOrZeros) {
  EXPECT_EQ(editors::EftIdRule(GetParam().typed), GetParam().stored);
}

INSTANTIATE_TEST_SUITE_P(EftIds, EftIdRuleTest,
                         testing::Values(TextRuleCase{"12", "12    "}, TextRuleCase{"", "000000"},
                                         TextRuleCase{"0", "000000"}, TextRuleCase{"1234567", "123456"},
                                         TextRuleCase{"ab", "000000"}));

TEST(DateFromBox, EmptyAndImpossibleStoreNoDateAndEmptyTheBox) {
  struct Case {
    std::string typed, box, field;
  } cases[] = {
      {"1011990", "01/01/1990", "01/01/1990"},
      {"31/02/1995", "", "01/01/1753"},
      {"", "", "01/01/1753"},
      {"01/01/1990xyz", "01/01/1990xyz", "01/01/1990"},
      {"1/3/1995", "01/03/1995", "01/03/1995"},
  };
  for (auto& c : cases) {
    std::string box = c.typed;
    EXPECT_EQ(editors::DateFromBox(box), c.field) << c.typed;
    EXPECT_EQ(box, c.box) << c.typed;
  }
}

// The date row of the editors reads its box back by DateFromBox: the box then shows the
// checked text, the field the date or "01/01/1753".
TEST(DateRow, ReadsBackThroughTheCheckAndRewritesTheBox) {
  struct Dated {
    std::string date = "01/01/1753";
  };
  const auto row = editors::DateRow<Dated>({5, 28, 10, 13, 11, "Date Started"},
                                           [](Dated& d) -> std::string& { return d.date; });
  ASSERT_TRUE(row.show && row.readBack);
  Dated d;
  EXPECT_EQ(row.show(d), "");
  std::string box = "7041995";
  row.readBack(d, box);
  EXPECT_EQ(d.date, "07/04/1995");
  EXPECT_EQ(box, "07/04/1995");
  EXPECT_EQ(row.show(d), "07/04/1995");
  box = "31/04/1995";
  row.readBack(d, box);
  EXPECT_EQ(d.date, "01/01/1753");
  EXPECT_EQ(box, "");
}

}  // namespace
