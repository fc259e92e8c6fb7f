// The accumulated data editor dv32fm12 on a real eecumdat: what each box stores, the RDO credit
// raised to the RDO hours, the pictures, and the label of absent or unworked hours.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "tests/editors_data/data_fixture.h"

namespace {

using namespace data_test;
using editors::eee::dv32fm12;

// From the Record button to box 0: Previous, Next and Exit (Print is hidden in edit mode).
constexpr const char* kFromRecordToFirstBox = "{TAB}{TAB}{TAB}{TAB}";

// The offset of box i's field in eecumdat: the seven figures in record order.
int FieldOffset(int box) { return 2 + 8 * box; }

// Record n of eecumdat with the figures given (values times 10000).
void WriteAccum(EditorFixture& f, int n, const std::vector<std::int64_t>& raws) {
  Bytes b(RecordBytes(f.DataFile("eecumdat"), kAccumLength, n));
  for (std::size_t i = 0; i < raws.size(); ++i) b.Money(FieldOffset(static_cast<int>(i)), raws[i]);
  WriteRecordBytes(f.DataFile("eecumdat"), kAccumLength, n, b);
}

TEST(AccumForm, SevenBoxesInTheirPlaces) {
  DataFixture f;
  EeeScreen s(f, 3);
  dv32fm12& form = s.R().fm12.Get();
  EXPECT_EQ(form.Left(), 4);
  EXPECT_EQ(form.Top(), 2);
  EXPECT_EQ(form.Width(), 71);
  EXPECT_EQ(form.Height(), 21);
  EXPECT_EQ(form.lstList->Width(), 27);
  EXPECT_EQ(form.lstList->Height(), 12);
  const int tops[] = {4, 7, 9, 11, 13, 15, 17};
  const char* topics[] = {"Total Hrs Since Last Update", "Abs/Unwork Hrs Since Last Update",
                          "Total Norm Pay Since Last Update", "Annual Leave Credit", "Sick Leave Credit",
                          "RDO Hours/Credit", "RDO Hours/Credit"};
  ASSERT_EQ(form.Fields().size(), 7u);
  for (const auto& row : form.Fields()) {
    EXPECT_EQ(row.left, 38);
    EXPECT_EQ(row.width, 13);
    EXPECT_EQ(row.tabIndex, row.index);
    EXPECT_EQ(row.top, tops[row.index]) << row.index;
    EXPECT_EQ(row.topic, topics[row.index]) << row.index;
  }
  EXPECT_EQ(form.Caption(), "C:\\PAY\\EECUMDAT : Employee  1  Accum Data @ 15/03/1996");
}

// ---- what each box stores ----

struct FigureCase {
  int box;
  std::string typed;
  std::int64_t stored;  // times 10000
  bool overflow = false;  // too large for the field: "Overflow" (answered), the figure as it was
};

void PrintTo(const FigureCase& c, std::ostream* os) { *os << "box " << c.box << " \"" << c.typed << "\""; }

class AccumFigure : public testing::TestWithParam<FigureCase> {};

TEST_P(AccumFigure, StoresNoFigureBelowZero) {
  const FigureCase& c = GetParam();
  DataFixture f;
  const term::RunResult result =
      f.Start("dv32_EEE", 3, Tabs(c.box) + c.typed + "{ALT-r}" + (c.overflow ? "{ENTER}" : "") + "{ALT-e}");
  ASSERT_EQ(result.outcome, Outcome::Chained) << result.errorText;
  if (c.overflow) {
    ASSERT_EQ(f.System().MessageBoxes().size(), 1u);
    EXPECT_EQ(f.System().MessageBoxes()[0].text, "Overflow");
  }
  const std::string record = RecordBytes(f.DataFile("eecumdat"), kAccumLength, 1);
  EXPECT_EQ(record.substr(static_cast<std::size_t>(FieldOffset(c.box)), 8), MoneyBytes(c.stored));
}

INSTANTIATE_TEST_SUITE_P(
    Figures, AccumFigure,
    testing::Values(FigureCase{3, "-8", 0}, FigureCase{4, "abc", 0}, FigureCase{0, "7.125", 71250},
                    FigureCase{1, "12.34567", 123457}, FigureCase{2, "1234.5", 12345000},
                    FigureCase{5, "1E20", 0, true}, FigureCase{4, "76.5 hours", 765000}));

TEST(AccumRdo, ACreditTypedBelowTheHoursIsStoredAsTheHours) {
  DataFixture f;
  EeeScreen s(f, 3);
  ASSERT_FALSE(s.Keys(Tabs(5) + "16{TAB}10{ALT-r}"));
  const std::string record = RecordBytes(f.DataFile("eecumdat"), kAccumLength, 1);
  EXPECT_EQ(record.substr(42, 16), MoneyBytes(160000) + MoneyBytes(160000));
  EXPECT_EQ(s.R().fm12->FieldBoxes[6].Text(), "16.00");
}

TEST(AccumRdo, AStoredCreditBelowTheHoursIsRaisedOnlyWithTheNextChange) {
  DataFixture f;
  WriteAccum(f, 1, {0, 0, 0, 0, 0, 80000, 50000});  // RDO hours 8, credit 5
  const std::string stored = FileBytes(f.DataFile("eecumdat"));
  EeeScreen s(f, 3);
  // Shown as stored; Record alone writes nothing.
  EXPECT_EQ(s.R().fm12->FieldBoxes[6].Text(), "05.00");
  ASSERT_FALSE(s.Keys("{ALT-r}"));
  EXPECT_EQ(FileBytes(f.DataFile("eecumdat")), stored);
  EXPECT_EQ(s.R().fm12->FieldBoxes[6].Text(), "05.00");
  // A change to another figure stores the raise with it.
  ASSERT_FALSE(s.Keys(kFromRecordToFirstBox + std::string("100{ALT-r}")));
  const std::string record = RecordBytes(f.DataFile("eecumdat"), kAccumLength, 1);
  EXPECT_EQ(record.substr(2, 8), MoneyBytes(1000000));
  EXPECT_EQ(record.substr(42, 16), MoneyBytes(80000) + MoneyBytes(80000));
  EXPECT_EQ(s.R().fm12->FieldBoxes[6].Text(), "08.00");
}

TEST(AccumRdo, AStoredNegativeFigureReachesTheFileAsZeroWithTheNextChange) {
  DataFixture f;
  WriteAccum(f, 1, {0, 0, 0, -5000});  // annual leave credit -0.5
  const std::string stored = FileBytes(f.DataFile("eecumdat"));
  EeeScreen s(f, 3);
  EXPECT_EQ(s.R().fm12->FieldBoxes[3].Text(), "(00.50)");
  ASSERT_FALSE(s.Keys("{ALT-n}{ALT-p}"));
  EXPECT_EQ(FileBytes(f.DataFile("eecumdat")), stored);
  ASSERT_FALSE(s.Keys("{TAB}{TAB}{TAB}" + Tabs(4) + "3{ALT-r}"));  // from Previous: Next, Exit, box 0
  const std::string record = RecordBytes(f.DataFile("eecumdat"), kAccumLength, 1);
  EXPECT_EQ(record.substr(26, 16), MoneyBytes(0) + MoneyBytes(30000));
}

// ---- pictures and labels ----

struct PictureCase {
  int box;
  std::int64_t stored;
  const char* shown;
};

void PrintTo(const PictureCase& c, std::ostream* os) { *os << "box " << c.box << " " << c.stored; }

class AccumPicture : public testing::TestWithParam<PictureCase> {};

TEST_P(AccumPicture, ShowsTheFigureByItsPicture) {
  const PictureCase& c = GetParam();
  DataFixture f;
  std::vector<std::int64_t> raws(7, 0);
  raws[static_cast<std::size_t>(c.box)] = c.stored;
  WriteAccum(f, 1, raws);
  EeeScreen s(f, 3);
  EXPECT_EQ(s.R().fm12->FieldBoxes[c.box].Text(), c.shown);
}

INSTANTIATE_TEST_SUITE_P(Pictures, AccumPicture,
                         testing::Values(PictureCase{0, 80000, "08.00"}, PictureCase{0, 0, "00.00"},
                                         PictureCase{0, 71250, "07.125"}, PictureCase{2, 12345000, "1234.50"},
                                         PictureCase{3, -5000, "(00.50)"}, PictureCase{2, 0, "00.00"},
                                         PictureCase{4, 1234567, "123.4567"}));

struct AbsentCase {
  const char* employmentType;
  std::vector<std::string> lines;
};

void PrintTo(const AbsentCase& c, std::ostream* os) { *os << "type \"" << c.employmentType << "\""; }

class AccumAbsentLabel : public testing::TestWithParam<AbsentCase> {};

TEST_P(AccumAbsentLabel, NamesAbsentHoursForFullTimeAsStored) {
  const AbsentCase& c = GetParam();
  DataFixture f;
  WriteEmployee(f, 1, "Ann", "", "Cole", c.employmentType);
  EeeScreen s(f, 3);
  EXPECT_EQ(s.R().fm12->lblAbsentUnworkedHours.Lines(), c.lines);
}

INSTANTIATE_TEST_SUITE_P(
    Types, AccumAbsentLabel,
    testing::Values(AbsentCase{"F", {"Total Absent Hours Since", "Last Update"}},
                    AbsentCase{"P", {"Total Unworked Hours", "Since Last Update"}},
                    AbsentCase{"C", {"Total Unworked Hours", "Since Last Update"}},
                    AbsentCase{"f", {"Total Unworked Hours", "Since Last Update"}}));

TEST(AccumShow, TheNamesAndTheLabelFollowEachEmployeeShown) {
  DataFixture f;
  WriteEmployee(f, 1, "Ann", "May", "Cole", "F");
  WriteEmployee(f, 2, "Bob", "", "Dunn", "P");
  EeeScreen s(f, 3);
  dv32fm12& form = s.R().fm12.Get();
  EXPECT_EQ(form.lblFirstName.Caption(), "Ann       ");
  EXPECT_EQ(form.lblMiddleName.Caption(), "May       ");
  EXPECT_EQ(form.lblSurname.Caption(), "Cole" + std::string(16, ' '));
  ASSERT_FALSE(s.Keys("{ALT-n}"));
  EXPECT_EQ(form.lblFirstName.Caption(), "Bob       ");
  EXPECT_EQ(form.lblAbsentUnworkedHours.Caption(), "Total Unworked Hours Since Last Update");
  EXPECT_EQ(form.Caption(), "C:\\PAY\\EECUMDAT : Employee  2  Accum Data @ 15/03/1996");
}

}  // namespace
