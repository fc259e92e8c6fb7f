#include <gtest/gtest.h>

#include "common/currency.h"
#include "payrun/record_screen/field_table.h"

namespace payrun {
namespace {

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
      {"99999999999999999999", deflt},  // too large for the field: no overflow ends the program
      {"1E300", deflt},
  };
  for (const Case& c : cases) EXPECT_EQ(AmountFromText(c.text, deflt), c.stored) << c.text;
}

TEST(NumberBoxRule, WholeNumbersAreRoundedToEvenAndTooLargeOnesTakeTheDefault) {
  struct Case {
    const char* text;
    int stored;
  } cases[] = {
      {"2.5", 2}, {"3.5", 4}, {"0.5", 0}, {"12", 12}, {"0", 1}, {"-3", 1}, {"x", 1}, {"40000", 1},
  };
  for (const Case& c : cases) EXPECT_EQ(WholeFromText(c.text, 1), c.stored) << c.text;
}

}  // namespace
}  // namespace payrun
