// The award editor dv32fm9 and the tax-scale editor dv32fm10 on real files: what their boxes
// store and show, the term-factor and shade-in rules, the fills and the two form heights,
// the lists and the printed image.
#include <gtest/gtest.h>

#include <sstream>
#include <ostream>
#include <string>
#include <vector>

#include "common/records.h"
#include "platform/forms/forms.h"
#include "tests/editors/editor_test_util.h"
#include "tests/kit/harness.h"

namespace {

using namespace editor_test;

constexpr int kAwardLength = 210;
constexpr int kTaxLength = 292;

std::string MoneyBytes(std::int64_t raw) { return Bytes(8).Money(0, raw).str(); }

// A row of a snapshot, and the cells from a column on.
std::string SnapRow(const std::string& snapshot, int row) {
  std::istringstream in(snapshot);
  std::string line;
  for (int i = 0; i <= row && std::getline(in, line); ++i) {
  }
  return line;
}
std::string Cells(const std::string& snapshot, int row, int col, int width) {
  const std::string line = SnapRow(snapshot, row);
  return line.size() > static_cast<std::size_t>(col) ? line.substr(static_cast<std::size_t>(col), width) : "";
}

// ---- awards ----

// The award form stands at Left 1, Top 2; a box at (left, top) shows on the screen at row
// top + 3, column left + 2.
std::string AwardBoxShown(const std::string& snapshot, int left, int top) { return Cells(snapshot, top + 3, left + 2, 12); }

// From the start (Normal Hours has the focus) to the term factor: the check boxes and the Yes
// option of "Cas Hol Fixed" are stops among the boxes.
const std::string kToTermFactor = Tabs(17);
const std::string kToNormalRate2 = Tabs(2);
const std::string kToAnnualLeave = Tabs(15);

struct TermFactorCase {
  std::string typed;
  std::int64_t stored;  // Currency raw
  std::string shown;    // after Record
  bool overflow = false;  // too large for the factor: "Overflow" (answered), the factor as it was
};

void PrintTo(const TermFactorCase& c, std::ostream* os) { *os << "\"" << c.typed << "\""; }

class AwardTermFactor : public testing::TestWithParam<TermFactorCase> {};

TEST_P(AwardTermFactor, MinusOneOrLessMeansEnteredByHand) {
  const TermFactorCase& c = GetParam();
  EditorFixture f;
  const term::RunResult result =
      f.Start("dv32_ATE", 1, kToTermFactor + c.typed + "{ALT-r}" + (c.overflow ? "{ENTER}" : "") + "{SNAP}{ALT-e}");
  ASSERT_EQ(result.outcome, Outcome::Chained) << result.errorText;
  if (c.overflow) {
    ASSERT_EQ(f.System().MessageBoxes().size(), 1u);
    EXPECT_EQ(f.System().MessageBoxes()[0].text, "Overflow");
  }
  EXPECT_EQ(RecordBytes(f.DataFile("awards"), kAwardLength, 1).substr(117, 8), MoneyBytes(c.stored)) << c.typed;
  ASSERT_EQ(f.System().Snapshots().size(), 1u);
  EXPECT_EQ(AwardBoxShown(f.System().Snapshots()[0], 26, 11), c.shown + std::string(12 - c.shown.size(), ' '))
      << c.typed;
}

INSTANTIATE_TEST_SUITE_P(Factors, AwardTermFactor,
                         testing::Values(TermFactorCase{"-1", 999999, "99.9999"}, TermFactorCase{"-3", 999999, "99.9999"},
                                         TermFactorCase{"0", 0, "0.00"}, TermFactorCase{"{DEL}", 0, "0.00"},
                                         TermFactorCase{"abc", 0, "0.00"}, TermFactorCase{"-0.5", -5000, "-0.50"},
                                         TermFactorCase{"1.25", 12500, "1.25"},
                                         TermFactorCase{"-0.99999", -10000, "-1.00"},
                                         TermFactorCase{"1E20", 0, "0.00", true}));

struct AwardBoxCase {
  std::string keys;    // from the start
  int offset;
  std::int64_t stored;
  int left, top;       // the box
  std::string shown;
};

void PrintTo(const AwardBoxCase& c, std::ostream* os) { *os << "keys " << c.keys; }

class AwardBox : public testing::TestWithParam<AwardBoxCase> {};

TEST_P(AwardBox, StoresThePositiveValueAndShowsItsPicture) {
  const AwardBoxCase& c = GetParam();
  EditorFixture f;
  const term::RunResult result = f.Start("dv32_ATE", 1, c.keys + "{ALT-r}{SNAP}{ALT-e}");
  ASSERT_EQ(result.outcome, Outcome::Chained) << result.errorText;
  EXPECT_EQ(RecordBytes(f.DataFile("awards"), kAwardLength, 1).substr(static_cast<std::size_t>(c.offset), 8),
            MoneyBytes(c.stored))
      << c.keys;
  EXPECT_EQ(AwardBoxShown(f.System().Snapshots().at(0), c.left, c.top),
            c.shown + std::string(12 - c.shown.size(), ' '));
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, AwardBox,
    testing::Values(AwardBoxCase{"38", 17, 380000, 0, 4, "38.00"}, AwardBoxCase{"7.6", 17, 76000, 0, 4, "7.60"},
                    AwardBoxCase{kToNormalRate2 + "-2", 26, 0, 0, 7, "0.00"},
                    AwardBoxCase{kToNormalRate2 + "1.5", 26, 15000, 0, 7, "1.50"},
                    AwardBoxCase{kToNormalRate2 + "1.23456", 26, 12346, 0, 7, "1.2346"},
                    // Shown with two decimals, stored as typed until another change.
                    AwardBoxCase{kToAnnualLeave + "7.125", 101, 71250, 0, 11, "7.13"},
                    AwardBoxCase{Tabs(25) + "450", 184, 4500000, 39, 15, "450.00"},
                    AwardBoxCase{Tabs(25) + "0", 184, 0, 39, 15, "00.00"}));

Bytes AwardRecord(int n, std::string_view name) {
  Bytes b(kAwardLength);
  b.Text(0, common::RecordKey(n), 2).Text(2, name, 15);
  for (int r = 0; r < 4; ++r) b.Text(25 + 9 * r, "N", 1);
  b.Text(125, "N", 1).Text(158, "", 10).Raw(208, "\r\n");
  return b;
}

// A rate too large for any amount: "Overflow", and the rate as it was on the file and on the
// screen, whether Record or Next stores it.
TEST(AwardOverflow, ARateTooLargeSaysOverflowAndKeepsTheRate) {
  for (const std::string store : {"{ALT-r}", "{ALT-n}"}) {
    SCOPED_TRACE(store);
    EditorFixture f;
    Bytes award = AwardRecord(1, "Clerks");
    award.Money(26, 15000);  // normal rate 2: 1.50
    WriteRecordBytes(f.DataFile("awards"), kAwardLength, 1, award);
    const std::string back = store == "{ALT-n}" ? "{ALT-p}" : "";
    const term::RunResult result =
        f.Start("dv32_ATE", 1, kToNormalRate2 + "1E16" + store + "{SNAP}{ENTER}" + back + "{SNAP}{ALT-e}");
    ASSERT_EQ(result.outcome, Outcome::Chained) << result.errorText;
    const auto boxes = f.System().MessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Overflow");
    EXPECT_EQ(boxes[0].title, "Edit Award Data");
    EXPECT_EQ(boxes[0].flags, forms::kOkOnly + forms::kExclamation);
    EXPECT_EQ(RecordBytes(f.DataFile("awards"), kAwardLength, 1), award.str());
    const auto& snaps = f.System().Snapshots();
    ASSERT_EQ(snaps.size(), 2u);
    EXPECT_TRUE(Contains(snaps[0], "Overflow"));
    EXPECT_EQ(AwardBoxShown(snaps[1], 0, 7), "1.50        ");
  }
}

TEST(AwardShow, SickHoursFillFromTheYearBeforeAndReachTheFileWithAChange) {
  EditorFixture f;
  Bytes award = AwardRecord(1, "Clerks");
  award.Money(126, 400000).Money(134, 800000);  // years 1 and 2; 3 and 4 are 0
  Bytes second = AwardRecord(2, "Drivers");
  second.Money(126, 400000);  // year 1 only
  WriteRecordBytes(f.DataFile("awards"), kAwardLength, 1, award);
  WriteRecordBytes(f.DataFile("awards"), kAwardLength, 2, second);
  // Award 1 shown, Next (untouched), Previous, a change, Record.
  const term::RunResult result = f.Start("dv32_ATE", 1, "{SNAP}{ALT-n}{SNAP}{ALT-p}{TAB}{TAB}{TAB}{TAB}38{ALT-r}{ALT-e}");
  ASSERT_EQ(result.outcome, Outcome::Chained) << result.errorText;
  const auto& snaps = f.System().Snapshots();
  ASSERT_EQ(snaps.size(), 2u);
  EXPECT_EQ(AwardBoxShown(snaps[0], 26, 13), "80.00       ");
  EXPECT_EQ(AwardBoxShown(snaps[0], 39, 13), "80.00       ");
  EXPECT_EQ(AwardBoxShown(snaps[1], 13, 13), "0.00        ");
  EXPECT_EQ(AwardBoxShown(snaps[1], 39, 13), "0.00        ");
  EXPECT_EQ(RecordBytes(f.DataFile("awards"), kAwardLength, 2), second.str());  // untouched: not written
  const std::string stored = RecordBytes(f.DataFile("awards"), kAwardLength, 1);
  EXPECT_EQ(stored.substr(142, 16), MoneyBytes(800000) + MoneyBytes(800000));
}

TEST(AwardShow, FlagsTestedAsTheyAreStored) {
  EditorFixture f;
  Bytes award = AwardRecord(1, "Casuals");
  award.Text(125, "y", 1);  // casual holiday fixed: upper-cased, shows Yes
  award.Text(25, "y", 1);   // no casual holiday of rate 2: exact, shows not ticked
  award.Text(34, "Y", 1);   // rate 3 ticked
  WriteRecordBytes(f.DataFile("awards"), kAwardLength, 1, award);
  const term::RunResult result = f.Start("dv32_ATE", 1, "{SNAP}38{ALT-r}{ALT-e}");
  ASSERT_EQ(result.outcome, Outcome::Chained) << result.errorText;
  const std::string& snap = f.System().Snapshots().at(0);
  EXPECT_EQ(Cells(snap, 9, 2, 12), "[ ] No C/Hol");
  EXPECT_EQ(Cells(snap, 9, 15, 12), "[X] No C/Hol");
  const std::string stored = RecordBytes(f.DataFile("awards"), kAwardLength, 1);
  EXPECT_EQ(stored.substr(125, 1), "Y");
  EXPECT_EQ(stored.substr(25, 1), "N");
  EXPECT_EQ(stored.substr(34, 1), "Y");
  EXPECT_EQ(stored.substr(43, 1), "N");
}

TEST(AwardShow, ACheckBoxAloneIsAChange) {
  EditorFixture f;
  const Bytes award = AwardRecord(1, "Casuals");
  WriteRecordBytes(f.DataFile("awards"), kAwardLength, 1, award);
  // Rate 3's "No C/Hol" ticked, nothing else: Next stores it, Previous and Exit no more.
  const term::RunResult result = f.Start("dv32_ATE", 1, "{CLICK 9,15}{ALT-n}{ALT-p}{ALT-e}");
  ASSERT_EQ(result.outcome, Outcome::Chained) << result.errorText;
  Bytes expected = award;
  expected.Text(34, "Y", 1);
  EXPECT_EQ(RecordBytes(f.DataFile("awards"), kAwardLength, 1), expected.str());
}

TEST(AwardShow, NameStoredAsTypedAndListedWithItsFillingBlanks) {
  EditorFixture f;
  WriteRecordBytes(f.DataFile("awards"), kAwardLength, 3, AwardRecord(3, "Retail"));
  // Award 7 gets a fund name with blanks round it and its name typed with two leading blanks
  // (the name box is the last stop); Select then lists the new award at once.
  std::string keys;
  for (int i = 1; i < 7; ++i) keys += "{ALT-n}";
  keys += Tabs(3 + 22) + "  Fund A  " + Tabs(11) + "  Cleaners{ALT-r}{ALT-s}{SNAP}{DOWN}{ENTER}{SNAP}{ALT-e}";
  const term::RunResult result = f.Start("dv32_ATE", 1, keys);
  ASSERT_EQ(result.outcome, Outcome::Chained) << result.errorText;
  const std::string stored = RecordBytes(f.DataFile("awards"), kAwardLength, 7);
  EXPECT_EQ(stored.substr(2, 15), "  Cleaners     ");
  EXPECT_EQ(stored.substr(158, 10), "Fund A    ");
  const auto& snaps = f.System().Snapshots();
  ASSERT_EQ(snaps.size(), 2u);
  EXPECT_TRUE(Contains(snaps[0], "03.  Retail         ")) << snaps[0];
  EXPECT_TRUE(Contains(snaps[0], "07.    Cleaners     ")) << snaps[0];
  EXPECT_TRUE(Contains(snaps[1], "AWARDS : Award  3  Data @")) << snaps[1];
  EXPECT_EQ(Cells(snaps[1], 5, 2, 12), "Retail      ");
}

TEST(AwardShow, FirstAndLastMessages) {
  EditorFixture f;
  std::string keys = "{ALT-p}{ENTER}";
  for (int i = 1; i < 29; ++i) keys += "{ALT-n}";
  keys += "{ALT-n}{ENTER}{ALT-e}";
  const term::RunResult result = f.Start("dv32_ATE", 1, keys);
  ASSERT_EQ(result.outcome, Outcome::Chained) << result.errorText;
  const auto boxes = f.System().MessageBoxes();
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].text, "This is the first award.");
  EXPECT_EQ(boxes[0].title, "Edit Award Data");
  EXPECT_EQ(boxes[1].text, "This is the last award.");
}

