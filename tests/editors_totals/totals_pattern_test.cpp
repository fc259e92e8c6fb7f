// The record-screen pattern on the four totals members: what is stored when, the first and
// last messages, the Select list, view mode, the printer question, and the employer members'
// one record with the trading name read at every caption.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/editors_totals/totals_test_util.h"

namespace {

using namespace totals_test;

std::string TestName(const testing::TestParamInfo<Member>& i) { return i.param.name; }

const std::vector<Member> kEmployeeMembers = {Members()[0], Members()[1]};

class EveryMember : public testing::TestWithParam<Member> {};
class EmployeeMember : public testing::TestWithParam<Member> {};

// Stored figures that the read-back would change (a negative total) reach the file only with
// another change: showing, stepping, Record, Select and a pick write nothing.
TEST_P(EveryMember, AnUntouchedRecordIsNeverWritten) {
  const Member& m = GetParam();
  TotalsFixture f;
  f.SetEmployee(1, "Ann", "B", "Cole", "F");
  Bytes odd(f.Totals(m, 1));
  odd.Money(BoxByIndex(1).offset, -5000).Money(BoxByIndex(4).offset, 71250).Int16(242, 3);
  f.SetTotals(m, 1, odd);
  const std::string totals = FileBytes(f.DataFile(m.file));
  const std::string employees = FileBytes(f.DataFile("eefile"));
  const std::string employer = FileBytes(f.DataFile("codata32"));
  const std::string keys = m.employer ? "{ALT-r}{ALT-r}{ALT-e}" : "{ALT-n}{ALT-p}{ALT-r}{ALT-s}{ENTER}{ALT-e}";
  const term::RunResult result = f.Start(m.program, m.editCode, keys);
  ASSERT_EQ(result.outcome, Outcome::Chained) << result.errorText;
  EXPECT_EQ(FileBytes(f.DataFile(m.file)), totals);
  EXPECT_EQ(FileBytes(f.DataFile("eefile")), employees);
  EXPECT_EQ(FileBytes(f.DataFile("codata32")), employer);
  EXPECT_TRUE(f.System().MessageBoxes().empty());
}

// Previous on 1 and Next on 99: the change stored first (edit mode), then the message under
// the mode's title, then the same employee read and shown again.
TEST_P(EmployeeMember, FirstAndLastMessagesUnderTheModesTitle) {
  const Member& m = GetParam();
  for (bool view : {false, true}) {
    TotalsFixture f;
    std::string keys = (view ? "" : TypeInto(BoxByIndex(24), "77")) + "{ALT-p}{ENTER}{SNAP}";
    for (int i = 1; i < 99; ++i) keys += "{ALT-n}";
    keys += "{ALT-n}{ENTER}{SNAP}{ALT-e}";
    const term::RunResult result = f.Start(m.program, view ? m.viewCode : m.editCode, keys);
    ASSERT_EQ(result.outcome, Outcome::Chained) << result.errorText;
    const auto boxes = f.System().MessageBoxes();
    ASSERT_EQ(boxes.size(), 2u);
    const std::string title = view ? m.viewTitle : m.editTitle;
    EXPECT_EQ(boxes[0].text, "This is the first employee.");
    EXPECT_EQ(boxes[1].text, "This is the last employee.");
    for (const auto& box : boxes) {
      EXPECT_EQ(box.title, title);
      EXPECT_EQ(box.flags, forms::kOkOnly + forms::kExclamation);
    }
    const auto& snaps = f.System().Snapshots();
    ASSERT_EQ(snaps.size(), 2u);
    EXPECT_TRUE(Contains(snaps[0], std::string(m.captionWord) + " : Employee  1 ")) << snaps[0];
    EXPECT_TRUE(Contains(snaps[1], std::string(m.captionWord) + " : Employee  99 ")) << snaps[1];
    EXPECT_EQ(FieldBytes(f.Totals(m, 1), BoxByIndex(24)), MoneyBytes(view ? 0 : 770000));
    EXPECT_EQ(BoxShown(snaps[0], m, BoxByIndex(24)), view ? "0.00        " : "77.00       ");
  }
}

// A change followed by Select and a pick is lost; the pick shows the listed employee.
TEST_P(EmployeeMember, APickDropsTheChange) {
  const Member& m = GetParam();
  TotalsFixture f;
  f.SetEmployee(1, "Ann", "B", "Cole", "F");
  f.SetEmployee(3, "Cid", "", "Dunn", "P");
  const std::string before = FileBytes(f.DataFile(m.file));
  const term::RunResult result =
      f.Start(m.program, m.editCode, TypeInto(BoxByIndex(9), "55") + "{ALT-s}{SNAP}{DOWN}{DOWN}{ENTER}{SNAP}{ALT-e}");
  ASSERT_EQ(result.outcome, Outcome::Chained) << result.errorText;
  EXPECT_EQ(FileBytes(f.DataFile(m.file)), before);
  const auto& snaps = f.System().Snapshots();
  ASSERT_EQ(snaps.size(), 2u);
  EXPECT_TRUE(Contains(snaps[0], "01.  A. B. Cole      ")) << snaps[0];
  EXPECT_TRUE(Contains(snaps[0], "03.  C.  . Dunn      ")) << snaps[0];
  EXPECT_TRUE(Contains(snaps[1], " : Employee  3 ")) << snaps[1];
  EXPECT_EQ(BoxShown(snaps[1], m, BoxByIndex(9)), "0.00        ");
}

// Exit while the list is open stores the record the form shows, under its own number.
TEST_P(EmployeeMember, ExitWithTheListOpenStoresTheShownRecord) {
  const Member& m = GetParam();
  TotalsFixture f;
  f.SetEmployee(1, "Ann", "B", "Cole", "F");
  f.SetEmployee(4, "Dee", "", "Ford", "C");
  const std::string before = FileBytes(f.DataFile(m.file));
  const term::RunResult result =
      f.Start(m.program, m.editCode, "{ALT-n}{TAB}{TAB}" + TypeInto(BoxByIndex(9), "55") + "{ALT-s}{DOWN}{ALT-e}");
  ASSERT_EQ(result.outcome, Outcome::Chained) << result.errorText;
  std::string expected = before;
  expected.replace(static_cast<std::size_t>(kTotalsLength + BoxByIndex(9).offset), 8, MoneyBytes(550000));
  EXPECT_EQ(FileBytes(f.DataFile(m.file)), expected);
}

// The list is built at the first Select and kept; a pick with no line selected shows 1.
TEST_P(EmployeeMember, TheListIsBuiltOnceAndAPickWithoutALineShowsOne) {
  const Member& m = GetParam();
  TotalsFixture f;
  f.SetEmployee(2, "Ann", "B", "Cole", "F");
  StartedTotals started(f, m, false);
  editors::TotalsScreen& form = started.Form();
  form.StepToNextRecord();
  form.StepToNextRecord();
  form.FillEmployeeList();
  EXPECT_EQ(form.lstList->Items(), std::vector<std::string>{"02.  A. B. Cole      "});
  EXPECT_FALSE(form.cmdSelect->Enabled());
  EXPECT_FALSE(form.cmdRecordChanges->Enabled());
  EXPECT_FALSE(form.cmdPrevious->Enabled());
  EXPECT_FALSE(form.cmdNext->Enabled());
  EXPECT_EQ(started.Run().currentEmployee, 3);  // the list reads through a buffer of its own
  EXPECT_EQ(started.Run().employee.firstName.substr(1, 5), "Blank");
  form.lstList->ListIndex = -1;
  form.PickListedEmployee();
  EXPECT_EQ(started.Run().currentEmployee, 1);
  EXPECT_TRUE(form.cmdNext->Enabled());
  f.SetEmployee(5, "Eve", "", "Gray", "F");
  form.FillEmployeeList();
  EXPECT_EQ(form.lstList->Items().size(), 1u);
}

// View mode: every box disabled, Record hidden, Print shown; typing and stepping store nothing.
TEST_P(EveryMember, ViewModeShowsAndStoresNothing) {
  const Member& m = GetParam();
  {
    TotalsFixture f;
    StartedTotals view(f, m, true);
    editors::TotalsScreen& form = view.Form();
    EXPECT_EQ(view.Run().viewOnly, -1);
    EXPECT_EQ(form.FieldBoxes.Count(), 30);
    for (int i = 0; i <= 29; ++i) EXPECT_FALSE(form.FieldBoxes[i].Enabled()) << i;
    EXPECT_FALSE(form.cmdRecordChanges->Visible());
    EXPECT_TRUE(form.cmdPrint->Visible());
    EXPECT_TRUE(form.cmdExitButton->Visible());
    EXPECT_EQ(form.cmdSelect.has_value(), !m.employer);
    EXPECT_EQ(form.cmdPrevious.has_value(), !m.employer);
    EXPECT_EQ(form.cmdNext.has_value(), !m.employer);
    EXPECT_EQ(form.lstList.has_value(), !m.employer);
  }
  {
    TotalsFixture f;
    StartedTotals edit(f, m, false);
    EXPECT_EQ(edit.Run().viewOnly, 0);
    EXPECT_FALSE(edit.Form().cmdPrint->Visible());
    EXPECT_TRUE(edit.Form().cmdRecordChanges->Visible());
    for (int i = 0; i <= 29; ++i) EXPECT_TRUE(edit.Form().FieldBoxes[i].Enabled()) << i;
  }
  TotalsFixture f;
  const std::string before = FileBytes(f.DataFile(m.file));
  const std::string keys = m.employer ? "123{TAB}456{ALT-r}{ALT-e}" : "123{TAB}456{ALT-n}{ALT-p}{ALT-r}{ALT-e}";
  const term::RunResult result = f.Start(m.program, m.viewCode, keys);
  ASSERT_EQ(result.outcome, Outcome::Chained) << result.errorText;
  EXPECT_EQ(FileBytes(f.DataFile(m.file)), before);
}

// A missing printer port: the question under the member's printer title; Cancel gives up and
// the buttons are back.
TEST_P(EveryMember, PrinterQuestionUnderThePrinterTitle) {
  const Member& m = GetParam();
  TotalsFixture f;
  std::filesystem::remove(f.Inst().Dir() / "ports" / "lpt1");
  const term::RunResult result = f.Start(m.program, m.viewCode, "{ALT-t}r{ESC}{SNAP}{ALT-e}");
  ASSERT_EQ(result.outcome, Outcome::Chained) << result.errorText;
  const auto boxes = f.System().MessageBoxes();
  ASSERT_EQ(boxes.size(), 2u);
  for (const auto& box : boxes) {
    EXPECT_EQ(box.text, "There is a problem with the printer.");
    EXPECT_EQ(box.title, m.printerTitle);
    EXPECT_EQ(box.flags, forms::kRetryCancel);
  }
  EXPECT_EQ(boxes[1].answer, "Cancel");
  const std::string& snap = f.System().Snapshots().at(0);
  EXPECT_TRUE(Contains(snap, "Print")) << snap;
  EXPECT_TRUE(Contains(snap, "Exit")) << snap;
  EXPECT_EQ(Contains(snap, "Select"), !m.employer) << snap;
}

INSTANTIATE_TEST_SUITE_P(Members, EveryMember, testing::ValuesIn(Members()), TestName);
INSTANTIATE_TEST_SUITE_P(Members, EmployeeMember, testing::ValuesIn(kEmployeeMembers), TestName);

// The employer members read codata32 for the caption at every show.
TEST(EmployerTotals, TheTradingNameIsReadAtEveryCaption) {
  for (const Member* m : {&Members()[2], &Members()[3]}) {
    TotalsFixture f;
    StartedTotals started(f, *m, false);
    editors::TotalsScreen& form = started.Form();
    EXPECT_EQ(form.Caption(), std::string("C:\\PAY\\") + m->captionWord + " : ACME PTY" + m->captionTail + "15/03/1996");
    f.SetTradingName(" new name ");
    form.RecordAndShow();
    EXPECT_EQ(form.Caption(), std::string("C:\\PAY\\") + m->captionWord + " : NEW NAME" + m->captionTail + "15/03/1996");
    EXPECT_EQ(started.Run().currentEmployee, 1);
  }
}

// No initialisation test on the employer members: missing files are created, codata32 is
// never written, and a change writes record 1.
TEST(EmployerTotals, OpensOnMissingFilesWithoutAMessage) {
  TotalsFixture f;
  std::filesystem::remove(f.DataFile("codata32"));
  std::filesystem::remove(f.DataFile("coytddat"));
  std::filesystem::remove(f.DataFile("eefile"));
  const term::RunResult result = f.Start("dv32_COE", 3, TypeInto(BoxByIndex(1), "9.5") + "{ALT-r}{ALT-e}");
  ASSERT_EQ(result.outcome, Outcome::Chained) << result.errorText;
  EXPECT_TRUE(f.System().MessageBoxes().empty());
  EXPECT_TRUE(std::filesystem::exists(f.DataFile("codata32")));
  EXPECT_EQ(FileBytes(f.DataFile("codata32")), "");
  std::string expected(246, '\0');
  expected.replace(226, 8, MoneyBytes(95000));
  EXPECT_EQ(FileBytes(f.DataFile("coytddat")), expected);
}

// The employee members refuse data files that were never initialised.
TEST(EmployeeTotals, RefuseAnUninitialisedEmployeeFile) {
  TotalsFixture f;
  std::filesystem::remove(f.DataFile("eefile"));
  const term::RunResult result = f.Start("dv32_EE2", 29, "{ENTER}");
  ASSERT_EQ(result.outcome, Outcome::Chained) << result.errorText;
  const auto boxes = f.System().MessageBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "Data file not Initialized.");
  EXPECT_EQ(boxes[0].title, "Initialization Check");
  EXPECT_TRUE(f.System().Snapshots().empty());
}

}  // namespace
