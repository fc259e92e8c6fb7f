// The employee base data editor dv32fm4 on a real eefile: what each box stores, the display
// rules, when a record is written, Delete, and the selection list.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "common/records.h"
#include "editors/eee/eeedit.h"
#include "tests/editors/editor_test_util.h"

namespace {

using namespace editor_test;

constexpr int kEmployeeLength = 238;
constexpr int kOptionStop = -1;

// From the Next button back to box 0: Delete, Exit, then the first box.
constexpr const char* kFromNextToFirstBox = "{TAB}{TAB}{TAB}";

// The focus order from box 0 of an active, full-time employee without a Medicare variation
// (boxes 6, 13 and 24 to 26 are hidden): the tab stops up to the last box.
const std::vector<int> kTabOrder = {0, 1, 2, 3, 12, 7, 8, 9, 10, 11, 5, 21, 14, 4, kOptionStop,
                                    22, 15, 16, 17, 18, 19, 20, 23, 27};

// The keys that take the focus from box 0 to the box.
std::string TabsTo(int box) {
  std::string keys;
  for (int stop : kTabOrder) {
    if (stop == box) return keys;
    keys += "{TAB}";
  }
  ADD_FAILURE() << "box " << box << " is not in the tab order";
  return keys;
}

// The empty record of employee n with the first name given (the mark and "Blank" after the
// initialisation, the mark alone after a deletion), built at the field offsets.
Bytes EmptyEmployee(int n, std::string_view firstName) {
  const std::string key = common::RecordKey(n);
  Bytes b(kEmployeeLength);
  b.Text(0, key, 2).Text(2, "A", 1).Text(3, "", 15).Text(18, firstName, 10).Text(28, "", 10).Text(38, "", 20);
  b.Text(58, "", 20).Text(78, "", 15).Text(93, "", 3).Text(96, "", 4).Text(100, "", 14);
  b.Text(114, "01/01/1753", 10).Text(124, "01/01/1753", 10).Text(134, "01/01/1753", 10).Text(144, "", 11);
  b.Text(155, "Y", 1).Text(156, "N", 1).Text(157, "N", 1).Text(158, "N", 1).Int16(159, 0).Money(161, 0);
  b.Text(169, "000-000", 7).Text(176, "000000000", 9).Text(185, "000000", 6).Text(191, "", 10).Text(201, "", 10);
  b.Text(211, "F", 1).Money(212, 100000).Money(220, 0).Int16(228, 1).Text(230, "W", 1).Int16(231, 1);
  b.Text(233, "N", 1).Text(234, "Y", 1).Text(235, "N", 1).Raw(236, "\r\n");
  return b;
}

const std::string kMark(1, '\xEA');

// ---- what each box stores ----

struct BoxCase {
  int box;
  std::string typed;
  int offset;          // of the field in the record
  std::string stored;  // the field's bytes
  bool overflow = false;  // too large for the field: "Overflow" (answered), the field as it was
};

void PrintTo(const BoxCase& c, std::ostream* os) { *os << "box " << c.box << " \"" << c.typed << "\""; }

std::string Int16Bytes(std::int16_t v) { return Bytes(2).Int16(0, v).str(); }
std::string MoneyBytes(std::int64_t raw) { return Bytes(8).Money(0, raw).str(); }

class BaseDataBox : public testing::TestWithParam<BoxCase> {};

TEST_P(BaseDataBox, StoresTheFieldByItsRule) {
  const BoxCase& c = GetParam();
  EditorFixture f;
  // Over the free employee 1: the box typed, then Record and Exit.
  const std::string keys = TabsTo(c.box) + c.typed + "{ALT-r}" + (c.overflow ? "{ENTER}" : "") + "{ALT-e}";
  const term::RunResult result = f.Start("dv32_EEE", 2, keys);
  ASSERT_EQ(result.outcome, Outcome::Chained) << result.errorText;
  if (c.overflow) {
    ASSERT_EQ(f.System().MessageBoxes().size(), 1u);
    EXPECT_EQ(f.System().MessageBoxes()[0].text, "Overflow");
  }
  const std::string record = RecordBytes(f.DataFile("eefile"), kEmployeeLength, 1);
  EXPECT_EQ(record.substr(static_cast<std::size_t>(c.offset), c.stored.size()), c.stored)
      << "box " << c.box << " typed \"" << c.typed << "\"";
}

INSTANTIATE_TEST_SUITE_P(
    Entries, BaseDataBox,
    testing::Values(
        // Texts are stored as typed, blank-filled or cut to the field.
        BoxCase{0, "  Ann", 18, "  Ann     "}, BoxCase{0, "Bartholomew", 18, "Bartholome"},
        // Dates: CheckDate, and "01/01/1753" for an empty or impossible date.
        BoxCase{5, "1011990", 124, "01/01/1990"}, BoxCase{5, "01011990", 124, "01/01/1990"},
        BoxCase{5, "1/3/1995", 124, "01/03/1995"}, BoxCase{5, "12/3/1995", 124, "12/03/1995"},
        BoxCase{5, "31/02/1995", 124, "01/01/1753"}, BoxCase{5, "{DEL}", 124, "01/01/1753"},
        BoxCase{12, "7041995", 114, "07/04/1995"}, BoxCase{12, "29/02/1995", 114, "01/01/1753"},
        // BSB, account and EFT id.
        BoxCase{18, "062 000", 169, "062-000"}, BoxCase{18, "062000", 169, "062-000"},
        BoxCase{18, "12345", 169, "123-45 "}, BoxCase{18, "000123", 169, "000-000"},
        BoxCase{18, "{DEL}", 169, "000-000"}, BoxCase{19, "123-456-789", 176, "123456789"},
        BoxCase{19, "12 34 56", 176, "   123456"}, BoxCase{19, "abc", 176, "000000000"},
        BoxCase{20, "12", 185, "12    "}, BoxCase{20, "0", 185, "000000"},
        // Flags.
        BoxCase{23, "n", 234, "N"}, BoxCase{23, "x", 234, "Y"}, BoxCase{27, "y", 235, "Y"},
        BoxCase{27, " Y", 235, "N"},
        // Number boxes: the value above 0, else the default; never 0 for the award and the
        // year; "Overflow" and the field as it was (a free employee's rate is 10.00) when the
        // value does not fit it.
        BoxCase{15, "7", 228, Int16Bytes(7)}, BoxCase{15, "0", 228, Int16Bytes(1)},
        BoxCase{15, "-3", 228, Int16Bytes(1)}, BoxCase{15, "2.5", 228, Int16Bytes(2)},
        BoxCase{15, "3.5", 228, Int16Bytes(4)}, BoxCase{15, "0.4", 228, Int16Bytes(1)},
        BoxCase{15, "40000", 228, Int16Bytes(1), true}, BoxCase{15, "abc", 228, Int16Bytes(1)},
        BoxCase{21, "0.5", 231, Int16Bytes(1)}, BoxCase{21, "4", 231, Int16Bytes(4)},
        BoxCase{4, "12.34567", 212, MoneyBytes(123457)}, BoxCase{4, "-5", 212, MoneyBytes(0)},
        BoxCase{4, "abc", 212, MoneyBytes(0)}, BoxCase{4, "1E30", 212, MoneyBytes(100000), true},
        BoxCase{22, "123.50", 161, MoneyBytes(1235000)}, BoxCase{22, "-1", 161, MoneyBytes(0)}));

// ---- when a record is written ----

// Employee 1 as stored by hand: values that the screen shows differently from the file.
Bytes UnnormalisedEmployee() {
  Bytes b = EmptyEmployee(1, "Mary");
  b.Text(3, "  Clerk", 15).Text(38, "Smith", 20);
  b.Text(134, "05/05/1995", 10);  // a termination date on an active employee
  b.Text(155, "y", 1);            // a small flag
  b.Money(161, 1235000);          // a rebate of 123.50
  b.Money(220, 50000);            // a holiday loading on a full-time employee
  b.Text(233, "Y", 1).Text(230, "M", 1);  // RDOs on a monthly employee
  return b;
}

TEST(BaseDataStore, AnUntouchedRecordIsNeverWritten) {
  EditorFixture f;
  WriteRecordBytes(f.DataFile("eefile"), kEmployeeLength, 1, UnnormalisedEmployee());
  const std::string before = editor_test::FileBytes(f.DataFile("eefile"));
  // Next, Previous, Next on the last number aside, Select and a pick, then Exit.
  const term::RunResult result = f.Start("dv32_EEE", 2, "{ALT-n}{ALT-p}{ALT-s}{ENTER}{ALT-e}");
  ASSERT_EQ(result.outcome, Outcome::Chained) << result.errorText;
  EXPECT_EQ(editor_test::FileBytes(f.DataFile("eefile")), before);
}

TEST(BaseDataStore, AChangeIsStoredByNextWithWhatTheScreenShows) {
  EditorFixture f;
  WriteRecordBytes(f.DataFile("eefile"), kEmployeeLength, 1, UnnormalisedEmployee());
  const std::string second = RecordBytes(f.DataFile("eefile"), kEmployeeLength, 2);
  const term::RunResult result = f.Start("dv32_EEE", 2, "{TAB}{TAB}Jones{ALT-n}{ALT-e}");
  ASSERT_EQ(result.outcome, Outcome::Chained) << result.errorText;
  Bytes expected = UnnormalisedEmployee();
  expected.Text(3, "Clerk", 15)            // shown trimmed, read back so
      .Text(38, "Jones", 20)               // the change
      .Text(134, "01/01/1753", 10)         // no termination date unless terminated
      .Text(155, "Y", 1)                   // the flag as its option shows it
      .Money(161, 1240000)                 // the rebate in whole dollars
      .Money(220, 0)                       // no holiday loading unless casual
      .Text(233, "N", 1);                  // no RDOs when paid monthly
  EXPECT_EQ(RecordBytes(f.DataFile("eefile"), kEmployeeLength, 1), expected.str());
  EXPECT_EQ(RecordBytes(f.DataFile("eefile"), kEmployeeLength, 2), second);
}

TEST(BaseDataStore, NextOnTheLastNumberStoresThenSaysSo) {
  EditorFixture f;
  // Free numbers are not listed: step to 99, type a name, Next again.
  std::string keys;
  for (int i = 1; i < 99; ++i) keys += "{ALT-n}";
  keys += std::string(kFromNextToFirstBox) + "Zed{ALT-n}{ENTER}{ALT-e}";
  const term::RunResult result = f.Start("dv32_EEE", 2, keys);
  ASSERT_EQ(result.outcome, Outcome::Chained) << result.errorText;
  const auto boxes = f.System().MessageBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "This is the last employee.");
  EXPECT_EQ(boxes[0].title, "Edit Base Data");
  EXPECT_EQ(RecordBytes(f.DataFile("eefile"), kEmployeeLength, 99).substr(18, 10), "Zed       ");
}

