// The totals screens' labels: the pay count over two rows, the absent-hours label by the
// employment type, the cut label of dv32fm6, the name labels with their filling blanks, and
// the label geometry that differs from form to form.
#include <gtest/gtest.h>

#include <string>

#include "tests/editors_totals/totals_test_util.h"

namespace {

using namespace totals_test;

struct PaysCase {
  // Points into the list that Members() returns. The cases are built before the tests run, so that
  // list must outlive them and its elements must not move.
  const Member* member;
  std::int16_t count;
  int left;  // of lblPaysProcessed on the form
  int width;
  std::string first, second;  // its two rows as shown
};

// GoogleTest finds this overload through the namespace of PaysCase and names a failing case with
// it, so it must stay in the same namespace as the type.
void PrintTo(const PaysCase& c, std::ostream* os) { *os << c.member->name << " " << c.count; }

class PaysProcessed : public testing::TestWithParam<PaysCase> {};

TEST_P(PaysProcessed, ShowsTheCountOverTwoRowsAndKeepsIt) {
  const PaysCase& c = GetParam();
  TotalsFixture f;
  Bytes stored(f.Totals(*c.member, 1));
  // The pay count is a two-byte integer at offset 242 of the totals record, set here before the
  // program starts so that the first show already finds it.
  stored.Int16(242, c.count);
  f.SetTotals(*c.member, 1, stored);
  // The snapshot comes before the typing, so it shows the count as stored. The amount typed into
  // box 9 is there to make Record write: an untouched record is not written, and the last check
  // below would then prove nothing about the count.
  const term::RunResult result =
      f.Start(c.member->program, c.member->editCode, "{SNAP}" + TypeInto(BoxByIndex(9), "10") + "{ALT-r}{ALT-e}");
  ASSERT_EQ(result.outcome, Outcome::Chained) << result.errorText;
  const std::string& snap = f.System().Snapshots().at(0);
  // Cells past the text must be blank. "12 Pays" has 7 characters in a label of 11, so 4 blanks
  // follow. An expected text longer than the width would wrap the unsigned subtraction round to a
  // huge length, so keep both rows within c.width.
  EXPECT_EQ(FormCells(snap, c.left, 1, c.width), c.first + std::string(c.width - c.first.size(), ' ')) << snap;
  EXPECT_EQ(FormCells(snap, c.left, 2, c.width), c.second + std::string(c.width - c.second.size(), ' ')) << snap;
  EXPECT_EQ(f.Totals(*c.member, 1).substr(242, 2), stored.str().substr(242, 2));
}

// The text breaks at the blank before "Processed", because "0 Pays Processed" needs 16 cells and
// the widest label has 13. Left and width must agree with the lblPaysProcessed rows of LabelCase,
// as 53 and 13 do for Members()[2].
INSTANTIATE_TEST_SUITE_P(
    Counts, PaysProcessed,
    testing::Values(PaysCase{&Members()[0], 0, 52, 10, "0 Pays", "Processed"},
                    PaysCase{&Members()[1], 12, 52, 11, "12 Pays", "Processed"},
                    PaysCase{&Members()[2], 0, 53, 13, "0 Pays", "Processed"},
                    PaysCase{&Members()[3], 5, 53, 11, "5 Pays", "Processed"}));

// lbl6 above the absent hours: by the employment type upper-cased on the employee forms (the
// 11-cell label cuts "Unworked Hrs" to "Unworked"), "Abs/Uwk Hrs" on the employer forms.
struct AbsentCase {
  const Member* member;
  std::string type;
  std::string shown;
};

void PrintTo(const AbsentCase& c, std::ostream* os) { *os << c.member->name << " \"" << c.type << "\""; }

class AbsentLabel : public testing::TestWithParam<AbsentCase> {};

TEST_P(AbsentLabel, NamesTheHoursByTheEmploymentType) {
  const AbsentCase& c = GetParam();
  TotalsFixture f;
  f.SetEmployee(1, "John", "Paul", "Citizen", c.type);
  const term::RunResult result = f.Start(c.member->program, c.member->editCode, "{SNAP}{ALT-e}");
  ASSERT_EQ(result.outcome, Outcome::Chained) << result.errorText;
  // The label starts one cell further right on the employer forms and is one cell wider. The 12
  // cells take "Abs/Uwk Hrs" (11) and one blank, and the 11 cells take "Absent Hrs" (10) and one
  // blank.
  const int left = c.member->employer ? 40 : 39;
  const int width = c.member->employer ? 12 : 11;
  EXPECT_EQ(FormCells(f.System().Snapshots().at(0), left, 4, width),
            c.shown + std::string(width - c.shown.size(), ' '));
}

// On the employee forms F in either case gives "Absent Hrs", while P, C and a blank type all give
// "Unworked". The employer cases use F and P to show that employee 1's type has no effect there.
INSTANTIATE_TEST_SUITE_P(
    Types, AbsentLabel,
    testing::Values(AbsentCase{&Members()[0], "F", "Absent Hrs"}, AbsentCase{&Members()[0], "f", "Absent Hrs"},
                    AbsentCase{&Members()[1], "f", "Absent Hrs"}, AbsentCase{&Members()[0], "P", "Unworked"},
                    AbsentCase{&Members()[1], "C", "Unworked"}, AbsentCase{&Members()[0], " ", "Unworked"},
                    AbsentCase{&Members()[2], "F", "Abs/Uwk Hrs"}, AbsentCase{&Members()[3], "P", "Abs/Uwk Hrs"}));

// The label follows the employee shown: it is set again at every show.
TEST(AbsentLabel, FollowsTheEmployeeShown) {
  TotalsFixture f;
  f.SetEmployee(1, "Ann", "", "Full", "F");
  f.SetEmployee(2, "Bob", "", "Part", "P");
  // Going to employee 2 and back matters: the third snapshot would still read "Unworked" if the
  // label were changed in one direction only.
  const term::RunResult result = f.Start("dv32_EE2", 5, "{SNAP}{ALT-n}{SNAP}{ALT-p}{SNAP}{ALT-e}");
  ASSERT_EQ(result.outcome, Outcome::Chained) << result.errorText;
  const auto& snaps = f.System().Snapshots();
  // Stops the test here if a snapshot is missing, since the lines below index the list without a
  // check.
  ASSERT_EQ(snaps.size(), 3u);
  EXPECT_EQ(FormCells(snaps[0], 39, 4, 11), "Absent Hrs ");
  EXPECT_EQ(FormCells(snaps[1], 39, 4, 11), "Unworked   ");
  EXPECT_EQ(FormCells(snaps[2], 39, 4, 11), "Absent Hrs ");
}

// "Elig Term Pay" needs 13 cells. The form of code 4 has 12 at this place and drops the whole last
// word, not just its last letter, while the form of code 5 has 13 and shows it all.
TEST(TotalsLabels, EligTermIsCutOnTheEmployeeMtdFormOnly) {
  TotalsFixture f;
  const term::RunResult mtd = f.Start("dv32_EE2", 4, "{SNAP}{ALT-e}");
  ASSERT_EQ(mtd.outcome, Outcome::Chained) << mtd.errorText;
  EXPECT_EQ(FormCells(f.System().Snapshots().at(0), 13, 12, 12), "Elig Term   ");
  // The second run has its own fixture, so its snapshot 0 is certain to be the one from code 5.
  TotalsFixture g;
  const term::RunResult ytd = g.Start("dv32_EE2", 5, "{SNAP}{ALT-e}");
  ASSERT_EQ(ytd.outcome, Outcome::Chained) << ytd.errorText;
  EXPECT_EQ(FormCells(g.System().Snapshots().at(0), 13, 12, 13), "Elig Term Pay");
}

// The name labels show the stored fields with their filling blanks; a free number shows its
// stored first name (byte 234 and "Blank") and zero totals.
TEST(TotalsLabels, NameLabelsShowTheStoredFields) {
  TotalsFixture f;
  f.SetEmployee(1, "John", "", "Citizen", "F");
  // The form is driven by direct calls here instead of keys, so captions can be read from the
  // labels themselves, trailing blanks included. The last argument, false, selects edit mode.
  StartedTotals started(f, EmployeeMtd(), false);
  editors::TotalsScreen& form = started.Form();
  EXPECT_EQ(form.FindLabel("lblFirstName")->Caption(), "John      ");
  EXPECT_EQ(form.FindLabel("lblMiddleName")->Caption(), "          ");
  EXPECT_EQ(form.FindLabel("lblSurname")->Caption(), "Citizen             ");
  form.StepToNextRecord();
  // The literal is split because a hex escape takes every hex digit that follows it: in one piece,
  // the B of "Blank" would be read as part of the number. With the 4 blanks the name fills 10
  // characters, like "John" with its 6.
  EXPECT_EQ(form.FindLabel("lblFirstName")->Caption(), "\xEA" "Blank    ");
  EXPECT_EQ(form.FieldBoxes[9].Text(), "0.00");
  EXPECT_EQ(form.Caption(), "C:\\PAY\\EEMTDDAT : Employee  2  MTD Data @ 15/03/1996");
}

TEST(TotalsLabels, TheEmployerFormsHaveNoNameLabels) {
  for (const Member* m : {&Members()[2], &Members()[3]}) {
    TotalsFixture f;
    StartedTotals started(f, *m, false);
    // FindLabel gives a null pointer for a name the form does not have, so this test needs no
    // catalogue of the labels that do exist.
    for (const char* name : {"lblFirstName", "lblMiddleName", "lblSurname"})
      EXPECT_EQ(started.Form().FindLabel(name), nullptr) << m->name << " " << name;
  }
}

// Labels whose place differs between the forms: Left, Width, TabIndex on each.
struct LabelCase {
  const Member* member;
  // A plain character pointer, so it has to be turned into a string before it is compared by
  // content, as the height check below does.
  const char* name;
  int left, top, width, tabIndex;
};

void PrintTo(const LabelCase& c, std::ostream* os) { *os << c.member->name << " " << c.name; }

class LabelPlace : public testing::TestWithParam<LabelCase> {};

TEST_P(LabelPlace, StandsWhereItsFormHasIt) {
  const LabelCase& c = GetParam();
  TotalsFixture f;
  StartedTotals started(f, *c.member, false);
  const forms::Label* label = started.Form().FindLabel(c.name);
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->Left(), c.left);
  EXPECT_EQ(label->Top(), c.top);
  EXPECT_EQ(label->Width(), c.width);
  EXPECT_EQ(label->TabIndex(), c.tabIndex);
  // The pay count label alone among these cases is two rows high, which is what lets its text run
  // over rows 1 and 2.
  EXPECT_EQ(label->Height(), std::string(c.name) == "lblPaysProcessed" ? 2 : 1);
}