TEST(AwardShow, UntouchedAwardsAreNeverWritten) {
  EditorFixture f;
  Bytes award = AwardRecord(1, "Odd");
  award.Text(125, "x", 1).Money(101, 71250).Money(134, 800000);  // not normalised
  WriteRecordBytes(f.DataFile("awards"), kAwardLength, 1, award);
  const std::string before = editor_test::FileBytes(f.DataFile("awards"));
  const term::RunResult result = f.Start("dv32_ATE", 1, "{ALT-n}{ALT-p}{ALT-s}{ENTER}{ALT-e}");
  ASSERT_EQ(result.outcome, Outcome::Chained) << result.errorText;
  EXPECT_EQ(editor_test::FileBytes(f.DataFile("awards")), before);
}

// ---- tax scales ----

// The tax form stands at Left 5, Top 2: a box at (left, top) shows at row top + 3, column
// left + 6.
std::string TaxBoxShown(const std::string& snapshot, int left, int top, int width) {
  return Cells(snapshot, top + 3, left + 6, width);
}

// Steps from scale 1 to scale n.
std::string ToScale(int n) {
  std::string keys;
  for (int i = 1; i < n; ++i) keys += "{ALT-n}";
  return keys;
}
// From the Next button to the first limit box: Exit, then the first box.
const std::string kFromNextToFirstBox = "{TAB}{TAB}";
const std::string kFromPreviousToFirstBox = "{TAB}{TAB}{TAB}";
// From the Record button (Alt+R leaves the focus there): Previous, Next, Exit, the first box.
const std::string kFromRecordToFirstBox = Tabs(4);