// ---- display rules ----

TEST(BaseDataDisplay, RulesByEmploymentTypeStatusAndMedicare) {
  EditorFixture f;
  Bytes casual = EmptyEmployee(1, "Carl");
  casual.Text(211, "c", 1).Money(220, 12500).Text(233, "Y", 1);  // casual, loading 1.25, RDO "Y"
  Bytes terminated = EmptyEmployee(2, "Tess");
  terminated.Text(2, "T", 1).Text(134, "30/06/1995", 10);
  Bytes variation = EmptyEmployee(3, "Vera");
  variation.Text(156, "Y", 1).Text(157, "y", 1).Text(158, "Y", 1).Int16(159, 3);
  WriteRecordBytes(f.DataFile("eefile"), kEmployeeLength, 1, casual);
  WriteRecordBytes(f.DataFile("eefile"), kEmployeeLength, 2, terminated);
  WriteRecordBytes(f.DataFile("eefile"), kEmployeeLength, 3, variation);
  const term::RunResult result = f.Start("dv32_EEE", 2, "{SNAP}{ALT-n}{SNAP}{ALT-n}{SNAP}{ALT-e}");
  ASSERT_EQ(result.outcome, Outcome::Chained) << result.errorText;
  const auto& snaps = f.System().Snapshots();
  ASSERT_EQ(snaps.size(), 3u);
  EXPECT_TRUE(Contains(snaps[0], "Hol Load Rate")) << snaps[0];
  EXPECT_TRUE(Contains(snaps[0], "1.25")) << snaps[0];
  EXPECT_FALSE(Contains(snaps[0], "Date Terminated")) << snaps[0];
  EXPECT_FALSE(Contains(snaps[0], "Question")) << snaps[0];
  EXPECT_FALSE(Contains(snaps[1], "Hol Load Rate")) << snaps[1];
  EXPECT_TRUE(Contains(snaps[1], "Date Terminated")) << snaps[1];
  EXPECT_TRUE(Contains(snaps[1], "30/06/1995")) << snaps[1];
  EXPECT_TRUE(Contains(snaps[2], "Question  9")) << snaps[2];
  EXPECT_TRUE(Contains(snaps[2], "Question 11")) << snaps[2];
  EXPECT_TRUE(Contains(snaps[2], "Children")) << snaps[2];
  // Nothing was typed: nothing was written, the small flags and the casual's RDO included.
  EXPECT_EQ(RecordBytes(f.DataFile("eefile"), kEmployeeLength, 1), casual.str());
  EXPECT_EQ(RecordBytes(f.DataFile("eefile"), kEmployeeLength, 3), variation.str());
}

