// The pay slips: the printed slip against its golden text, the fills of the form as tables of
// cases, the printer stream with its page rule, the selection, the termination mark and the
// printer question.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "common/text.h"
#include "reports/pay_slips.h"
#include "tests/kit/harness.h"
#include "tests/reports_print/print_fixture.h"

namespace print_test {
namespace {

using common::FieldText;

// A file that cannot be opened gives an empty list, not an error, which is why the slip test first
// asserts 23 lines.
std::vector<std::string> Golden(const std::string& name) {
  std::ifstream in(std::string(DORVI_SOURCE_DIR) + "/tests/reports_print/golden/" + name);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The printed bytes as slips: each 23 lines of 78 characters.
std::string Join(const std::vector<std::string>& lines) {
  std::string bytes;
  // The printer stream ends its lines in CR LF, so a slip line of 78 characters takes 80 bytes.
  for (const std::string& l : lines) bytes += l + "\r\n";
  return bytes;
}
// The gap between the two slips of a page, 20 bytes of bare line ends.
const std::string kTenEmptyLines = Join(std::vector<std::string>(10));

// The 23 lines of each slip in the bytes (the lines of 78 characters that open with a frame corner).
std::vector<std::vector<std::string>> Slips(const std::string& bytes) {
  std::vector<std::vector<std::string>> slips;
  const auto lines = reports_test::PrintedLines(bytes);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    std::string line = lines[i];
    // A page end carries no line end of its own, so the form feed sits in front of the next slip's
    // top frame line and would hide its corner.
    if (!line.empty() && line[0] == '\f') line.erase(0, 1);
    // The test on i + 22 keeps the copy below inside the list when the output breaks off within a
    // slip; such a part slip is not counted.
    if (line.size() == 78 && line[0] == '+' && i + 22 < lines.size()) {
      std::vector<std::string> slip{line};
      for (std::size_t j = 1; j < 23; ++j) slip.push_back(lines[i + j]);
      slips.push_back(slip);
      // Together with the loop's own step this moves past the whole slip, so a later line of it
      // that starts with a plus cannot open a second one.
      i += 22;
    }
  }
  return slips;
}

// The form filled for one employee's records (no printing), for the tables of fills.
template <class Check>
void WithFilledSlip(const ReportsFixture& fx, const std::vector<reports::PaySlipRecords>& records, Check check) {
  // The records are filled into one form in the order given and the check runs once, after the
  // last. Passing two records therefore shows what the first leaves behind on the second. The form
  // lives inside the run, so a check must not keep a reference to it.
  RunWithPick(fx, Pick("ALL"), "", [&](reports::ReportsRun& run) {
    reports::PrnPaySlips form(run);
    for (const auto& r : records) form.FillPaySlip(r);
    check(form);
  });
}

reports::PaySlipRecords KateRecords() {
  // The order is that of the fields of PaySlipRecords: employee, pay, award, allowances,
  // termination pay. The termination record is an initial one, so tests that need leaving amounts
  // set them themselves.
  return {Kate(), KatePay(), Award3(), ToolAllowance(1), common::TermPayRecord::Initial(1)};
}

// ---- the slip ----

TEST(PaySlipForm, DesignOfTheFormItsColouredAndHiddenLabelsAndItsTwentyBoxes) {
  ReportsFixture fx;
  RunWithPick(fx, Pick("ALL"), "", [&](reports::ReportsRun& run) {
    reports::PrnPaySlips form(run);
    EXPECT_EQ(form.Width(), 78);
    EXPECT_EQ(form.Height(), 23);
    EXPECT_EQ(form.Caption(), "Print Pay Slips");
    EXPECT_EQ(form.lblHECS.ForeColor(), 5);
    EXPECT_EQ(form.lblHECS.Left(), 57);
    EXPECT_EQ(form.lblHECS.Top(), 11);
    EXPECT_EQ(form.lblHECS.Width(), 18);
    EXPECT_FALSE(form.lblCasHolRate.Visible());
    EXPECT_EQ(form.lblCasHolRate.Caption(), "Hol Load Rate $");

    // Boxes 3 to 17 on rows 4, 6 and 8, 23 to 27 on row 10, five to a row; focus in index order.
    const std::vector<int> indexes = form.FieldBoxes.Indexes();
    // The index numbers jump from 17 to 23, so the position k in this list, not the index, gives
    // the tab order: box 23 is expected at tab index 15.
    std::vector<int> expected;
    for (int i = 3; i <= 17; ++i) expected.push_back(i);
    for (int i = 23; i <= 27; ++i) expected.push_back(i);
    ASSERT_EQ(indexes, expected);
    const int columns[] = {1, 15, 29, 43, 57};
    for (std::size_t k = 0; k < indexes.size(); ++k) {
      const forms::TextBox& box = form.FieldBoxes[indexes[k]];
      const int index = indexes[k];
      // Box 9 gives (9 - 3) % 5 = 1, column 15, and row 4 + 2 * (6 / 5) = 6 by integer division.
      // Box 25 gives (25 - 23) % 5 = 2, column 29, on row 10.
      const int column = columns[(index < 23 ? index - 3 : index - 23) % 5];
      const int row = index < 23 ? 4 + 2 * ((index - 3) / 5) : 10;
      EXPECT_EQ(box.Left(), column) << index;
      EXPECT_EQ(box.Top(), row) << index;
      EXPECT_EQ(box.Width(), 12) << index;
      EXPECT_EQ(box.TabIndex(), static_cast<int>(k)) << index;
    }

    // A box that gets the focus has its whole text selected.
    form.FieldBoxes[25].Text = "123.45";
    // The caret is first moved off the start, so that the 0 expected after the focus event proves
    // a reset and not a default.
    form.FieldBoxes[25].SelStart = 3;
    form.FieldBoxes.onGotFocus(25);
    EXPECT_EQ(form.FieldBoxes[25].SelStart(), 0);
    EXPECT_EQ(form.FieldBoxes[25].SelLength(), 6);
  });
}

TEST(PaySlipImage, KatesSlipMatchesTheGoldenText) {
  ReportsFixture fx;
  WriteKate(fx);
  const PrintRun r = PrintSlips(fx, Pick("ALL"));
  EXPECT_EQ(r.result.outcome, term::RunResult::Outcome::Returned);
  const std::vector<std::string> golden = Golden("kate_slip.txt");
  ASSERT_EQ(golden.size(), 23u);
  for (const std::string& line : golden) EXPECT_EQ(line.size(), 78u) << line;
  // Kate's number is not the last of the selection, so the gap for a second slip is sent after
  // hers before the page is ended.
  EXPECT_EQ(fx.Printed(), Join(golden) + kTenEmptyLines + "\f");
  // This looks into the golden text itself, so a golden file written anew with wrong amounts does
  // not pass unseen. Gross 532.50 less deductions of 95.00 (90 and union dues of 5) leaves the net
  // of 437.50.
  const std::string all = Join(golden);
  for (const char* part : {"Acme Traders : Weekly Pay Slip @ 15/03/1996", "Award  3 ie.38.00 ", "EE Super ",
                           "| Tool ", "Allowance 2", "Allowance 5", "GROSS PAY  $532.50", "DEDUCTIONS $95.00",
                           "NET PAY    $437.50", "If months earnings $450.00 Co Super to FUNDONE this pay is $44.55"})
    EXPECT_TRUE(harness::Contains(all, part)) << part;
}

TEST(PaySlipImage, TheCaptionNamesThePayFrequency) {
  struct Case {
    const char* frequency;
    const char* caption;
  } cases[] = {
      {"W", " Acme Traders : Weekly Pay Slip @ 15/03/1996 "},
      {"F", " Acme Traders : Fortnightly Pay Slip @ 15/03/1996 "},
      {"M", " Acme Traders : Monthly Pay Slip @ 15/03/1996 "},
      {"X", " Acme Traders :  Pay Slip @ 15/03/1996 "},  // any other frequency names none
  };
  for (const Case& c : cases) {
    // A new fixture for each case keeps the printed bytes to a single slip.
    ReportsFixture fx;
    WriteKate(fx);
    common::EmployeeRecord e = Kate();
    e.payFrequency = c.frequency;
    // Replaces the employee record WriteKate stored; her pay, award and employer stay as written.
    fx.SetEmployee(1, e);
    PrintSlips(fx, Pick("ALL"));
    const auto slips = Slips(fx.Printed());
    ASSERT_EQ(slips.size(), 1u) << c.frequency;
    EXPECT_TRUE(harness::Contains(slips[0][0], c.caption)) << slips[0][0];
  }
}

// The award's 38 weekly hours are scaled to the pay period: 38 * 2 = 76 for a fortnight and 38 *
// 52 / 12 = 164.6667 for a month. With payRdo "Y" the week counts four fifths, 38 * 0.8 = 30.40. A
// lower case "m" is not recognised as a code but still gets the monthly hours, whereas the slip's
// heading names no period for an unknown code.
TEST(PaySlipFill, AwardHoursOfThePeriod) {
  ReportsFixture fx;
  struct Case {
    const char* frequency;
    const char* payRdo;
    const char* caption;
    const char* printed;
  } cases[] = {
      {"W", "N", "Award  3 ie.38.00 Hrs.", "Award  3 ie.38.00"},
      {"W", "Y", "Award  3 ie.30.40 Hrs.", "Award  3 ie.30.40"},
      {"F", "N", "Award  3 ie.76.00 Hrs.", "Award  3 ie.76.00"},
      {"M", "N", "Award  3 ie.164.6667 Hrs.", "Award  3 ie.164.6667"},
      {"m", "N", "Award  3 ie.164.6667 Hrs.", "Award  3 ie.164.6667"},  // any other frequency: monthly
  };
  for (const Case& c : cases) {
    reports::PaySlipRecords r = KateRecords();
    r.employee.payFrequency = c.frequency;
    r.pay.payRdo = c.payRdo;
    WithFilledSlip(fx, {r}, [&](reports::PrnPaySlips& form) {
      EXPECT_EQ(form.lblAward.Caption(), c.caption);
      // The caption "Award  3 ie.38.00 Hrs." has 22 characters and 21 cells are read here. The
      // expected text has no " Hrs" at its end, so a last word that does not fit is left out whole
      // instead of being cut.
      const std::string row = form.PrintImage()[2];
      EXPECT_EQ(common::TrimTrailingBlanks(row.substr(56, 21)), c.printed);
    });
  }
}

// The base is the gross less overtime, and less an allowance that is not superable. In the first
// case 532.50 - 37.50 = 495, and 9 % of it is 44.55; in the second the allowance of 20 goes too,
// and 9 % of 475 is 42.75. The fixed superDollars are a weekly sum: 90 + 5 = 95 for a week, 90 + 2
// * 5 = 100 for a fortnight. Without companySuper "Y" the note is a single blank, not an empty
// string.
TEST(PaySlipFill, EmployerSuperNote) {
  struct Case {
    const char* frequency;
    const char* companySuper;
    double superDollars, gross, overtime, allowance;
    const char* superable;
    const char* note;
  } cases[] = {
      {"W", "Y", 0, 532.50, 37.50, 20, "Y", "If months earnings $450.00 Co Super to FUNDONE this pay is $44.55"},
      {"W", "Y", 0, 532.50, 37.50, 20, "n", "If months earnings $450.00 Co Super to FUNDONE this pay is $42.75"},
      {"F", "Y", 5, 1000, 0, 0, "Y", "If months earnings $450.00 Co Super to FUNDONE this pay is $100.00"},
      {"W", "Y", 5, 1000, 0, 0, "Y", "If months earnings $450.00 Co Super to FUNDONE this pay is $95.00"},
      // 44.55 + 0.715 is 45.265, which the cent rounding of the note sends down.
      {"W", "Y", 0.715, 532.50, 37.50, 20, "Y", "If months earnings $450.00 Co Super to FUNDONE this pay is $45.26"},
      {"W", "N", 0, 532.50, 37.50, 20, "Y", " "},
  };
  for (const Case& c : cases) {
    reports::PaySlipRecords r = KateRecords();
    r.employee.payFrequency = c.frequency;
    r.employee.companySuper = c.companySuper;
    r.award.superDollars = M(c.superDollars);
    r.pay.grossPay = M(c.gross);
    r.pay.overtimePay = M(c.overtime);
    r.pay.allowancePay[0] = M(c.allowance);
    // Entry 0 describes the amount in allowancePay[0]; the two arrays are matched by position.
    r.allowances.entries[0].superable = c.superable;
    EXPECT_EQ(reports::EmployerSuperNote(r), c.note) << c.frequency << c.superDollars << c.superable;
  }
  // The termination amounts (not the leave loadings) come out of the base.
  reports::PaySlipRecords r = KateRecords();
  // 1675 less the leave pay of 1000 and the tax free 100 leaves 575. The loading of 175 stays in
  // the base; if it were taken out as well, the note would read $36.00.
  r.pay.grossPay = M(1675.00);
  r.pay.overtimePay = M(0);
  r.pay.allowancePay[0] = M(0);
  r.term.alPayPre93 = M(1000);
  r.term.alBonusPre93 = M(175);
  r.term.taxFreeRedundancy = M(100);
  EXPECT_EQ(reports::EmployerSuperNote(r),
            "If months earnings $450.00 Co Super to FUNDONE this pay is $51.75");  // 9 % of 575.00
}

TEST(PaySlipFill, CasualRatesAndLoading) {
  ReportsFixture fx;
  reports::PaySlipRecords casual = KateRecords();
  casual.employee.employmentType = "C";
  casual.employee.holidayLoadRate = M(2.5);
  // "Y" marks rate 2 as one without the holiday loading, which the caption shows as "(Flat)". Rate
  // 3 is set to "y" to show that lower case does not count for this flag.
  casual.award.NoCasualHoliday(2) = "Y";
  casual.award.NoCasualHoliday(3) = "y";  // tested as stored
  // Unlike the flags above, this one takes effect in lower case too: the caption expected below
  // ends in "(Fixed)".
  casual.award.casualHolidayFixed = "y";
  WithFilledSlip(fx, {casual}, [&](reports::PrnPaySlips& form) {
    EXPECT_EQ(form.lblFullPartCas.Caption(), "Casual");
    EXPECT_EQ(form.lblAbsentUnworked.Caption(), "Unworked Hrs");
    EXPECT_EQ(form.lblNormRate2.Caption(), "@ 1.25 (Flat)");
    EXPECT_EQ(form.lblNormRate3.Caption(), "@ 0.00");
    EXPECT_TRUE(form.lblCasHolRate.Visible());
    EXPECT_EQ(form.lblCasHolRate.Caption(), "Hol Load Rate $ 2.50  (Fixed).");
    const std::string row4 = form.PrintImage()[4];
    EXPECT_EQ(row4.substr(16, 12), "@ 1.25      ");  // the 12-cell label has no room for " (Flat)"
    EXPECT_TRUE(harness::Contains(form.PrintImage()[19], "Hol Load Rate $ 2.50  (Fixed)."));
  });
  // The copy keeps the award's flags and the loading rate, so the employment type alone must make
  // the flat mark and the loading label go away.
  reports::PaySlipRecords fullTime = casual;
  fullTime.employee.employmentType = "F";
  // The casual slip is filled first, so the label it made visible has to be hidden again by the
  // second fill.
  WithFilledSlip(fx, {casual, fullTime}, [&](reports::PrnPaySlips& form) {
    EXPECT_EQ(form.lblNormRate2.Caption(), "@ 1.25");
    EXPECT_FALSE(form.lblCasHolRate.Visible());
    EXPECT_FALSE(harness::Contains(form.PrintImage()[19], "Hol Load"));
  });
}

// One form serves a whole run, so a fill must put back the labels the slip before it changed. The
// exception is an employment type other than those known, which leaves the earlier captions
// standing.
TEST(PaySlipFill, LabelsOfAnEarlierSlip) {
  ReportsFixture fx;
  reports::PaySlipRecords partTime = KateRecords();
  partTime.employee.employmentType = "P";
  reports::PaySlipRecords fullTime = KateRecords();
  fullTime.allowances = common::AllowanceRecord::Initial(2);  // every entry unused
  fullTime.pay.hecsAmount = M(12.5);
  WithFilledSlip(fx, {partTime, fullTime}, [&](reports::PrnPaySlips& form) {
    EXPECT_EQ(form.lblAbsentUnworked.Caption(), "Absent");
    EXPECT_EQ(form.lblAllow1Label.Caption(), "Allowance 1");  // never the earlier slip's "Tool Allowance"
    EXPECT_EQ(form.lblHECS.Caption(), "HECS = $12.50");
  });
  reports::PaySlipRecords other = fullTime;
  other.employee.employmentType = "X";
  // The part time record must come first: its "Part Time" and "Unworked Hrs" are what the unknown
  // type "X" is expected to leave in place.
  WithFilledSlip(fx, {partTime, other}, [&](reports::PrnPaySlips& form) {
    EXPECT_EQ(form.lblFullPartCas.Caption(), "Part Time");  // an unknown type changes none of them
    EXPECT_EQ(form.lblAbsentUnworked.Caption(), "Unworked Hrs");
  });
}

TEST(PaySlipFill, EveryAllowanceAmountPrintsBesideTheBlankBeneathThem) {
  ReportsFixture fx;
  reports::PaySlipRecords r = KateRecords();
  // The last amount has three decimals on purpose: it prints as $5.125, not rounded to cents. The
  // five amounts start 14 cells apart, at 2, 16, 30, 44 and 58, one cell to the right of the
  // columns of the boxes.
  r.pay.allowancePay = {M(1), M(2), M(3), M(4), M(5.125)};
  WithFilledSlip(fx, {r}, [&](reports::PrnPaySlips& form) {
    const std::string row = form.PrintImage()[14];
    EXPECT_EQ(row.substr(2, 5), "$1.00");
    EXPECT_EQ(row.substr(16, 5), "$2.00");
    EXPECT_EQ(row.substr(30, 5), "$3.00");
    EXPECT_EQ(row.substr(44, 5), "$4.00");
    EXPECT_EQ(row.substr(58, 6), "$5.125");
  });
}

// ---- the printer stream ----

class PaySlipStream : public ::testing::Test {
 protected:
  // Numbers 3 and 4 are left unwritten, so the stream must pair the slips that print and not
  // neighbouring numbers: 1 and 2 share a page and 5 starts the next.
  void SetUp() override {
    WriteKate(fx);
    WriteSlipEmployee(fx, 2, "Ann");
    WriteSlipEmployee(fx, 5, "Bob", "F");
  }
  // The slip of one employee as printed alone.
  std::string SlipOf(int n) {
    // A separate fixture keeps this output and any change to the records away from the stream
    // under test.
    ReportsFixture alone;
    WriteKate(alone);
    if (n != 1) {
      // WriteKate is needed for the employer and for award 3, which the other employees use too.
      // Her own employee and pay records are then set back to their initial state.
      alone.SetEmployee(1, common::EmployeeRecord::Initial(1));
      alone.SetPay(1, common::PayRecord::Initial(1));
    }
    if (n == 2) WriteSlipEmployee(alone, 2, "Ann");
    if (n == 5) WriteSlipEmployee(alone, 5, "Bob", "F");
    if (n == 99) WriteSlipEmployee(alone, 99, "Zed", "M");
    // With n as both ends of the range it is also the last number, so the slip is followed by the
    // form feed alone and not by the ten empty lines. That is why cutting one byte below is
    // enough.
    PrintSlips(alone, Pick("ALL", n, n));
    std::string bytes = alone.Printed();
    return bytes.substr(0, bytes.size() - 1);  // without its page end
  }
  ReportsFixture fx;
};

// The slip that opens a page is followed by the gap, the second by the form feed. Bob opens page
// two, and since 5 is not the selection's last number the gap is sent before the page is closed,
// though no slip follows.
TEST_F(PaySlipStream, TwoSlipsToAPageTenEmptyLinesBetween) {
  const std::string s1 = SlipOf(1), s2 = SlipOf(2), s5 = SlipOf(5);
  ASSERT_EQ(s1.size(), 23u * 80u);
  PrintSlips(fx, Pick("ALL"));
  EXPECT_EQ(fx.Printed(), s1 + kTenEmptyLines + s2 + "\f" + s5 + kTenEmptyLines + "\f");
}

TEST_F(PaySlipStream, TheSelectionsLastNumberEndsThePage) {
  WriteSlipEmployee(fx, 5, "Bob", "F");
  // Taking Bob out makes Zed the first slip of the second page, the place where a gap would
  // otherwise follow.
  fx.SetEmployee(5, common::EmployeeRecord::Initial(5));
  fx.SetPay(5, common::PayRecord::Initial(5));
  WriteSlipEmployee(fx, 99, "Zed", "M");
  const std::string s1 = SlipOf(1), s2 = SlipOf(2), s99 = SlipOf(99);
  PrintSlips(fx, Pick("ALL"));
  // Zed has number 99, the end of the selection, so the page ends right after the slip without the
  // ten empty lines.
  EXPECT_EQ(fx.Printed(), s1 + kTenEmptyLines + s2 + "\f" + s99 + "\f");
}

TEST_F(PaySlipStream, NoGrossNoOutput) {
  // An initial pay record has no gross, so these employees are passed over. The stream must then
  // stay wholly empty: not even a page end may be sent.
  for (int n : {1, 2, 5}) fx.SetPay(n, common::PayRecord::Initial(n));
  PrintSlips(fx, Pick("ALL"));
  EXPECT_EQ(fx.Printed(), "");
}

TEST_F(PaySlipStream, OneEmployeePicked) {
  PrintSlips(fx, Pick("ALL", 2, 2));
  // Number 2 is both the first slip of the page and the last number of the range; the last number
  // decides, and no gap is sent.
  EXPECT_EQ(fx.Printed(), SlipOf(2) + "\f");
}

// ---- the selection ----

TEST(PaySlipSelection, GroupsStartNumberAndTheActiveWithAGross) {
  ReportsFixture fx;
  WriteKate(fx);
  WriteSlipEmployee(fx, 2, "Ann");
  WriteSlipEmployee(fx, 3, "Dee", "F");
  WriteSlipEmployee(fx, 12, "Eve", "M");
  WriteSlipEmployee(fx, 40, "Fay");
  common::EmployeeRecord deactivated = Kate();
  deactivated.key = "07";
  // Employee 7 has a gross of 100, so status "D" is the one reason for leaving this slip out.
  deactivated.status = "D";
  fx.SetEmployee(7, deactivated);
  fx.SetPay(7, ReportsFixture::Pay(7, 100));
  WriteSlipEmployee(fx, 8, "Gus");
  // Gus is active but has a gross of 0, the other reason for being left out.
  fx.SetPay(8, ReportsFixture::Pay(8, 0));

  // W, F and M pick by pay frequency and ALL takes the three together. SA asks for a number and
  // starts with that employee: 12 still prints Eve, who has number 12. Blanks around the number
  // are ignored. An answer of 0, one above 99, one that is not a plain number, or Esc starts from
  // the beginning.
  struct Case {
    const char* group;
    const char* answer;
    std::vector<std::string> names;
  } cases[] = {
      {"W", "", {"Kate", "Ann", "Fay"}},
      {"F", "", {"Dee"}},
      {"M", "", {"Eve"}},
      {"ALL", "", {"Kate", "Ann", "Dee", "Eve", "Fay"}},
      {"SA", "12{ENTER}", {"Eve", "Fay"}},
      {"SA", " 12 {ENTER}", {"Eve", "Fay"}},
      {"SA", "0{ENTER}", {"Kate", "Ann", "Dee", "Eve", "Fay"}},
      {"SA", "150{ENTER}", {"Kate", "Ann", "Dee", "Eve", "Fay"}},
      {"SA", "abc{ENTER}", {"Kate", "Ann", "Dee", "Eve", "Fay"}},
      {"SA", "1e9{ENTER}", {"Kate", "Ann", "Dee", "Eve", "Fay"}},
      {"SA", "{ESC}", {"Kate", "Ann", "Dee", "Eve", "Fay"}},
  };
  for (const Case& c : cases) {
    // The cases share one fixture, so the slips of the case before must be cleared out first.
    fx.ClearPrinted();
    const PrintRun r = PrintSlips(fx, Pick(c.group, 0, 99), c.answer);
    std::vector<std::string> names;
    // The first name stands in the ten cells from column 2 of the slip's third line.
    for (const auto& slip : Slips(fx.Printed())) names.push_back(common::TrimTrailingBlanks(slip[2].substr(2, 10)));
    EXPECT_EQ(names, c.names) << c.group << " " << c.answer;
    if (std::string(c.group) == "SA") {
      ASSERT_EQ(r.inputs.size(), 1u);
      EXPECT_EQ(r.inputs[0].title, "Start From Employee");
      EXPECT_EQ(r.inputs[0].text, "Enter the ID Code of the employee you wish to start from.");
      EXPECT_EQ(r.inputs[0].defaultText, "1");
    } else {
      EXPECT_TRUE(r.inputs.empty());
    }
  }
}

TEST(PaySlipSelection, AnAwardNumberOfZeroReadsAwardOne) {
  ReportsFixture fx;
  WriteKate(fx);
  common::EmployeeRecord e = Kate();
  e.awardNumber = 0;
  fx.SetEmployee(1, e);
  common::AwardRecord one = Award3();
  // Award 1 gets 40 hours while award 3 keeps its 38, so the printed "40.00" shows which record
  // was read.
  one.key = "01";
  one.normalHours = M(40);
  fx.SetAward(1, one);
  const PrintRun r = PrintSlips(fx, Pick("ALL"));
  EXPECT_EQ(r.result.outcome, term::RunResult::Outcome::Returned);
  const auto slips = Slips(fx.Printed());
  ASSERT_EQ(slips.size(), 1u);
  EXPECT_TRUE(harness::Contains(slips[0][2], "Award  1 ie.40.00 "));
}

TEST(PaySlipSelection, DataNotInitialisedPrintsNothing) {
  ReportsFixture fx;
  WriteKate(fx);
  common::EmployeeRecord e = Kate();
  // A blank key in employee record 1 is what the program takes as a data file that was not set up.
  // It shows the message, which the Enter key closes, and hands control on without printing.
  e.key = "  ";
  fx.SetEmployee(1, e);
  const PrintRun r = PrintSlips(fx, Pick("ALL"), "{ENTER}");
  ASSERT_EQ(r.boxes.size(), 1u);
  EXPECT_EQ(r.boxes[0].text, "Data file not Initialized.");
  EXPECT_EQ(r.result.outcome, term::RunResult::Outcome::Chained);
  EXPECT_EQ(fx.Printed(), "");
}

// ---- the termination mark ----

std::string RecordBytes(const ReportsFixture& fx, int n) {
  // The raw record is read, not the decoded fields, so a comparison also catches a change to a
  // byte no test names.
  dos::RecordFile f(fx.data / "eefile", common::kEmployeeFile.recordLength);
  return f.Read(n);
}

TEST(PaySlipTermination, ThePrintedSlipMarksTheEmployeeTerminated) {
  ReportsFixture fx;
  WriteKate(fx);
  WriteSlipEmployee(fx, 2, "Ann");
  fx.SetTermPay(2, TerminationPay());
  const std::string before = RecordBytes(fx, 2);
  PrintSlips(fx, Pick("ALL"));
  const auto slips = Slips(fx.Printed());
  ASSERT_EQ(slips.size(), 2u);
  // The six amounts of TerminationPay added up: 1000.40 + 175.07 + 500.50 + 87.59 + 2000 + 3000.25
  // = 6763.81.
  EXPECT_EQ(slips[1][18].substr(30, 11), "$6763.81   ");
  std::string expected = before;
  // The status is the third byte of the record, after the key of two digits. The date ten
  // characters long at offset 134 takes the payroll date of the run; the other bytes must stay as
  // they were.
  expected.replace(2, 1, "T");
  expected.replace(134, 10, "15/03/1996");
  EXPECT_EQ(RecordBytes(fx, 2), expected);

  fx.ClearPrinted();
  PrintSlips(fx, Pick("ALL"));
  ASSERT_EQ(Slips(fx.Printed()).size(), 1u);  // passed over from now on
}

// The amount is printed in these cases too, but the employee record must not change. Marking needs
// a processedFlag of exactly 1, so 0 and 2 both fail, and a termination amount besides the tax
// free one.
TEST(PaySlipTermination, ATaxFreeAmountAloneOrAnUnprocessedPayMarksNobody) {
  struct Case {
    bool taxFreeOnly;
    std::int16_t processed;
    const char* termPay;
  } cases[] = {{true, 1, "$3000.25   "}, {false, 0, "$6763.81   "}, {false, 2, "$6763.81   "}};
  for (const Case& c : cases) {
    ReportsFixture fx;
    WriteSlipEmployee(fx, 2, "Ann");
    // Kate is not written here, so the employer and award 3 that Ann's slip reads have to be
    // stored separately.
    WriteEmployer(fx);
    fx.SetAward(3, Award3());
    common::TermPayRecord t = TerminationPay();
    t.processedFlag = c.processed;
    if (c.taxFreeOnly) {
      // Starting again from an initial record clears the other five amounts, leaving the tax free
      // one alone.
      t = common::TermPayRecord::Initial(2);
      t.taxFreeRedundancy = M(3000.25);
      t.processedFlag = 1;
    }
    fx.SetTermPay(2, t);
    const std::string before = RecordBytes(fx, 2);
    PrintSlips(fx, Pick("ALL"));
    const auto slips = Slips(fx.Printed());
    ASSERT_EQ(slips.size(), 1u);
    EXPECT_EQ(slips[0][18].substr(30, 11), c.termPay);
    EXPECT_EQ(RecordBytes(fx, 2), before);
  }
}

// ---- the printer question ----

TEST(PaySlipPrinter, CancelPrintsNothingMoreMarksNobodyAndHandsBack) {
  // Ann's termination pay would mark her if her slip got through. With the first page refused and
  // Cancel answered, her record must be unchanged byte for byte, so the mark may not be written
  // ahead of the printing.
  ReportsFixture fx;
  WriteSlipEmployee(fx, 2, "Ann");
  WriteSlipEmployee(fx, 5, "Bob");
  WriteSlipEmployee(fx, 9, "Cy");
  WriteEmployer(fx);
  fx.SetAward(3, Award3());
  fx.SetTermPay(2, TerminationPay());
  const std::string before = RecordBytes(fx, 2);
  // 99 failures are more than this run can use up, so the port does not recover by itself.
  FailingPort(fx, 99);
  const PrintRun r = PrintSlips(fx, Pick("ALL"), "c");
  ASSERT_EQ(r.boxes.size(), 1u);
  EXPECT_EQ(r.boxes[0].title, "Print Pay Slips");
  EXPECT_EQ(r.boxes[0].text, "There is a problem with the printer.");
  EXPECT_EQ(r.boxes[0].flags, forms::kRetryCancel);
  EXPECT_EQ(r.result.outcome, term::RunResult::Outcome::Chained);
  EXPECT_EQ(r.result.program, "dorvi32.exe");
  EXPECT_EQ(Accepted(fx), "");
  EXPECT_EQ(RecordBytes(fx, 2), before);
}

// Passes the boxes on to the harness's log; puts the printer port back when the printer
// question is answered, before the answer is acted on.
struct PortBackOnAnswer : forms::EngineObserver {
  // Not owned. It must be set before the observer is installed, since both methods call it without
  // a test for null.
  forms::EngineObserver* next = nullptr;
  std::filesystem::path port;
  void MessageBoxAnswered(std::string_view title, std::string_view text, int flags, forms::Answer answer) override {
    // Opening the stream is enough to create an empty port file, and the temporary closes it at
    // once. This has to come before the call is passed on, so that the port exists when the retry
    // prints.
    std::ofstream(port, std::ios::binary);
    next->MessageBoxAnswered(title, text, flags, answer);
  }
  void InputBoxAnswered(std::string_view title, std::string_view prompt, std::string_view defaultText,
                        const forms::InputResult& result) override {
    next->InputBoxAnswered(title, prompt, defaultText, result);
  }
};

TEST(PaySlipPrinter, RetryPrintsTheSlipAgainWholeAndGoesOn) {
  ReportsFixture fx;
  WriteKate(fx);
  WriteSlipEmployee(fx, 2, "Ann");
  WriteSlipEmployee(fx, 5, "Bob", "F");
  PrintSlips(fx, Pick("ALL"));
  // The output of an undisturbed run serves as the measure for the run with the retry.
  const std::string expected = fx.Printed();
  // The port is missing when slip 1 prints, and back when Retry is answered.
  std::filesystem::remove(fx.Port());
  const PrintRun r = RunWithPick(fx, Pick("ALL"), "r", [&](reports::ReportsRun& run) {
    PortBackOnAnswer observer;
    // The observer already installed is kept as the next one, so the box still reaches the log
    // that r.boxes is read from.
    observer.next = run.sys.forms.Observer();
    observer.port = fx.Port();
    run.sys.forms.SetObserver(&observer);
    reports::LoadPrnPaySlips(run);
    // The observer is local to this function, so the earlier one must be put back before it goes
    // out of scope.
    run.sys.forms.SetObserver(observer.next);
  });
  ASSERT_EQ(r.boxes.size(), 1u);
  EXPECT_EQ(r.boxes[0].answer, "Retry");
  EXPECT_EQ(fx.Printed(), expected);
}

TEST(PaySlipPrinter, RetryAfterAFailedPageSendsThePageAgain) {
  ReportsFixture fx;
  WriteKate(fx);
  WriteSlipEmployee(fx, 2, "Ann");
  WriteSlipEmployee(fx, 5, "Bob", "F");
  fx.SetTermPay(2, TerminationPay());
  PrintSlips(fx, Pick("ALL"));
  const std::string expected = fx.Printed();
  // The first run marked Ann as terminated, and a marked employee is passed over. Her record is
  // written afresh so that the second run has the same slips to print.
  fx.SetEmployee(2, [] {
    common::EmployeeRecord e = Kate();
    e.key = "02";
    e.firstName = FieldText("Ann", 10);
    return e;
  }());
  // A printer that fails the first page once: Retry prints it again whole and goes on.
  FailingPort(fx, 1);
  const PrintRun r = PrintSlips(fx, Pick("ALL"), "r");
  ASSERT_EQ(r.boxes.size(), 1u);
  EXPECT_EQ(r.boxes[0].answer, "Retry");
  // The refused page is not in this text, so equality means that page one arrived once, whole, and
  // page two after it.
  EXPECT_EQ(Accepted(fx), expected);
  // The mark is still made when the page goes through at the second attempt.
  EXPECT_EQ(fx.Read<common::EmployeeRecord>(common::kEmployeeFile, 2).status, "T");
}

// ---- through the program ----

TEST(PaySlipProgram, PrintMenuCodeTwentySevenPrintsAndHandsBack) {
  ReportsFixture fx;
  WriteKate(fx);
  // Code 27 is the report code RunWithPick sets directly; here it comes in through the hand-over.
  fx.HandOver(27);
  // These keys choose the group on the pick screen, a step the other tests bypass by filling in
  // the selection themselves.
  const ReportsFixture::Run r = fx.RunReports("{DOWN}{DOWN}{ENTER}");
  EXPECT_TRUE(r.HandedBack());
  EXPECT_EQ(fx.Printed(), Join(Golden("kate_slip.txt")) + kTenEmptyLines + "\f");
}

}  // namespace
}  // namespace print_test