TEST(TaxScale, ALimitIsShownWholeAndStoredSoWithTheNextChange) {
  EditorFixture f;
  // 438.6 typed and recorded: stored as typed, shown 439; then a change to a: stored 439.
  const term::RunResult result =
      f.Start("dv32_ATE", 7, "438.6{ALT-r}{SNAP}" + kFromNextToFirstBox + "{TAB}{TAB}{TAB}{TAB}{TAB}{TAB}0.2{ALT-r}{ALT-e}");
  ASSERT_EQ(result.outcome, Outcome::Chained) << result.errorText;
  EXPECT_EQ(TaxBoxShown(f.System().Snapshots().at(0), 4, 1, 10), "439       ");
  const std::string stored = RecordBytes(f.DataFile("taxfile"), kTaxLength, 1);
  EXPECT_EQ(stored.substr(2, 8), MoneyBytes(4390000));
}

TEST(TaxScale, ANegativeAStoresZeroAndANegativeBIsKept) {
  EditorFixture f;
  const term::RunResult result = f.Start("dv32_ATE", 7, "{TAB}-0.2{TAB}47.5{ALT-r}{SNAP}{ALT-e}");
  ASSERT_EQ(result.outcome, Outcome::Chained) << result.errorText;
  const std::string stored = RecordBytes(f.DataFile("taxfile"), kTaxLength, 1);
  EXPECT_EQ(stored.substr(10, 16), MoneyBytes(0) + MoneyBytes(475000));
  EXPECT_EQ(TaxBoxShown(f.System().Snapshots().at(0), 22, 1, 10), "0.0000    ");
  EXPECT_EQ(TaxBoxShown(f.System().Snapshots().at(0), 40, 1, 11), "47.5000    ");
}