TEST(BaseDataDisplay, QuestionElevenNoClearsTheChildren) {
  EditorFixture f;
  Bytes variation = EmptyEmployee(1, "Vera");
  variation.Text(156, "Y", 1).Text(157, "Y", 1).Text(158, "Y", 1).Int16(159, 3);
  WriteRecordBytes(f.DataFile("eefile"), kEmployeeLength, 1, variation);
  // With the variation shown the question boxes 24, 26 and 25 follow the Medicare option.
  std::string keys = Tabs(16) + "n{ALT-r}{ALT-e}";
  const term::RunResult result = f.Start("dv32_EEE", 2, keys);
  ASSERT_EQ(result.outcome, Outcome::Chained) << result.errorText;
  Bytes expected = variation;
  expected.Text(158, "N", 1).Int16(159, 0);
  EXPECT_EQ(RecordBytes(f.DataFile("eefile"), kEmployeeLength, 1), expected.str());
}

// ---- Delete ----

struct SevenFiles {
  const char* name;
  int length;
};
constexpr SevenFiles kSevenFiles[] = {{"eefile", 238},   {"allowdat", 164}, {"eecumdat", 60}, {"paypdata", 377},
                                      {"eemtddat", 246}, {"eeytddat", 246}, {"termpay", 136}};

