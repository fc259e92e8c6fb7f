// The allowances editor dv32fm11 on a real allowdat: the form and its table of boxes, what a
// fresh record shows, what each box stores, and the names above the rows.
#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>

#include "tests/editors_data/data_fixture.h"

namespace {

using namespace data_test;
using editors::eee::AllowanceColumn;
using editors::eee::dv32fm11;

// ---- the form ----

TEST(AllowancesForm, BoxesFollowTheirRowsAndColumns) {
  DataFixture f;
  EeeScreen s(f, 1);
  dv32fm11& form = s.R().fm11.Get();
  EXPECT_EQ(form.Left(), 1);
  EXPECT_EQ(form.Top(), 2);  // centred from Top 3
  EXPECT_EQ(form.Width(), 78);
  EXPECT_EQ(form.Height(), 20);
  ASSERT_EQ(form.Fields().size(), 30u);
  const int lefts[] = {1, 24, 29, 41, 46, 52};
  const int widths[] = {22, 4, 11, 4, 4, 4};
  const char* topics[] = {"Allowance Name", "Allowance Type", "Allowance $ Amount",
                          "Allowance Tax",  "Allowance Super", "Allowance Hol"};
  for (const auto& row : form.Fields()) {
    const int k = row.index / 6 + 1;
    const int column = row.index % 6;
    EXPECT_EQ(row.tabIndex, row.index);
    EXPECT_EQ(row.top, 3 * k + 1) << row.index;
    EXPECT_EQ(row.left, lefts[column]) << row.index;
    EXPECT_EQ(row.width, widths[column]) << row.index;
    EXPECT_EQ(row.topic, topics[column]) << row.index;
    EXPECT_EQ(form.FieldBoxes[row.index].TabIndex(), row.index);
  }
}

struct LabelCase {
  const char* name;
  const char* caption;
  int left, top, width, tabIndex;
};

void PrintTo(const LabelCase& c, std::ostream* os) { *os << c.name; }

class AllowancesLabels : public testing::TestWithParam<LabelCase> {};

TEST_P(AllowancesLabels, StandWhereTheFormPutsThem) {
  const LabelCase& c = GetParam();
  DataFixture f;
  EeeScreen s(f, 1);
  forms::Label* label = s.R().fm11->FindLabel(c.name);
  ASSERT_NE(label, nullptr) << c.name;
  EXPECT_EQ(label->Caption(), c.caption);
  EXPECT_EQ(label->Left(), c.left);
  EXPECT_EQ(label->Top(), c.top);
  EXPECT_EQ(label->Width(), c.width);
  EXPECT_EQ(label->TabIndex(), c.tabIndex);
}

// The 30 column labels, row by row: their widths and tab order differ from row to row.
INSTANTIATE_TEST_SUITE_P(
    ColumnLabels, AllowancesLabels,
    testing::Values(LabelCase{"lbl3", "Allowance 1 Name", 1, 3, 17, 39}, LabelCase{"lbl4", "Type", 24, 3, 4, 46},
                    LabelCase{"lbl5", "$ Amount", 29, 3, 10, 47}, LabelCase{"lbl6", "Tax", 41, 3, 4, 42},
                    LabelCase{"lbl7", "Super", 46, 3, 6, 43}, LabelCase{"Label1", "Hol", 52, 3, 4, 65},
                    LabelCase{"lbl9", "Allowance 2 Name", 1, 6, 17, 44}, LabelCase{"lbl10", "Type", 24, 6, 4, 45},
                    LabelCase{"lbl11", "$ Amount", 29, 6, 10, 40}, LabelCase{"lbl12", "Tax", 41, 6, 4, 54},
                    LabelCase{"lbl13", "Super", 46, 6, 6, 48}, LabelCase{"Label2", "Hol", 52, 6, 3, 66},
                    LabelCase{"lbl15", "Allowance 3 Name", 1, 9, 18, 41}, LabelCase{"lbl16", "Type", 24, 9, 4, 55},
                    LabelCase{"lbl17", "$ Amount", 29, 9, 9, 49}, LabelCase{"lbl18", "Tax", 41, 9, 4, 50},
                    LabelCase{"lbl19", "Super", 46, 9, 6, 51}, LabelCase{"Label3", "Hol", 52, 9, 4, 67},
                    LabelCase{"lbl21", "Allowance 4 Name", 1, 12, 16, 52}, LabelCase{"lbl22", "Type", 24, 12, 4, 53},
                    LabelCase{"lbl23", "$ Amount", 29, 12, 9, 57}, LabelCase{"lbl24", "Tax", 41, 12, 4, 58},
                    LabelCase{"lbl25", "Super", 46, 12, 6, 59}, LabelCase{"Label4", "Hol", 52, 12, 4, 68},
                    LabelCase{"lbl27", "Allowance 5 Name", 1, 15, 17, 60}, LabelCase{"lbl28", "Type", 24, 15, 4, 61},
                    LabelCase{"lbl29", "$ Amount", 29, 15, 9, 62}, LabelCase{"lbl30", "Tax", 41, 15, 4, 63},
                    LabelCase{"lbl31", "Super", 46, 15, 6, 64}, LabelCase{"Label5", "Hol", 52, 15, 4, 69}),
    [](const testing::TestParamInfo<LabelCase>& i) { return std::string(i.param.name); });

// ---- a fresh record ----

TEST(AllowancesShow, AFreshRecordShowsTheInitialEntriesWithTheNames) {
  DataFixture f;
  WriteEmployee(f, 2, "Mary", "", "Smith");
  EeeScreen s(f, 1);
  ASSERT_FALSE(s.Keys("{ALT-n}"));
  dv32fm11& form = s.R().fm11.Get();
  for (int k = 1; k <= 5; ++k) {
    EXPECT_EQ(form.Box(k, editors::eee::kAllowanceName).Text(), "**********") << k;
    EXPECT_EQ(form.Box(k, editors::eee::kAllowanceType).Text(), "$") << k;
    EXPECT_EQ(form.Box(k, editors::eee::kAllowanceAmount).Text(), "0.00") << k;
    EXPECT_EQ(form.Box(k, editors::eee::kAllowanceTax).Text(), "Y") << k;
    EXPECT_EQ(form.Box(k, editors::eee::kAllowanceSuper).Text(), "Y") << k;
    EXPECT_EQ(form.Box(k, editors::eee::kAllowanceHol).Text(), "N") << k;
  }
  EXPECT_EQ(form.Caption(), "C:\\PAY\\ALLOWDAT : Employee  2  Allowance Data @ 15/03/1996");
  // The stored name fields with their filling blanks.
  EXPECT_EQ(form.lblFirstName.Caption(), "Mary      ");
  EXPECT_EQ(form.lblMiddleName.Caption(), std::string(10, ' '));
  EXPECT_EQ(form.lblSurname.Caption(), "Smith" + std::string(15, ' '));
  ASSERT_FALSE(s.Keys("{ALT-p}"));
  // A free number: the mark, then "Blank" as the initialisation left it.
  EXPECT_EQ(form.lblFirstName.Caption(), "\xEA" "Blank    ");
  EXPECT_EQ(form.Caption(), "C:\\PAY\\ALLOWDAT : Employee  1  Allowance Data @ 15/03/1996");
}

TEST(AllowancesStore, NextPreviousAndExitLeaveAFreshFileAsItWas) {
  DataFixture f;
  const std::string before = FileBytes(f.DataFile("allowdat"));
  const term::RunResult result = f.Start("dv32_EEE", 1, "{ALT-n}{ALT-p}{ALT-e}");
  ASSERT_EQ(result.outcome, Outcome::Chained) << result.errorText;
  EXPECT_EQ(FileBytes(f.DataFile("allowdat")), before);
}

TEST(AllowancesStore, ARowTypedAndRecordedIsStoredByItsRules) {
  DataFixture f;
  const std::string before = RecordBytes(f.DataFile("allowdat"), kAllowanceLength, 1);
  EeeScreen s(f, 1);
  ASSERT_FALSE(s.Keys(Tabs(6) + "Tool Allowance{TAB}h{TAB}12.345678{TAB}yes{TAB}n{TAB}y{ALT-r}"));
  const std::string record = RecordBytes(f.DataFile("allowdat"), kAllowanceLength, 1);
  EXPECT_EQ(record.substr(34, 32), "Tool Allowance      H" + std::string("\x41\xE2\x01\0\0\0\0\0", 8) + "YNY");
  // Everything else is as it was: the key, the other four entries, the record end.
  EXPECT_EQ(record.substr(0, 34), before.substr(0, 34));
  EXPECT_EQ(record.substr(66), before.substr(66));
  // Record shows the record again from the file.
  EXPECT_EQ(s.R().fm11->FieldBoxes[8].Text(), "12.3457");
  EXPECT_EQ(s.R().fm11->FieldBoxes[7].Text(), "H");
}

// ---- what each box stores ----

struct EntryCase {
  int box;             // FieldBoxes(index): entry 1 + index / 6, column index % 6
  std::string typed;
  std::string stored;  // the field's bytes
  bool overflow = false;  // too large for the field: "Overflow" (answered), the field as it was
};

void PrintTo(const EntryCase& c, std::ostream* os) { *os << "box " << c.box << " \"" << c.typed << "\""; }

// The offset of a box's field in allowdat.
int FieldOffset(int box) {
  const int offsets[] = {0, 20, 21, 29, 30, 31};
  return 2 + 32 * (box / 6) + offsets[box % 6];
}

class AllowancesEntry : public testing::TestWithParam<EntryCase> {};

TEST_P(AllowancesEntry, StoresTheFieldByItsRule) {
  const EntryCase& c = GetParam();
  DataFixture f;
  const term::RunResult result =
      f.Start("dv32_EEE", 1, Tabs(c.box) + c.typed + "{ALT-r}" + (c.overflow ? "{ENTER}" : "") + "{ALT-e}");
  ASSERT_EQ(result.outcome, Outcome::Chained) << result.errorText;
  if (c.overflow) {
    ASSERT_EQ(f.System().MessageBoxes().size(), 1u);
    EXPECT_EQ(f.System().MessageBoxes()[0].text, "Overflow");
  }
  const std::string record = RecordBytes(f.DataFile("allowdat"), kAllowanceLength, 1);
  EXPECT_EQ(record.substr(static_cast<std::size_t>(FieldOffset(c.box)), c.stored.size()), c.stored);
}

INSTANTIATE_TEST_SUITE_P(
    Entries, AllowancesEntry,
    testing::Values(
        // Names as typed, blanks in front kept, cut or blank-filled to 20.
        EntryCase{0, "  Meals", "  Meals" + std::string(13, ' ')},
        EntryCase{24, "A name of more than twenty", "A name of more than "},
        // Amounts: the exact value of the entry rounded to 1/10000, ties to even.
        EntryCase{2, "7.12345", MoneyBytes(71235)}, EntryCase{2, "99.99995", MoneyBytes(999999)},
        EntryCase{2, "0.12345", MoneyBytes(1235)}, EntryCase{14, "12.345678", MoneyBytes(123457)},
        // Nothing above 0 or no number: 0; more than a Currency holds: the amount as it was.
        EntryCase{2, "-5", MoneyBytes(0)}, EntryCase{2, "abc", MoneyBytes(0)},
        EntryCase{2, "1E16", MoneyBytes(0), true}, EntryCase{2, "99999999999999999999", MoneyBytes(0), true},
        // Types: the first character in capitals, never tested; a blank when empty.
        EntryCase{1, "{DEL}", " "}, EntryCase{1, "x", "X"}, EntryCase{1, "h", "H"}, EntryCase{7, "kilometre", "K"},
        EntryCase{13, " d", " "},
        // Flags: "Y" or "N" exactly after capitals, else the column's default.
        EntryCase{3, "n", "N"}, EntryCase{3, "yes", "Y"}, EntryCase{3, " N", "Y"}, EntryCase{4, "n", "N"},
        EntryCase{4, "{DEL}", "Y"}, EntryCase{5, "y", "Y"}, EntryCase{5, "yes", "N"}, EntryCase{5, " Y", "N"},
        EntryCase{29, "Y", "Y"}));

TEST(AllowancesStore, ChangedNamesInTheBaseDataNeverMakeItWrite) {
  DataFixture f;
  WriteEmployee(f, 1, "Ann", "B", "Cole");
  const std::string before = FileBytes(f.DataFile("allowdat"));
  EeeScreen first(f, 1);
  ASSERT_TRUE(first.Keys("{ALT-e}"));
  WriteEmployee(f, 1, "Anne", "Beth", "Coleman", "P");
  EeeScreen second(f, 1);
  ASSERT_TRUE(second.Keys("{ALT-r}{ALT-e}"));
  EXPECT_EQ(FileBytes(f.DataFile("allowdat")), before);
  EXPECT_EQ(second.ChainedTo(), "dorvi32.exe");
}

}  // namespace