// b typed as -0.6702 is stored so and shown in the picture's brackets; a later change of the
// limit reads the bracketed text back as the same negative b, and a negative limit stores 0.
TEST(TaxScale, ANegativeBIsStoredAsTypedAndKeptByTheNextChange) {
  EditorFixture f;
  const term::RunResult result = f.Start(
      "dv32_ATE", 7,
      "{TAB}0.189{TAB}-0.6702{ALT-r}{SNAP}" + kFromRecordToFirstBox + "515{ALT-r}{SNAP}" + kFromRecordToFirstBox +
          "-5" + Tabs(5) + "-12{ALT-r}{ALT-e}");
  ASSERT_EQ(result.outcome, Outcome::Chained) << result.errorText;
  const auto& snaps = f.System().Snapshots();
  ASSERT_EQ(snaps.size(), 2u);
  EXPECT_EQ(TaxBoxShown(snaps[0], 40, 1, 11), "(0.6702)   ");
  EXPECT_EQ(TaxBoxShown(snaps[1], 4, 1, 10), "515       ");
  EXPECT_EQ(TaxBoxShown(snaps[1], 40, 1, 11), "(0.6702)   ");
  const std::string stored = RecordBytes(f.DataFile("taxfile"), kTaxLength, 1);
  // Bracket 1: limit 0 (typed -5), a 0.1890, b -0.6702; bracket 2: b -12.
  EXPECT_EQ(stored.substr(2, 24), MoneyBytes(0) + MoneyBytes(1890) + MoneyBytes(-6702));
  EXPECT_EQ(stored.substr(42, 8), MoneyBytes(-120000));
}

