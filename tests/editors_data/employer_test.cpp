// The employer details editor dv32fm13 on a real codata32: what each box stores (the bank
// details by their rules), the names that are shown and never edited, the caption, and a
// codata32 that is missing or empty.
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>

#include "tests/editors_data/data_fixture.h"

namespace {

using namespace data_test;
using editors::coe::dv32fm13;

// The focus order of the boxes from box 3 (TabIndex 0).
const int kTabOrder[] = {3, 4, 5, 6, 7, 10, 11, 8, 9, 0, 1, 2};

std::string TabsTo(int box) {
  int n = 0;
  for (int stop : kTabOrder) {
    if (stop == box) return Tabs(n);
    ++n;
  }
  ADD_FAILURE() << "box " << box << " is not in the tab order";
  return {};
}

TEST(EmployerForm, TwelveBoxesInTheirPlaces) {
  DataFixture f;
  CoeScreen s(f, 1);
  dv32fm13& form = s.R().fm13.Get();
  EXPECT_EQ(form.Left(), 2);
  EXPECT_EQ(form.Top(), 1);  // centred from Top 2
  EXPECT_EQ(form.Width(), 76);
  EXPECT_EQ(form.Height(), 22);
  struct Place {
    int index, left, top, width, tabIndex;
    const char* topic;
  };
  const Place places[] = {
      {3, 2, 6, 40, 0, "Street"},          {4, 2, 9, 18, 1, "Suburb"},
      {5, 23, 9, 6, 2, "State"},           {6, 33, 9, 9, 3, "P Code"},
      {7, 2, 12, 20, 4, "Telephone"},      {10, 2, 15, 16, 5, "Australian Company Number"},
      {11, 20, 15, 16, 6, "Tax File Number"}, {8, 38, 15, 16, 7, "Group Tax Number"},
      {9, 2, 18, 7, 8, "User's Bank"},     {0, 12, 18, 9, 9, "User's Number"},
      {1, 24, 18, 11, 10, "Bank BSB"},     {2, 38, 18, 16, 11, "Account Number"},
  };
  ASSERT_EQ(form.Fields().size(), std::size(places));
  for (std::size_t i = 0; i < std::size(places); ++i) {
    const auto& row = form.Fields()[i];
    EXPECT_EQ(row.index, places[i].index);
    EXPECT_EQ(row.left, places[i].left) << row.index;
    EXPECT_EQ(row.top, places[i].top) << row.index;
    EXPECT_EQ(row.width, places[i].width) << row.index;
    EXPECT_EQ(row.tabIndex, places[i].tabIndex) << row.index;
    EXPECT_EQ(row.topic, places[i].topic) << row.index;
  }
  // A one-record screen: no Select, Previous, Next or list.
  EXPECT_FALSE(form.cmdSelect);
  EXPECT_FALSE(form.cmdPrevious);
  EXPECT_FALSE(form.cmdNext);
  EXPECT_FALSE(form.lstList);
}

// ---- what each box stores ----

struct DetailCase {
  int box;
  std::string typed;
  int offset;
  std::string stored;
};

void PrintTo(const DetailCase& c, std::ostream* os) { *os << "box " << c.box << " \"" << c.typed << "\""; }

class EmployerDetail : public testing::TestWithParam<DetailCase> {};

TEST_P(EmployerDetail, StoresTheFieldByItsRule) {
  const DetailCase& c = GetParam();
  DataFixture f;
  const term::RunResult result = f.Start("dv32_COE", 1, TabsTo(c.box) + c.typed + "{ALT-r}{ALT-e}");
  ASSERT_EQ(result.outcome, Outcome::Chained) << result.errorText;
  const std::string record = RecordBytes(f.DataFile("codata32"), kEmployerLength, 1);
  EXPECT_EQ(record.substr(static_cast<std::size_t>(c.offset), c.stored.size()), c.stored);
}

INSTANTIATE_TEST_SUITE_P(
    Details, EmployerDetail,
    testing::Values(
        // Texts trimmed and cut to their widths.
        DetailCase{3, "  22 Long Road  ", 60, "22 Long Road        "},
        DetailCase{4, "Fitzroy North East", 80, "Fitzroy North E"}, DetailCase{5, "vic", 95, "vic"},
        DetailCase{6, " 30530", 98, "3053"}, DetailCase{7, " 03 9999 0000", 102, "03 9999 0000  "},
        DetailCase{10, "ACN 004 085 616", 151, "ACN 004 085"}, DetailCase{8, "G 1234", 116, "G 1234    "},
        DetailCase{11, "123 456 782", 162, "123 456 782"},
        // Bank code: capitals, trimmed, three characters.
        DetailCase{9, " xyz", 126, "XYZ"}, DetailCase{9, "abcd", 126, "ABC"},
        // User number: separators out of the whole entry, six digits with zeros in front.
        DetailCase{0, "{DEL}", 129, "000000"}, DetailCase{0, "7", 129, "000007"},
        DetailCase{0, "12 34", 129, "001234"}, DetailCase{0, "1-2-3", 129, "000123"},
        DetailCase{0, "123-456", 129, "123456"}, DetailCase{0, "12-345", 129, "012345"},
        DetailCase{0, "1234567", 129, "123456"},
        // BSB: the rule of the base data editor.
        DetailCase{1, "062000", 135, "062-000"}, DetailCase{1, " 062000", 135, "062-000"},
        DetailCase{1, "062-000", 135, "062-000"}, DetailCase{1, "062 000", 135, "062-000"},
        DetailCase{1, "000-123", 135, "000-000"}, DetailCase{1, "{DEL}", 135, "000-000"},
        DetailCase{1, "0621234", 135, "062-234"},
        // Account: trimmed, left-aligned, zeros when its value is 0; an entry longer than 9
        // characters loses its separators before the cut.
        DetailCase{2, "12345678", 142, "12345678 "}, DetailCase{2, "  12345", 142, "12345    "},
        DetailCase{2, "12345", 142, "12345    "}, DetailCase{2, "123456789", 142, "123456789"},
        DetailCase{2, "12-345-67", 142, "12-345-67"}, DetailCase{2, "12-345-678", 142, "12345678 "},
        DetailCase{2, "12 345 678 9", 142, "123456789"}, DetailCase{2, "123-456-7890", 142, "123456789"},
        DetailCase{2, "0", 142, "000000000"}, DetailCase{2, "ABC1", 142, "000000000"},
        DetailCase{2, "000-000-000", 142, "000000000"}));

// ---- when the record is written ----

TEST(EmployerStore, AStoredBsbWithoutItsDashGetsItOnlyWithAChange) {
  DataFixture f;
  Employer stored;
  stored.bsb = "062000 ";
  WriteRecordBytes(f.DataFile("codata32"), kEmployerLength, 1, stored.Encode());
  const std::string before = FileBytes(f.DataFile("codata32"));
  {
    CoeScreen s(f, 1);
    EXPECT_EQ(s.R().fm13->FieldBoxes[1].Text(), "062000");
    ASSERT_TRUE(s.Keys("{ALT-e}"));
    EXPECT_EQ(FileBytes(f.DataFile("codata32")), before);
  }
  CoeScreen s(f, 1);
  ASSERT_FALSE(s.Keys(TabsTo(7) + "03 5555 1234{ALT-r}"));
  const std::string record = RecordBytes(f.DataFile("codata32"), kEmployerLength, 1);
  EXPECT_EQ(record.substr(102, 14), "03 5555 1234  ");
  EXPECT_EQ(record.substr(135, 7), "062-000");
  EXPECT_EQ(record.substr(0, 60), before.substr(0, 60));  // the names never change
  EXPECT_EQ(s.R().fm13->FieldBoxes[1].Text(), "062-000");
}

TEST(EmployerStore, TheNamesAreShownAsStoredAndWrittenBackAsRead) {
  DataFixture f;
  CoeScreen s(f, 1);
  dv32fm13& form = s.R().fm13.Get();
  EXPECT_EQ(form.lblCompanyName.Caption(), "Acme Holdings Pty Ltd" + std::string(14, ' '));
  EXPECT_EQ(form.lblTradingName.Caption(), "  acme pty" + std::string(15, ' '));
  EXPECT_EQ(form.Caption(), "C:\\PAY\\codata32 : ACME PTY Details @ 15/03/1996");
  // Every box typed over: the names stay as they were.
  std::string keys;
  for (std::size_t i = 0; i < std::size(kTabOrder); ++i) keys += (i == 0 ? "" : "{TAB}") + std::string("Z");
  ASSERT_FALSE(s.Keys(keys + "{ALT-r}"));
  const std::string record = RecordBytes(f.DataFile("codata32"), kEmployerLength, 1);
  EXPECT_EQ(record.substr(0, 60), Employer{}.Encode().substr(0, 60));
  EXPECT_EQ(record.substr(60, 20), "Z" + std::string(19, ' '));
  EXPECT_EQ(record.substr(129, 22), "00000Z" "000-000" "000000000");
}

TEST(EmployerStore, TheCaptionReadsTheTradingNameAgainAtEveryShow) {
  DataFixture f;
  CoeScreen s(f, 1);
  Employer renamed;
  renamed.tradingName = " Zenith trading ";
  WriteRecordBytes(f.DataFile("codata32"), kEmployerLength, 1, renamed.Encode());
  ASSERT_FALSE(s.Keys("{ALT-r}"));
  EXPECT_EQ(s.R().fm13->Caption(), "C:\\PAY\\codata32 : ZENITH TRADING Details @ 15/03/1996");
}

// ---- a missing or empty codata32 ----

TEST(EmployerEmpty, AMissingFileOpensWithoutAMessageAndStoresTheRulesDefaults) {
  DataFixture f;
  std::filesystem::remove(f.DataFile("codata32"));
  CoeScreen s(f, 1);
  dv32fm13& form = s.R().fm13.Get();
  EXPECT_TRUE(s.Sys().MessageBoxes().empty());
  // The zero bytes of each field stay in the boxes' texts.
  EXPECT_EQ(form.FieldBoxes[3].Text(), std::string(20, '\0'));
  EXPECT_EQ(form.FieldBoxes[1].Text(), std::string(7, '\0'));
  EXPECT_EQ(form.lblTradingName.Caption(), std::string(25, '\0'));
  // They are drawn as blanks.
  ASSERT_FALSE(s.Keys("{SNAP}"));
  ASSERT_EQ(s.Sys().Snapshots().size(), 1u);
  EXPECT_EQ(s.Sys().Snapshots()[0].find('\0'), std::string::npos);
  EXPECT_TRUE(Contains(s.Sys().Snapshots()[0], "Company Name:" + std::string(36, ' '))) << s.Sys().Snapshots()[0];
  ASSERT_FALSE(s.Keys("Main St{ALT-r}"));
  EXPECT_TRUE(s.Sys().MessageBoxes().empty());
  Bytes expected(kEmployerLength);
  expected.Text(60, "Main St", 20).Raw(129, "000000").Raw(135, "000-000").Raw(142, "000000000");
  EXPECT_EQ(FileBytes(f.DataFile("codata32")), expected.str());
  // Shown again from the file: the rules' texts in the bank boxes.
  EXPECT_EQ(form.FieldBoxes[0].Text(), "000000");
  EXPECT_EQ(form.FieldBoxes[2].Text(), "000000000");
}

TEST(EmployerEmpty, AnEmptyFileIsNotWrittenUntilAChange) {
  DataFixture f;
  std::filesystem::remove(f.DataFile("codata32"));
  const term::RunResult result = f.Start("dv32_COE", 1, "{ALT-r}{ALT-e}");
  ASSERT_EQ(result.outcome, Outcome::Chained) << result.errorText;
  EXPECT_EQ(FileBytes(f.DataFile("codata32")), "");
}

}  // namespace