// Employee 3 in use, with something in each of the seven records.
void FillEmployeeThree(EditorFixture& f) {
  Bytes employee = EmptyEmployee(3, "Dora");
  employee.Text(38, "Delete", 20).Money(212, 250000);
  WriteRecordBytes(f.DataFile("eefile"), 238, 3, employee);
  for (const SevenFiles& file : kSevenFiles) {
    if (std::string_view(file.name) == "eefile") continue;
    std::string record = RecordBytes(f.DataFile(file.name), file.length, 3);
    record.replace(10, 8, std::string(8, '\x11'));  // an amount of each record
    WriteRecordBytes(f.DataFile(file.name), file.length, 3, record);
  }
}

TEST(BaseDataDelete, YesEmptiesAllSevenRecords) {
  EditorFixture f;
  FillEmployeeThree(f);
  std::vector<std::string> others;
  for (const SevenFiles& file : kSevenFiles) others.push_back(RecordBytes(f.DataFile(file.name), file.length, 4));
  // To employee 3, a change typed (not stored), Delete, "y".
  const term::RunResult result = f.Start("dv32_EEE", 2, std::string("{ALT-n}{ALT-n}") + kFromNextToFirstBox + "Changed{ALT-d}y{ENTER}{SNAP}{ALT-e}");
  ASSERT_EQ(result.outcome, Outcome::Chained) << result.errorText;

  const auto questions = f.System().InputBoxes();
  ASSERT_EQ(questions.size(), 1u);
  EXPECT_EQ(questions[0].title, "Delete Employee  3 Data");
  EXPECT_EQ(questions[0].defaultText, "N");
  EXPECT_EQ(questions[0].text,
            "    *** WARNING ***\rYou are about to remove ALL DATA for this employee\r\r"
            "Enter Y to proceed ... OR ...\rClick OK or Cancel or Press Enter or Esc to exit.");

  EXPECT_EQ(RecordBytes(f.DataFile("eefile"), 238, 3), EmptyEmployee(3, kMark).str());
  const std::string key = "03";
  // The initial records of the six other files, built at their offsets.
  Bytes allowance(164);
  allowance.Raw(0, key);
  for (int k = 0; k < 5; ++k) {
    const int at = 2 + 32 * k;
    allowance.Text(at, "**********", 20).Text(at + 20, "$", 1).Money(at + 21, 0).Text(at + 29, "YYN", 3);
  }
  allowance.Raw(162, "\r\n");
  Bytes accum(60);
  accum.Raw(0, key).Raw(58, "\r\n");
  Bytes pay(377);
  pay.Raw(0, key).Text(218, "N", 1).Raw(375, "\r\n");
  Bytes totals(246);
  totals.Raw(0, key).Raw(244, "\r\n");
  Bytes termPay(136);
  termPay.Raw(0, key).Text(2, "NN", 2).Money(60, 314000).Raw(134, "\r\n");
  EXPECT_EQ(RecordBytes(f.DataFile("allowdat"), 164, 3), allowance.str());
  EXPECT_EQ(RecordBytes(f.DataFile("eecumdat"), 60, 3), accum.str());
  EXPECT_EQ(RecordBytes(f.DataFile("paypdata"), 377, 3), pay.str());
  EXPECT_EQ(RecordBytes(f.DataFile("eemtddat"), 246, 3), totals.str());
  EXPECT_EQ(RecordBytes(f.DataFile("eeytddat"), 246, 3), totals.str());
  EXPECT_EQ(RecordBytes(f.DataFile("termpay"), 136, 3), termPay.str());
  // The neighbours are untouched.
  for (std::size_t i = 0; i < std::size(kSevenFiles); ++i)
    EXPECT_EQ(RecordBytes(f.DataFile(kSevenFiles[i].name), kSevenFiles[i].length, 4), others[i]) << kSevenFiles[i].name;
  // The free number is shown: its first name is the mark alone.
  ASSERT_EQ(f.System().Snapshots().size(), 1u);
  EXPECT_TRUE(Contains(f.System().Snapshots()[0], "EEFILE : Employee  3  Base Data")) << f.System().Snapshots()[0];
}