// lblSurname ends at the same cell on both employee forms: 25 + 21 and 24 + 22 are both 46. The
// employer forms lack three buttons, three name labels and the list, so their later tab numbers
// are lower by seven: lbl31 has 68 on Members()[0] and 61 on Members()[2].
INSTANTIATE_TEST_SUITE_P(
    Places, LabelPlace,
    testing::Values(LabelCase{&Members()[2], "lblPaysProcessed", 53, 1, 13, 62},
                    LabelCase{&Members()[1], "lblPaysProcessed", 52, 1, 11, 69},
                    LabelCase{&Members()[3], "lbl9", 15, 6, 10, 40}, LabelCase{&Members()[2], "lbl9", 14, 6, 10, 40},
                    LabelCase{&Members()[2], "lbl11", 41, 6, 10, 35}, LabelCase{&Members()[0], "lbl11", 39, 6, 8, 41},
                    LabelCase{&Members()[1], "lbl11", 39, 6, 12, 41}, LabelCase{&Members()[1], "lblSurname", 25, 2, 21, 38},
                    LabelCase{&Members()[0], "lblSurname", 24, 2, 22, 38},
                    LabelCase{&Members()[0], "Label1", 26, 10, 13, 70}, LabelCase{&Members()[3], "Label1", 27, 10, 13, 63},
                    LabelCase{&Members()[0], "lbl31", 52, 14, 12, 68}, LabelCase{&Members()[2], "lbl31", 53, 14, 12, 61}));

}  // namespace
