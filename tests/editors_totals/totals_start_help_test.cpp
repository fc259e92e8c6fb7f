// The totals members as their programs start them: each code opens its member in its mode
// with the form's design place and size, and every help topic the members name is in the
// help file, opened by Shift+F1 alone.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "editors/shared/editor_start.h"
#include "platform/help/help.h"
#include "tests/editors_totals/totals_test_util.h"

namespace {

using namespace totals_test;

struct CodeCase {
  const Member* member;
  bool view;
};

void PrintTo(const CodeCase& c, std::ostream* os) { *os << c.member->name << (c.view ? " view" : " edit"); }

class TotalsCodes : public testing::TestWithParam<CodeCase> {};

// Exit does not simply end the run: it chains to dorvi32.exe and leaves -1 as the menu choice in
// the control data. Both are checked for every member in both modes, along with the first caption.
TEST_P(TotalsCodes, OpenTheirMemberAndHandBackAtExit) {
  const CodeCase& c = GetParam();
  const Member& m = *c.member;
  TotalsFixture f;
  const term::RunResult result = f.Start(m.program, c.view ? m.viewCode : m.editCode, "{SNAP}{ALT-e}");
  ASSERT_EQ(result.outcome, Outcome::Chained) << result.errorText;
  EXPECT_EQ(result.program, "dorvi32.exe");
  // Put together from the member's own parts, for example "C:\PAY\EEMTDDAT : Employee  1  MTD Data
  // @ 15/03/1996". Employee forms name the record number, with two blanks before it, and employer
  // forms the trading name.
  const std::string caption = std::string("C:\\PAY\\") + m.captionWord +
                              (m.employer ? " : ACME PTY" : " : Employee  1") + m.captionTail + "15/03/1996";
  // The caption stands in the top border row of the form, which stands at Top 3.
  EXPECT_TRUE(Contains(SnapRow(f.System().Snapshots().at(0), 3), " " + caption + " ")) << f.System().Snapshots()[0];
  // The help log mixes several kinds of call, and the answer field tells which kind an entry is.
  // Comparing the whole filtered list also fails on a second registration, not only on a wrong
  // name.
  std::vector<std::string> registered;
  for (const term::LogEntry& e : f.System().HelpCalls())
    if (e.answer == "HelpRegister") registered.push_back(e.text);
  EXPECT_EQ(registered, std::vector<std::string>{"dorvi32.HLP"});
  EXPECT_EQ(f.Inst().Control().menuChoice, -1);
}

std::vector<CodeCase> AllCodes() {
  std::vector<CodeCase> cases;
  // Must stay a reference: the cases keep the address of m, and the address of a loop copy would
  // dangle as soon as the loop moved on.
  for (const Member& m : Members()) {
    cases.push_back({&m, false});
    cases.push_back({&m, true});
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Codes, TotalsCodes, testing::ValuesIn(AllCodes()));

TEST(TotalsForms, DesignPlaceAndSize) {
  for (const Member& m : Members()) {
    TotalsFixture f;
    StartedTotals started(f, m, false);
    editors::TotalsScreen& form = started.Form();
    EXPECT_EQ(form.Width(), 78) << m.name;
    EXPECT_EQ(form.Height(), 19) << m.name;
    EXPECT_EQ(form.Left(), 1) << m.name;
    EXPECT_EQ(form.Top(), 3) << m.name;
    EXPECT_TRUE(form.Visible()) << m.name;
    // The irregular index map: boxes 0, 1 and 2 are holiday loading, net pay and award other.
    const int shift = m.employer ? 1 : 0;
    // A box's index and its tab number are separate things, so boxes are looked up by b.index and
    // never by position. Holiday loading is box 0, yet the help cases below need 17 tabs from the
    // first box to reach it. The employer shift applies to Left alone.
    for (const Box& b : Boxes()) {
      EXPECT_EQ(form.FieldBoxes[b.index].TabIndex(), b.tabIndex) << m.name << " box " << b.index;
      EXPECT_EQ(form.FieldBoxes[b.index].Left(), b.left + shift) << m.name << " box " << b.index;
      EXPECT_EQ(form.FieldBoxes[b.index].Top(), b.top) << m.name << " box " << b.index;
      EXPECT_EQ(form.FieldBoxes[b.index].Width(), 12);
    }
  }
}

// The buttons at Left 66 (the employer forms carry three, placed apart) and the employee
// forms' list, which the focus never reaches.
TEST(TotalsForms, ButtonsAndListInTheirPlaces) {
  // Holds only what differs from button to button. Left, width and height are the same for all of
  // them and are checked as constants in the loop.
  struct Place {
    const char* name;
    int top, tabIndex;
  };
  // These are control names, which can differ from the C++ members: cmdSelect is the member,
  // "cmdSelectEmployee" the name. The tab numbers are not consecutive: 35 is skipped here and 32
  // on the employer forms.
  const std::vector<Place> employee = {{"cmdSelectEmployee", 1, 30},   {"cmdRecordChanges", 3, 31},
                                       {"cmdPreviousEmployee", 5, 32}, {"cmdNextEmployee", 7, 33},
                                       {"cmdPrint", 11, 34},           {"cmdExitButton", 15, 36}};
  const std::vector<Place> employer = {{"cmdRecordChanges", 4, 30}, {"cmdPrint", 9, 31}, {"cmdExitButton", 15, 33}};
  for (const Member& m : Members()) {
    TotalsFixture f;
    StartedTotals started(f, m, false);
    editors::TotalsScreen& form = started.Form();
    int buttons = 0;
    // Each comparison adds 0 or 1. The count catches an extra button, which the table of places
    // alone would let through.
    for (const forms::Control* c : form.AllControls()) buttons += c->Kind() == forms::ControlKind::CommandButton;
    EXPECT_EQ(buttons, m.employer ? 3 : 6) << m.name;
    for (const Place& p : m.employer ? employer : employee) {
      const forms::Control* button = editors::FindControl(form, p.name);
      ASSERT_NE(button, nullptr) << m.name << " " << p.name;
      EXPECT_EQ(button->Left(), 66) << m.name << " " << p.name;
      EXPECT_EQ(button->Top(), p.top) << m.name << " " << p.name;
      EXPECT_EQ(button->Width(), 10) << m.name << " " << p.name;
      EXPECT_EQ(button->Height(), 2) << m.name << " " << p.name;
      EXPECT_EQ(button->TabIndex(), p.tabIndex) << m.name << " " << p.name;
    }
    // The list is an optional member that the employer forms leave empty, so this must come before
    // the first use of lstList.
    if (m.employer) continue;
    EXPECT_EQ(form.lstList->Name(), "lstEmployee");
    EXPECT_EQ(form.lstList->Left(), 38);
    EXPECT_EQ(form.lstList->Top(), 1);
    // The list covers 27 cells from 38, up to and including 64, which keeps it clear of the
    // buttons at 66.
    EXPECT_EQ(form.lstList->Width(), 27);
    EXPECT_EQ(form.lstList->Height(), 11);
    EXPECT_EQ(form.lstList->TabIndex(), 59);
    EXPECT_FALSE(form.lstList->TabStop());
    EXPECT_FALSE(form.lstList->Visible());
  }
}

// ---- help ----

std::string HelpFileText() {
  // Read in binary so the bytes reach the parser unchanged. A file that cannot be opened yields an
  // empty text here, not an error.
  std::ifstream in(std::string(DORVI_SOURCE_DIR) + "/help/dorvi32.HLP", std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

TEST(TotalsHelp, EveryTopicTheMembersNameIsInTheHelpFileOnce) {
  std::set<std::string> topics{screens::kSelectTopic, screens::kRecordTopic, screens::kPreviousTopic,
                               screens::kNextTopic,   screens::kPrintTopic,  screens::kExitTopic};
  for (const Member& m : Members()) {
    TotalsFixture f;
    StartedTotals started(f, m, false);
    for (const auto& row : started.Form().Fields()) topics.insert(row.topic);
  }
  // The set merges equal names, so 36 holds only if the four members share the same 30 field
  // topics and none of these equals one of the 6 button topics.
  EXPECT_EQ(topics.size(), 30u + 6u);
  // A multiset keeps repeats, so a count of 1 rules out both a topic missing from the file and one
  // defined twice.
  std::multiset<std::string> inFile;
  for (const help::Topic& t : help::Help::Parse(HelpFileText())) inFile.insert(t.name);
  for (const std::string& topic : topics) EXPECT_EQ(inFile.count(topic), 1u) << "topic \"" << topic << "\"";
}

struct HelpKeyCase {
  const Member* member;
  bool view;
  std::string keys;
  // The topics expected to open, in order. Keys that must open nothing simply add no entry.
  std::vector<std::string> shown;
};

void PrintTo(const HelpKeyCase& c, std::ostream* os) { *os << c.member->name << " " << c.keys; }

class TotalsHelpKeys : public testing::TestWithParam<HelpKeyCase> {};

TEST_P(TotalsHelpKeys, ShiftF1OpensTheControlsTopic) {
  const HelpKeyCase& c = GetParam();
  TotalsFixture f;
  const Member& m = *c.member;
  // Cases leave out the final Alt+E, which is added here. Their {ESC} after each Shift+F1 leaves
  // the help topic so that the next key goes to the form again.
  const term::RunResult result = f.Start(m.program, c.view ? m.viewCode : m.editCode, c.keys + "{ALT-e}");
  ASSERT_EQ(result.outcome, Outcome::Chained) << result.errorText;
  std::vector<std::string> shown;
  for (const term::LogEntry& e : f.System().HelpCalls())
    if (e.answer == "HelpShowTopic") shown.push_back(e.text);
  EXPECT_EQ(shown, c.shown);
}

// Tabs are counted from the control that has the focus at the start. On an employer form 28 tabs
// reach net pay, the next one award other (29), and the one after that Record (30). In view mode
// Record is hidden and passed over: from Select (30) three tabs go through Previous (32) and Next
// (33) to Print (34), and an employer form starts on Print.
INSTANTIATE_TEST_SUITE_P(
    Keys, TotalsHelpKeys,
    testing::Values(
        // The first box; F1 alone and Ctrl+Shift+F1 open nothing.
        HelpKeyCase{&Members()[0], false, "{S-F1}{ESC}{F1}{C-S-F1}", {"Normal Hours (Total)"}},
        HelpKeyCase{&Members()[1], false, Tabs(17) + "{S-F1}{ESC}{TAB}{S-F1}{ESC}",
                    {"Holiday Loading Pay (Total)", "Pub Hol Pay (Total)"}},
        HelpKeyCase{&Members()[2], false, Tabs(28) + "{S-F1}{ESC}{TAB}{S-F1}{ESC}{TAB}{S-F1}{ESC}",
                    {"Net Pay (Total)", "Award Other (Total)", "Record Command Button"}},
        HelpKeyCase{&Members()[3], false, Tabs(5) + "{S-F1}{ESC}", {"Ann Leave Hrs (Total)"}},
        // View mode: the boxes are disabled, the focus starts on the first button.
        HelpKeyCase{&Members()[0], true, "{S-F1}{ESC}{TAB}{TAB}{TAB}{S-F1}{ESC}",
                    {"Select Command Button", "Print Command Button"}},
        HelpKeyCase{&Members()[3], true, "{S-F1}{ESC}{TAB}{S-F1}{ESC}", {"Print Command Button", "Exit Command Button"}}));

TEST(TotalsHelp, NothingOpensWithoutTheHelpFile) {
  TotalsFixture f;
  // Removes the copy in the fixture's directory before the start. HelpFileText reads the one in
  // the source tree, which stays.
  std::filesystem::remove(f.Inst().Dir() / "dorvi32.HLP");
  const term::RunResult result = f.Start("dv32_EE2", 4, "{S-F1}{ALT-e}");
  ASSERT_EQ(result.outcome, Outcome::Chained) << result.errorText;
  // Other help calls may still be logged, so only the showing of a topic is ruled out. The chained
  // outcome above shows that the screen still runs and exits without the file.
  for (const term::LogEntry& e : f.System().HelpCalls()) EXPECT_NE(e.answer, "HelpShowTopic");
}

}  // namespace
