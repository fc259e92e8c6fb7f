// The printed image of each totals member in view mode: 19 lines of 78 characters, CR LF after
// each, the page eject, compared byte for byte with a golden text. The employee forms print
// without their buttons; the employer forms with their labels and boxes alone.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "tests/editors_totals/totals_test_util.h"

namespace {

using namespace totals_test;

std::string Golden(const std::string& name) {
  std::ifstream in(std::string(DORVI_SOURCE_DIR) + "/tests/editors_totals/golden/" + name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Figures in every picture: hours with two and three decimals, an amount with more whole
// digits than the picture, a pay count of two digits.
Bytes Figures(std::string start) {
  Bytes b(std::move(start));
  for (const Box& box : Boxes()) b.Money(box.offset, (box.tabIndex + 1) * 1234500LL);
  b.Money(BoxByIndex(4).offset, 71250).Money(BoxByIndex(24).offset, 1234567895000LL).Int16(242, 12);
  return b;
}

class PrintedImage : public testing::TestWithParam<Member> {};

TEST_P(PrintedImage, MatchesTheGoldenText) {
  const Member& m = GetParam();
  TotalsFixture f;
  f.SetEmployee(1, "John", "Paul", "Citizen", "P");
  f.SetTotals(m, 1, Figures(f.Totals(m, 1)));
  const term::RunResult result = f.Start(m.program, m.viewCode, "{ALT-t}{SNAP}{ALT-e}");
  ASSERT_EQ(result.outcome, Outcome::Chained) << result.errorText;
  const std::string printed = f.PrinterOutput();
  EXPECT_EQ(printed.size(), 19u * 80u + 1u);
  EXPECT_EQ(printed, Golden(m.golden)) << printed;
  // The buttons are shown again after the print.
  EXPECT_TRUE(Contains(f.System().Snapshots().at(0), "Exit"));
}

INSTANTIATE_TEST_SUITE_P(Members, PrintedImage, testing::ValuesIn(Members()),
                         [](const testing::TestParamInfo<Member>& i) { return std::string(i.param.name); });

}  // namespace