// Each of the six other files is paired with its record by name, and only a record of the
// file's own layout pairs with it: a list put in another order cannot cross them.
template <const common::DataFile& File, class Record>
concept PairsWith = requires(const Record& r) { editors::eee::Emptied<File>(r); };

TEST(BaseDataDelete, EachFileTakesOnlyARecordOfItsOwnLayout) {
  static_assert(PairsWith<common::kAllowanceFile, common::AllowanceRecord>);
  static_assert(PairsWith<common::kTermPayFile, common::TermPayRecord>);
  static_assert(!PairsWith<common::kAllowanceFile, common::AccumRecord>);
  static_assert(!PairsWith<common::kPayFile, common::TermPayRecord>);
  static_assert(!PairsWith<common::kAccumFile, common::TotalsRecord>);
  const editors::eee::EmptiedFile accum = editors::eee::Emptied<common::kAccumFile>(common::AccumRecord::Initial(3));
  EXPECT_EQ(accum.file.name, "eecumdat");
  EXPECT_EQ(accum.bytes, common::AccumRecord::Initial(3).Encode());
}

class BaseDataDeleteRefused : public testing::TestWithParam<std::string> {};

TEST_P(BaseDataDeleteRefused, ChangesNothingButStoresTheFormAsRecordDoes) {
  EditorFixture f;
  FillEmployeeThree(f);
  std::vector<std::string> before;
  for (const SevenFiles& file : kSevenFiles) before.push_back(editor_test::FileBytes(f.DataFile(file.name)));
  const term::RunResult result = f.Start("dv32_EEE", 2, "{ALT-n}{ALT-n}{ALT-d}" + GetParam() + "{ALT-e}");
  ASSERT_EQ(result.outcome, Outcome::Chained) << result.errorText;
  ASSERT_EQ(f.System().InputBoxes().size(), 1u);
  for (std::size_t i = 0; i < std::size(kSevenFiles); ++i)
    EXPECT_EQ(editor_test::FileBytes(f.DataFile(kSevenFiles[i].name)), before[i]) << kSevenFiles[i].name;
}

INSTANTIATE_TEST_SUITE_P(Answers, BaseDataDeleteRefused,
                         testing::Values("{ENTER}", "n{ENTER}", "{ESC}", "yes{ENTER}", " y{ENTER}", "{DEL}{ENTER}"));

// A file that cannot be opened ends the program before anything is written: the employee
// keeps every record, so the number never turns free over another employee's totals.
TEST(BaseDataDelete, AFileThatCannotBeOpenedWritesNothing) {
  EditorFixture f;
  FillEmployeeThree(f);
  std::filesystem::remove(f.DataFile("termpay"));
  std::filesystem::create_directory(f.DataFile("termpay"));
  std::vector<std::string> before;
  for (const SevenFiles& file : kSevenFiles)
    if (std::string_view(file.name) != "termpay") before.push_back(editor_test::FileBytes(f.DataFile(file.name)));
  const term::RunResult result = f.Start("dv32_EEE", 2, "{ALT-n}{ALT-n}{ALT-d}y{ENTER}");
  EXPECT_EQ(result.outcome, Outcome::Error);
  std::size_t i = 0;
  for (const SevenFiles& file : kSevenFiles) {
    if (std::string_view(file.name) == "termpay") continue;
    EXPECT_EQ(editor_test::FileBytes(f.DataFile(file.name)), before[i++]) << file.name;
  }
}