TEST(TaxScale, MedicarePartOnScalesTwoSixAndSevenOnly) {
  EditorFixture f;
  // Scale 1 holds Medicare figures of its own, which its form never shows.
  std::string one = RecordBytes(f.DataFile("taxfile"), kTaxLength, 1);
  one = Bytes(one).Money(226, 12345).Money(282, 15000).str();
  WriteRecordBytes(f.DataFile("taxfile"), kTaxLength, 1, one);
  // Scale 2: a change to the first limit stores the shade-in default 1.0 (shown 001) and the
  // SOP multiplier typed as 0.25 (shown 0.3); back on scale 1 a change keeps its own figures.
  std::string keys = "{SNAP}{ALT-n}{SNAP}" + kFromNextToFirstBox + "500" + Tabs(27) + "12{TAB}{DEL}" + Tabs(4) +
                     "0.25{ALT-r}{SNAP}{ALT-p}" + kFromPreviousToFirstBox + "100{ALT-r}{ALT-e}";
  const term::RunResult result = f.Start("dv32_ATE", 7, keys);
  ASSERT_EQ(result.outcome, Outcome::Chained) << result.errorText;
  const auto& snaps = f.System().Snapshots();
  ASSERT_EQ(snaps.size(), 3u);
  EXPECT_FALSE(Contains(snaps[0], "Medicare levy")) << snaps[0];
  EXPECT_TRUE(Contains(snaps[1], "Weekly earnings shade-in threshold000")) << snaps[1];
  EXPECT_TRUE(Contains(snaps[1], "Medicare levy family00000")) << snaps[1];
  EXPECT_TRUE(Contains(snaps[2], "Weekly earnings shade-in threshold001")) << snaps[2];
  EXPECT_TRUE(Contains(snaps[2], "SOP multiplier0.3")) << snaps[2];
  EXPECT_TRUE(Contains(snaps[2], "Weekly earnings threshold012")) << snaps[2];
  // The form's bottom border: row 18 for 16 rows, row 24 for 22 rows (Top 2).
  EXPECT_TRUE(Contains(SnapRow(snaps[0], 17), "TAXFILE") == false);
  const std::string two = RecordBytes(f.DataFile("taxfile"), kTaxLength, 2);
  EXPECT_EQ(two.substr(2, 8), MoneyBytes(5000000));
  EXPECT_EQ(two.substr(218, 8), MoneyBytes(120000));
  EXPECT_EQ(two.substr(226, 8), MoneyBytes(10000));
  EXPECT_EQ(two.substr(258, 8), MoneyBytes(2500));
  const std::string stored = RecordBytes(f.DataFile("taxfile"), kTaxLength, 1);
  EXPECT_EQ(stored.substr(2, 8), MoneyBytes(1000000));
  EXPECT_EQ(stored.substr(218), one.substr(218));
}

