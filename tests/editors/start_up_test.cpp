// The editor programs' start-up: the hand-over, the help file each registers, the command
// table's codes with their modes, and the codes that show nothing.
#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/records.h"
#include "editors/ate/dv32_e3.h"
#include "editors/eee/dv32_e1.h"
#include "editors/shared/editor_start.h"
#include "screens/record_screen.h"
#include "tests/editors/editor_test_util.h"
#include "tests/kit/held_screen.h"

namespace {

using editor_test::EditorFixture;
using Outcome = term::RunResult::Outcome;

std::vector<std::string> HelpRegistrations(const term::HeadlessSystem& system) {
  std::vector<std::string> names;
  for (const term::LogEntry& e : system.HelpCalls())
    if (e.answer == "HelpRegister") names.push_back(e.text);
  return names;
}

// A program started with a code of its table runs its form; Exit hands back.
struct CodeCase {
  const char* program;
  int code;
  const char* helpFile;
  const char* captionPart;  // what the screen's caption holds
};

void PrintTo(const CodeCase& c, std::ostream* os) { *os << c.program << " code " << c.code; }

class EditorCodes : public testing::TestWithParam<CodeCase> {};

TEST_P(EditorCodes, OpenTheirScreenAndHandBackAtExit) {
  const CodeCase& c = GetParam();
  EditorFixture f;
  const term::RunResult result = f.Start(c.program, c.code, "{SNAP}{ALT-e}");
  ASSERT_EQ(result.outcome, Outcome::Chained) << result.errorText;
  EXPECT_EQ(result.program, "dorvi32.exe");
  ASSERT_EQ(f.System().Snapshots().size(), 1u);
  EXPECT_TRUE(editor_test::Contains(f.System().Snapshots()[0], c.captionPart)) << f.System().Snapshots()[0];
  EXPECT_EQ(HelpRegistrations(f.System()), std::vector<std::string>{c.helpFile});
  EXPECT_EQ(f.Inst().Control().menuChoice, -1);
  EXPECT_EQ(f.Inst().Control().startFlag, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Table, EditorCodes,
    testing::Values(CodeCase{"dv32_EEE", 2, "dorvi32.HLP", "EEFILE : Employee  1  Base Data @ 15/03/1996"},
                    CodeCase{"dv32_EEE", 22, "dorvi32.HLP", "EEFILE : Employee  1  Base Data @ 15/03/1996"},
                    CodeCase{"dv32_ATE", 1, "DORVI32.HLP", "AWARDS : Award  1  Data @ 15/03/1996"},
                    CodeCase{"dv32_ATE", 21, "DORVI32.HLP", "AWARDS : Award  1  Data @ 15/03/1996"},
                    CodeCase{"dv32_ATE", 7, "DORVI32.HLP", "TAXFILE : Tax Scale  1  Data @ 15/03/1996"},
                    CodeCase{"dv32_ATE", 31, "DORVI32.HLP", "TAXFILE : Tax Scale  1  Data @ 15/03/1996"},
                    CodeCase{"dv32_EEE", 1, "dorvi32.HLP", "ALLOWDAT : Employee  1  Allowance Data @ 15/03/1996"},
                    CodeCase{"dv32_EEE", 21, "dorvi32.HLP", "ALLOWDAT : Employee  1  Allowance Data @ 15/03/1996"},
                    CodeCase{"dv32_EEE", 3, "dorvi32.HLP", "EECUMDAT : Employee  1  Accum Data @ 15/03/1996"},
                    CodeCase{"dv32_EEE", 23, "dorvi32.HLP", "EECUMDAT : Employee  1  Accum Data @ 15/03/1996"},
                    CodeCase{"dv32_EE2", 4, "dorvi32.HLP", "EEMTDDAT : Employee  1  MTD Data @ 15/03/1996"},
                    CodeCase{"dv32_EE2", 28, "dorvi32.HLP", "EEMTDDAT : Employee  1  MTD Data @ 15/03/1996"},
                    CodeCase{"dv32_EE2", 5, "dorvi32.HLP", "EEYTDDAT : Employee  1  YTD Data @ 15/03/1996"},
                    CodeCase{"dv32_EE2", 29, "dorvi32.HLP", "EEYTDDAT : Employee  1  YTD Data @ 15/03/1996"},
                    CodeCase{"dv32_COE", 1, "dorvi32.HLP", "codata32 : "},
                    CodeCase{"dv32_COE", 21, "dorvi32.HLP", "codata32 : "},
                    CodeCase{"dv32_COE", 2, "dorvi32.HLP", "COMTDDAT : "},
                    CodeCase{"dv32_COE", 22, "dorvi32.HLP", "COMTDDAT : "},
                    CodeCase{"dv32_COE", 3, "dorvi32.HLP", "COYTDDAT : "},
                    CodeCase{"dv32_COE", 23, "dorvi32.HLP", "COYTDDAT : "}));

// A code that the program's table does not name: no form, no message, no hand-back.
class UnknownCodes : public testing::TestWithParam<std::pair<const char*, int>> {};

TEST_P(UnknownCodes, EndTheProgramWithoutStartingTheMainProgram) {
  const auto [program, code] = GetParam();
  EditorFixture f;
  const term::RunResult result = f.Start(program, code, "");
  EXPECT_EQ(result.outcome, Outcome::Returned) << result.errorText;
  EXPECT_TRUE(f.System().MessageBoxes().empty());
  EXPECT_EQ(HelpRegistrations(f.System()).size(), 1u);  // registered whatever the code
  EXPECT_EQ(f.Inst().Control().menuChoice, code);
  EXPECT_EQ(f.Inst().Control().startFlag, 0);
}

INSTANTIATE_TEST_SUITE_P(Codes, UnknownCodes,
                         testing::Values(std::make_pair("dv32_EEE", 4), std::make_pair("dv32_EEE", 0),
                                         std::make_pair("dv32_EE2", 1), std::make_pair("dv32_COE", 7),
                                         std::make_pair("dv32_ATE", 2), std::make_pair("dv32_ATE", 22),
                                         std::make_pair("dv32_ATE", 3)));

TEST(EditorStart, StartFromTheCommandLineIsRefusedBeforeHelpIsRegistered) {
  EditorFixture f;
  common::ControlRecord control = f.Inst().Control();
  control.menuChoice = 2;
  control.startFlag = 0;
  f.Inst().SetControl(control);
  harness::WholeRun run(f.Inst(), "");
  const term::RunResult result = run.RunOne("dv32_EEE");
  EXPECT_EQ(result.outcome, Outcome::Ended);
  EXPECT_TRUE(HelpRegistrations(run.System()).empty());
  EXPECT_TRUE(editor_test::Contains(run.System().ScreenText(), "This is a sub-programme of dorvi32.exe"))
      << run.System().ScreenText();
  EXPECT_EQ(f.Inst().Control().startFlag, 0);
}

TEST(EditorStart, NoFormWhenTheDataFilesWereNeverInitialised) {
  EditorFixture f;
  std::filesystem::remove(f.DataFile("taxfile"));
  const term::RunResult result = f.Start("dv32_ATE", 7, "{ENTER}");
  ASSERT_EQ(result.outcome, Outcome::Chained) << result.errorText;
  const auto boxes = f.System().MessageBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "Data file not Initialized.");
  EXPECT_EQ(boxes[0].title, "Initialization Check");
}

// The controls that each mode hides and disables, seen on the form the start-up showed.
class StartedForm : public testing::Test {
 protected:
  void HandOver(int code) { system_ = harness::HandedOver(fixture_.Inst(), code); }
  EditorFixture fixture_;
  std::unique_ptr<term::HeadlessSystem> system_;
};

TEST_F(StartedForm, BaseDataEditModeHidesPrintAndKeepsDelete) {
  HandOver(2);
  editors::eee::EeeRun run(system_->System());
  editors::eee::StartEditor(run);
  editors::eee::dv32fm4& form = *run.fm4.Instance();
  EXPECT_TRUE(form.Visible());
  EXPECT_EQ(run.viewOnly, 0);
  EXPECT_FALSE(form.cmdPrint->Visible());
  EXPECT_TRUE(form.cmdRecordChanges->Visible());
  EXPECT_TRUE(form.cmdDeleteEmployee.Visible());
  for (int i = 0; i <= 27; ++i) EXPECT_TRUE(form.FieldBoxes[i].Enabled()) << i;
  EXPECT_TRUE(form.optActive.Enabled());
  EXPECT_EQ(form.Left(), 1);
  EXPECT_EQ(form.Top(), 0);
}

TEST_F(StartedForm, BaseDataViewModeDisablesEveryEntry) {
  HandOver(22);
  editors::eee::EeeRun run(system_->System());
  editors::eee::StartEditor(run);
  editors::eee::dv32fm4& form = *run.fm4.Instance();
  EXPECT_EQ(run.viewOnly, -1);
  EXPECT_TRUE(form.cmdPrint->Visible());
  EXPECT_FALSE(form.cmdRecordChanges->Visible());
  EXPECT_FALSE(form.cmdDeleteEmployee.Visible());
  EXPECT_EQ(form.FieldBoxes.Count(), 28);
  for (int i = 0; i <= 27; ++i) EXPECT_FALSE(form.FieldBoxes[i].Enabled()) << i;
  for (forms::OptionButton* o :
       {&form.optActive, &form.optDeactivated, &form.optTerminated, &form.optFullTime, &form.optPartTime,
        &form.optCasual, &form.optWeekly, &form.optFortnightly, &form.optMonthly, &form.optGenExempYes,
        &form.optGenExempNo, &form.optMediVarYes, &form.optMediVarNo, &form.optRDOYes, &form.optRDONo})
    EXPECT_FALSE(o->Enabled()) << o->Name();
  EXPECT_TRUE(form.cmdSelect->Enabled());
  EXPECT_TRUE(form.cmdNext->Enabled());
  EXPECT_TRUE(form.cmdExitButton->Visible());
}

// A name in a view-mode list that the form lacks fails the start, naming the form and the
// name, rather than leaving a control editable in view mode.
TEST_F(StartedForm, AViewModeNameTheFormLacksFailsTheStart) {
  for (const bool hidden : {true, false}) {
    HandOver(22);
    editors::eee::EeeRun run(system_->System());
    editors::EditorCommand command{.code = 22,
                                   .form = [&run]() -> screens::RecordScreen& { return run.fm4.Get(); },
                                   .view = true,
                                   .lastFieldBox = 27};
    (hidden ? command.furtherHidden : command.disabledControls) = {"optActive", "optDeactivate"};
    try {
      editors::StartEditor(run, editors::kHelpFileLower, {command});
      ADD_FAILURE() << "the form was shown";
    } catch (const std::logic_error& e) {
      EXPECT_TRUE(editor_test::Contains(e.what(), "dv32fm4")) << e.what();
      EXPECT_TRUE(editor_test::Contains(e.what(), "optDeactivate")) << e.what();
    }
    EXPECT_FALSE(run.fm4.Instance()->Visible());
  }
}

TEST_F(StartedForm, AwardViewModeDisablesTheOptionsAndCheckBoxes) {
  HandOver(21);
  editors::ate::AteRun run(system_->System());
  editors::ate::StartEditor(run);
  editors::ate::dv32fm9& form = *run.fm9.Instance();
  EXPECT_EQ(run.viewOnly, -1);
  EXPECT_FALSE(form.cmdRecordChanges->Visible());
  EXPECT_TRUE(form.cmdPrint->Visible());
  EXPECT_EQ(form.FieldBoxes.Count(), 24);
  for (int i = 0; i <= 23; ++i) EXPECT_FALSE(form.FieldBoxes[i].Enabled()) << i;
  for (forms::Control* c : std::initializer_list<forms::Control*>{
           &form.optCasLLFixedYes, &form.optCasLLFixedNo, &form.chkCasNR2Flat, &form.chkCasNR3Flat,
           &form.chkCasNR4Flat, &form.chkCasNR5Flat})
    EXPECT_FALSE(c->Enabled()) << c->Name();
  EXPECT_EQ(run.fm10.Instance(), nullptr);  // the other form is never touched
}

TEST_F(StartedForm, TaxScaleViewModeKeepsTheListUsable) {
  HandOver(31);
  editors::ate::AteRun run(system_->System());
  editors::ate::StartEditor(run);
  editors::ate::dv32fm10& form = *run.fm10.Instance();
  EXPECT_EQ(form.FieldBoxes.Count(), 36);
  for (int i = 0; i <= 35; ++i) EXPECT_FALSE(form.FieldBoxes[i].Enabled()) << i;
  EXPECT_FALSE(form.lstList->Visible());
  EXPECT_TRUE(form.cmdSelect->Enabled());
  // Scale 1 has no Medicare part: the form is 16 rows high at Top 2.
  EXPECT_EQ(form.Height(), 16);
  EXPECT_EQ(form.Top(), 2);
  EXPECT_EQ(form.Left(), 5);
}

}  // namespace