TEST(BaseDataDelete, RefusedDeleteStoresATypedChange) {
  EditorFixture f;
  FillEmployeeThree(f);
  const term::RunResult result = f.Start("dv32_EEE", 2, std::string("{ALT-n}{ALT-n}") + kFromNextToFirstBox + "Dorothy{ALT-d}n{ENTER}{ALT-e}");
  ASSERT_EQ(result.outcome, Outcome::Chained) << result.errorText;
  EXPECT_EQ(RecordBytes(f.DataFile("eefile"), 238, 3).substr(18, 10), "Dorothy   ");
}

TEST(BaseDataDelete, FreeNumberSaysThereIsNoData) {
  EditorFixture f;
  const std::string before = editor_test::FileBytes(f.DataFile("eefile"));
  const term::RunResult result = f.Start("dv32_EEE", 2, "{ALT-d}{ENTER}{ALT-e}");
  ASSERT_EQ(result.outcome, Outcome::Chained) << result.errorText;
  const auto boxes = f.System().MessageBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "No data exits for this employee.");
  EXPECT_EQ(boxes[0].title, "Delete Employee  1 Data");
  EXPECT_TRUE(f.System().InputBoxes().empty());
  EXPECT_EQ(editor_test::FileBytes(f.DataFile("eefile")), before);
}

// ---- the selection list ----

TEST(BaseDataList, EverySelectReadsTheNamesAgain) {
  EditorFixture f;
  WriteRecordBytes(f.DataFile("eefile"), 238, 2, EmptyEmployee(2, "Bill").Text(28, "Ray", 10).Text(38, "Smith", 20));
  WriteRecordBytes(f.DataFile("eefile"), 238, 5, EmptyEmployee(5, "Eve").Text(38, "Adams", 20));
  // Select, pick the first line (employee 2), change the surname, Record, Select again and
  // pick the second line.
  const term::RunResult result = f.Start(
      "dv32_EEE", 2, "{ALT-s}{SNAP}{DOWN}{ENTER}{TAB}{TAB}Brown{ALT-r}{ALT-s}{SNAP}{DOWN}{DOWN}{ENTER}{SNAP}{ALT-e}");
  ASSERT_EQ(result.outcome, Outcome::Chained) << result.errorText;
  const auto& snaps = f.System().Snapshots();
  ASSERT_EQ(snaps.size(), 3u);
  EXPECT_TRUE(Contains(snaps[0], "02.  B. R. Smith     ")) << snaps[0];
  EXPECT_TRUE(Contains(snaps[0], "05.  E.  . Adams     ")) << snaps[0];
  EXPECT_TRUE(Contains(snaps[1], "02.  B. R. Brown     ")) << snaps[1];
  EXPECT_TRUE(Contains(snaps[2], "EEFILE : Employee  5  Base Data")) << snaps[2];
}

TEST(BaseDataList, ExitWhileTheListIsOpenStoresTheShownEmployee) {
  EditorFixture f;
  WriteRecordBytes(f.DataFile("eefile"), 238, 5, EmptyEmployee(5, "Eve").Text(38, "Adams", 20));
  const term::RunResult result = f.Start("dv32_EEE", 2, "Newname{ALT-s}{ALT-e}");
  ASSERT_EQ(result.outcome, Outcome::Chained) << result.errorText;
  EXPECT_EQ(RecordBytes(f.DataFile("eefile"), 238, 1).substr(0, 28), "01A" + std::string(15, ' ') + "Newname   ");
  EXPECT_EQ(RecordBytes(f.DataFile("eefile"), 238, 5), EmptyEmployee(5, "Eve").Text(38, "Adams", 20).str());
}

TEST(BaseDataList, APickDiscardsWhatWasTyped) {
  EditorFixture f;
  WriteRecordBytes(f.DataFile("eefile"), 238, 5, EmptyEmployee(5, "Eve").Text(38, "Adams", 20));
  const std::string before = editor_test::FileBytes(f.DataFile("eefile"));
  const term::RunResult result = f.Start("dv32_EEE", 2, "Lost{ALT-s}{ENTER}{ALT-e}");
  ASSERT_EQ(result.outcome, Outcome::Chained) << result.errorText;
  EXPECT_EQ(editor_test::FileBytes(f.DataFile("eefile")), before);
}

}  // namespace
