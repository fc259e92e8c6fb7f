// The record-screen pattern on the allowances, accumulated data and employer details screens,
// as one table over the three: when a record is written, the first and last messages under
// each mode's title, the list, view mode and the printer question with the screen's title.
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "tests/editors_data/data_fixture.h"

namespace {

using namespace data_test;

struct ScreenCase {
  const char* name;
  const char* program;
  int editCode;
  int viewCode;
  const char* file;
  int length;
  int lastBox;  // FieldBoxes(0) to (lastBox)
  const char* editTitle;
  const char* viewTitle;
  const char* printerTitle;
  bool list;            // an employee screen: Select, Previous, Next
  // Record 1 as stored by hand, with values that the screen shows otherwise.
  std::string (*seed)();
  std::string typedInBoxZero;  // and what it stores at the offset
  int storedOffset;
  std::string stored;
};

void PrintTo(const ScreenCase& c, std::ostream* os) { *os << c.name; }

std::string SeedAllowances() {
  Bytes b(common::AllowanceRecord::Initial(1).Encode());
  b.Text(22, "h", 1).Money(23, -10000).Text(31, "y", 1).Text(32, "x", 1);  // entry 1
  return b.str();
}
std::string SeedAccum() {
  Bytes b(common::AccumRecord::Initial(1).Encode());
  b.Money(2, -20000).Money(42, 80000).Money(50, 50000);  // hours -2, RDO hours 8 over a credit of 5
  return b.str();
}
std::string SeedEmployer() {
  Employer e;
  e.bsb = "062000 ";
  e.userNumber = "12-345";
  e.accountNumber = "ABC";
  e.bankCode = "wbc";
  return e.Encode();
}

const ScreenCase kScreens[] = {
    {"Allowances", "dv32_EEE", 1, 21, "allowdat", kAllowanceLength, 29, "Edit Allowance Data", "Print Allowance Data",
     "Print Allowance Data", true, &SeedAllowances, "Zed", 2, "Zed" + std::string(17, ' ')},
    {"Accum", "dv32_EEE", 3, 23, "eecumdat", kAccumLength, 6, "Edit Accumulated Data", "Print Accumulated Data",
     "Print Accumulated Totals", true, &SeedAccum, "5", 2, MoneyBytes(50000)},
    {"EmployerDetails", "dv32_COE", 1, 21, "codata32", kEmployerLength, 11, "", "", "Print Employer Details", false,
     &SeedEmployer, "Zed St", 60, "Zed St" + std::string(14, ' ')},
};

std::string CaseName(const testing::TestParamInfo<ScreenCase>& i) { return i.param.name; }

// After Next or Previous the focus is on that button; Print is hidden in edit mode, so Exit
// and then box 0 follow.
constexpr const char* kFromNextToBoxZero = "{TAB}{TAB}";

class Pattern : public testing::TestWithParam<ScreenCase> {
 protected:
  void Seed(DataFixture& f) {
    WriteRecordBytes(f.DataFile(GetParam().file), GetParam().length, 1, GetParam().seed());
  }
  std::string FileOf(DataFixture& f) { return FileBytes(f.DataFile(GetParam().file)); }
  std::string Record(DataFixture& f, int n) { return RecordBytes(f.DataFile(GetParam().file), GetParam().length, n); }
};

class ListPattern : public Pattern {};

TEST_P(Pattern, AnUntouchedRecordIsNeverWritten) {
  const ScreenCase& c = GetParam();
  DataFixture f;
  Seed(f);
  const std::string before = FileOf(f);
  const std::string keys = c.list ? "{ALT-n}{ALT-p}{ALT-s}{ENTER}{ALT-r}{ALT-n}{ALT-e}" : "{ALT-r}{ALT-r}{ALT-e}";
  const term::RunResult result = f.Start(c.program, c.editCode, keys);
  ASSERT_EQ(result.outcome, Outcome::Chained) << result.errorText;
  EXPECT_EQ(result.program, "dorvi32.exe");
  EXPECT_EQ(FileOf(f), before);
  EXPECT_TRUE(f.System().MessageBoxes().empty());
}

TEST_P(Pattern, AChangeIsStoredByRecordAndByExit) {
  const ScreenCase& c = GetParam();
  DataFixture f;
  {
    const term::RunResult result = f.Start(c.program, c.editCode, c.typedInBoxZero + "{ALT-e}");
    ASSERT_EQ(result.outcome, Outcome::Chained) << result.errorText;
    EXPECT_EQ(Record(f, 1).substr(static_cast<std::size_t>(c.storedOffset), c.stored.size()), c.stored);
  }
  DataFixture g;
  const term::RunResult result = g.Start(c.program, c.editCode, c.typedInBoxZero + "{ALT-r}{ALT-e}");
  ASSERT_EQ(result.outcome, Outcome::Chained) << result.errorText;
  EXPECT_EQ(RecordBytes(g.DataFile(c.file), c.length, 1).substr(static_cast<std::size_t>(c.storedOffset),
                                                                c.stored.size()),
            c.stored);
}

TEST_P(Pattern, ViewModeDisablesTheBoxesHidesRecordAndStoresNothing) {
  const ScreenCase& c = GetParam();
  DataFixture f;
  Seed(f);
  const std::string before = FileOf(f);
  f.Inst().SetHandOver(c.viewCode);
  term::HeadlessSystem sys({f.Inst().Dir(), {1996, 3, 15}, ""});
  screens::RecordScreen* form = nullptr;
  editors::eee::EeeRun eee(sys.System());
  editors::coe::CoeRun coe(sys.System());
  if (std::string_view(c.program) == "dv32_EEE") {
    editors::eee::StartEditor(eee);
    form = c.viewCode == 21 ? static_cast<screens::RecordScreen*>(eee.fm11.Instance())
                            : static_cast<screens::RecordScreen*>(eee.fm12.Instance());
    EXPECT_EQ(eee.viewOnly, -1);
  } else {
    editors::coe::StartEditor(coe);
    form = coe.fm13.Instance();
    EXPECT_EQ(coe.viewOnly, -1);
  }
  ASSERT_NE(form, nullptr);
  EXPECT_TRUE(form->Visible());
  EXPECT_FALSE(form->cmdRecordChanges->Visible());
  EXPECT_TRUE(form->cmdPrint->Visible());
  EXPECT_EQ(form->FieldBoxes.Count(), c.lastBox + 1);
  for (int i = 0; i <= c.lastBox; ++i) EXPECT_FALSE(form->FieldBoxes[i].Enabled()) << i;
  if (c.list) {
    EXPECT_TRUE(form->cmdSelect->Enabled());
    EXPECT_TRUE(form->cmdNext->Enabled());
  }
  // Typing goes nowhere; stepping and Exit store nothing.
  sys.Type(std::string("Typed{TAB}More") + (c.list ? "{ALT-n}{ALT-p}" : "") + "{ALT-e}");
  EXPECT_THROW(sys.Engine().Run(), dos::ChainRequest);
  EXPECT_EQ(FileOf(f), before);
  EXPECT_EQ(c.list ? eee.viewOnly : coe.viewOnly, 0);
}

TEST_P(Pattern, EditModeHidesPrint) {
  const ScreenCase& c = GetParam();
  DataFixture f;
  f.Inst().SetHandOver(c.editCode);
  term::HeadlessSystem sys({f.Inst().Dir(), {1996, 3, 15}, ""});
  editors::eee::EeeRun eee(sys.System());
  editors::coe::CoeRun coe(sys.System());
  screens::RecordScreen* form = nullptr;
  if (std::string_view(c.program) == "dv32_EEE") {
    editors::eee::StartEditor(eee);
    form = c.editCode == 1 ? static_cast<screens::RecordScreen*>(eee.fm11.Instance())
                           : static_cast<screens::RecordScreen*>(eee.fm12.Instance());
  } else {
    editors::coe::StartEditor(coe);
    form = coe.fm13.Instance();
  }
  ASSERT_NE(form, nullptr);
  EXPECT_FALSE(form->cmdPrint->Visible());
  EXPECT_TRUE(form->cmdRecordChanges->Visible());
  for (int i = 0; i <= c.lastBox; ++i) EXPECT_TRUE(form->FieldBoxes[i].Enabled()) << i;
}

TEST_P(Pattern, AMissingPrinterAsksUnderThePrinterTitle) {
  const ScreenCase& c = GetParam();
  DataFixture f;
  std::filesystem::remove(f.Inst().Dir() / "ports" / "lpt1");
  // Retry with the port still missing asks again; Cancel gives up and brings the buttons back.
  const term::RunResult result = f.Start(c.program, c.viewCode, "{ALT-t}r{ESC}{SNAP}{ALT-e}");
  ASSERT_EQ(result.outcome, Outcome::Chained) << result.errorText;
  const auto boxes = f.System().MessageBoxes();
  ASSERT_EQ(boxes.size(), 2u);
  for (const auto& box : boxes) {
    EXPECT_EQ(box.title, c.printerTitle);
    EXPECT_EQ(box.text, "There is a problem with the printer.");
    EXPECT_EQ(box.flags, forms::kRetryCancel);
  }
  EXPECT_EQ(boxes[0].answer, "Retry");
  EXPECT_EQ(boxes[1].answer, "Cancel");
  ASSERT_EQ(f.System().Snapshots().size(), 1u);
  EXPECT_TRUE(Contains(f.System().Snapshots()[0], "Print")) << f.System().Snapshots()[0];
  EXPECT_TRUE(Contains(f.System().Snapshots()[0], "Exit")) << f.System().Snapshots()[0];
}

INSTANTIATE_TEST_SUITE_P(Screens, Pattern, testing::ValuesIn(kScreens), CaseName);

// ---- the employee screens: Previous, Next and the list ----

TEST_P(ListPattern, FirstAndLastMessagesUnderEachModesTitleShowTheSameRecordAgain) {
  const ScreenCase& c = GetParam();
  for (const bool view : {false, true}) {
    SCOPED_TRACE(view ? "view mode" : "edit mode");
    DataFixture f;
    EeeScreen s(f, view ? c.viewCode : c.editCode);
    screens::RecordScreen& form = c.editCode == 1 ? static_cast<screens::RecordScreen&>(s.R().fm11.Get())
                                                  : static_cast<screens::RecordScreen&>(s.R().fm12.Get());
    ASSERT_FALSE(s.Keys("{ALT-p}{ENTER}"));
    EXPECT_TRUE(Contains(form.Caption(), ": Employee  1  ")) << form.Caption();
    std::string keys;
    for (int n = 1; n < 99; ++n) keys += "{ALT-n}";
    ASSERT_FALSE(s.Keys(keys));
    EXPECT_TRUE(Contains(form.Caption(), ": Employee  99  ")) << form.Caption();
    // In edit mode a change on 99 is stored before the message.
    const std::string change = view ? "" : kFromNextToBoxZero + c.typedInBoxZero;
    ASSERT_FALSE(s.Keys(change + "{ALT-n}{ENTER}"));
    EXPECT_TRUE(Contains(form.Caption(), ": Employee  99  ")) << form.Caption();
    const std::string title = view ? c.viewTitle : c.editTitle;
    EXPECT_EQ(Boxes(s.Sys()), (std::vector<std::string>{title + "|This is the first employee.",
                                                        title + "|This is the last employee."}));
    const std::string record99 = Record(f, 99).substr(static_cast<std::size_t>(c.storedOffset), c.stored.size());
    if (view) {
      EXPECT_NE(record99, c.stored);
    } else {
      EXPECT_EQ(record99, c.stored);
    }
  }
}

TEST_P(ListPattern, AChangeFollowedBySelectAndAPickIsNotStored) {
  const ScreenCase& c = GetParam();
  DataFixture f;
  WriteEmployee(f, 4, "Dora", "", "Dunn");
  const std::string before = FileOf(f);
  EeeScreen s(f, c.editCode);
  ASSERT_TRUE(s.Keys(c.typedInBoxZero + "{ALT-s}{DOWN}{ENTER}{ALT-e}"));
  EXPECT_EQ(FileOf(f), before);
  // The pick showed employee 4, the first line.
  screens::RecordScreen& form = c.editCode == 1 ? static_cast<screens::RecordScreen&>(*s.R().fm11.Instance())
                                                : static_cast<screens::RecordScreen&>(*s.R().fm12.Instance());
  EXPECT_TRUE(Contains(form.Caption(), ": Employee  4  ")) << form.Caption();
}

TEST_P(ListPattern, ExitWithTheListOpenStoresTheShownRecordUnderItsOwnNumber) {
  const ScreenCase& c = GetParam();
  DataFixture f;
  WriteEmployee(f, 5, "Eve", "", "Adams");
  const std::string fifth = Record(f, 5);
  const term::RunResult result = f.Start(c.program, c.editCode, c.typedInBoxZero + "{ALT-s}{DOWN}{ALT-e}");
  ASSERT_EQ(result.outcome, Outcome::Chained) << result.errorText;
  EXPECT_EQ(Record(f, 1).substr(static_cast<std::size_t>(c.storedOffset), c.stored.size()), c.stored);
  EXPECT_EQ(Record(f, 5), fifth);
}

TEST_P(ListPattern, TheListIsBuiltOnceAndItsPickWithNoLineShowsEmployeeOne) {
  const ScreenCase& c = GetParam();
  DataFixture f;
  WriteEmployee(f, 2, "Bill", "Ray", "Smith");
  WriteEmployee(f, 5, "Eve", "", "Adams");
  EeeScreen s(f, c.editCode);
  screens::RecordScreen& form = c.editCode == 1 ? static_cast<screens::RecordScreen&>(s.R().fm11.Get())
                                                : static_cast<screens::RecordScreen&>(s.R().fm12.Get());
  ASSERT_FALSE(s.Keys("{ALT-s}"));
  ASSERT_EQ(form.lstList->ListCount(), 2);
  EXPECT_EQ(form.lstList->List(0), "02.  B. R. Smith     ");
  EXPECT_EQ(form.lstList->List(1), "05.  E.  . Adams     ");
  EXPECT_FALSE(form.cmdSelect->Enabled());
  EXPECT_FALSE(form.cmdRecordChanges->Enabled());
  EXPECT_FALSE(form.cmdNext->Enabled());
  EXPECT_FALSE(form.cmdPrevious->Enabled());
  ASSERT_FALSE(s.Keys("{DOWN}{DOWN}{ENTER}"));
  EXPECT_TRUE(Contains(form.Caption(), ": Employee  5  ")) << form.Caption();
  EXPECT_TRUE(form.cmdRecordChanges->Enabled());
  // A new employee and a changed name after the first Select: the list stays as built.
  WriteEmployee(f, 3, "Cy", "", "Young");
  WriteEmployee(f, 2, "Bert", "Ray", "Smith");
  ASSERT_FALSE(s.Keys("{ALT-s}"));
  ASSERT_EQ(form.lstList->ListCount(), 2);
  EXPECT_EQ(form.lstList->List(0), "02.  B. R. Smith     ");
  form.lstList->ListIndex = -1;
  ASSERT_FALSE(s.Keys("x"));
  EXPECT_TRUE(Contains(form.Caption(), ": Employee  1  ")) << form.Caption();
}

INSTANTIATE_TEST_SUITE_P(EmployeeScreens, ListPattern, testing::Values(kScreens[0], kScreens[1]), CaseName);

}  // namespace