TEST(TaxScale, TheListAlwaysHoldsTheEightScales) {
  EditorFixture f;
  const term::RunResult result = f.Start(
      "dv32_ATE", 7, "{ALT-s}{SNAP}{DOWN}{DOWN}{DOWN}{DOWN}{DOWN}{ENTER}{SNAP}{ALT-s}{SNAP}{ENTER}{SNAP}{ALT-e}");
  ASSERT_EQ(result.outcome, Outcome::Chained) << result.errorText;
  const auto& snaps = f.System().Snapshots();
  ASSERT_EQ(snaps.size(), 4u);
  for (int n = 1; n <= 8; ++n) EXPECT_TRUE(Contains(snaps[0], common::RecordKey(n) + ".")) << snaps[0];
  EXPECT_TRUE(Contains(snaps[1], "TAXFILE : Tax Scale  5  Data")) << snaps[1];
  EXPECT_TRUE(Contains(snaps[2], "08.")) << snaps[2];
  // The kept list has line 5 highlighted: Enter picks it again.
  EXPECT_TRUE(Contains(snaps[3], "TAXFILE : Tax Scale  5  Data")) << snaps[3];
}

TEST(TaxScale, LastAndFirstMessages) {
  EditorFixture f;
  const term::RunResult result = f.Start("dv32_ATE", 7, "{ALT-p}{ENTER}" + ToScale(8) + "{ALT-n}{ENTER}{ALT-e}");
  ASSERT_EQ(result.outcome, Outcome::Chained) << result.errorText;
  const auto boxes = f.System().MessageBoxes();
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].text, "This is the first tax scale.");
  EXPECT_EQ(boxes[0].title, "Edit Tax Scale Data");
  EXPECT_EQ(boxes[1].text, "This is the last tax scale.");
}

// The printed image follows the form's height: 16 lines for scale 1, 22 for scale 2, each
// of the form's 69 characters, then the page eject.
TEST(TaxScalePrint, ImageHasTheFormsHeight) {
  EditorFixture f;
  const term::RunResult result = f.Start("dv32_ATE", 31, "{ALT-t}{ALT-n}{ALT-t}{ALT-e}");
  ASSERT_EQ(result.outcome, Outcome::Chained) << result.errorText;
  const std::string printed = f.PrinterOutput();
  const std::vector<std::string> lines = harness::PrintedLines(printed);
  // Two jobs: 16 lines, a form feed starting line 17, then 22 lines and a form feed.
  ASSERT_EQ(lines.size(), 16u + 22u + 1u) << printed;
  for (std::size_t i = 0; i < lines.size() - 1; ++i) {
    std::string line = lines[i];
    if (i == 16) {
      ASSERT_EQ(line.substr(0, 1), "\f");
      line = line.substr(1);
    }
    EXPECT_EQ(line.size(), 69u) << i << ": " << line;
  }
  EXPECT_EQ(lines.back(), "\f");
  EXPECT_TRUE(Contains(lines[0], "TAXFILE : Tax Scale  1  Data @ 15/03/1996")) << lines[0];
  // Select, Previous, Next, Print and Exit are hidden while it prints; Record in view mode.
  EXPECT_FALSE(Contains(printed, "Select"));
  EXPECT_FALSE(Contains(printed, "Exit"));
  EXPECT_TRUE(Contains(lines[16 + 19], "WLA factor")) << lines[16 + 19];
}

}  // namespace
