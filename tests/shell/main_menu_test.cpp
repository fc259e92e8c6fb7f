// The main window, its menu tree and the command table.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "screens/not_available.h"
#include "common/records.h"
#include "tests/kit/harness.h"

namespace {

using harness::Installation;
using harness::WholeRun;
using Outcome = term::RunResult::Outcome;
using harness::NameOf;
using harness::Contains;

// An installation whose main program starts as after a hand-back (no date question), with an
// executable for every program, so that only the main menu's own behaviour is seen.
void HandBack(Installation& inst) {
  inst.SetHandedBack();
  for (const harness::Program& p : harness::Programs()) inst.AddStandIn(p.name);
}

// ---- the command table, one table ----

struct Command {
  const char* path;     // the menu path, for the failure message
  const char* keys;     // the keys from the main window
  int code;             // ControlRecord.menuChoice afterwards (startFlag -2)
  const char* started;  // the executable started, "" when nothing starts
};
void PrintTo(const Command& c, std::ostream* os) { *os << c.path; }

class CommandTable : public ::testing::TestWithParam<Command> {};

TEST_P(CommandTable, WritesTheCodeAndStartsTheProgram) {
  const Command& c = GetParam();
  Installation inst;
  HandBack(inst);
  WholeRun run(inst, c.keys);
  const harness::ChainResult result = run.Chain("dorvi32", 1);
  ASSERT_EQ(result.programs.size(), 1u) << c.path;
  const common::ControlRecord control = inst.Control();
  EXPECT_EQ(control.menuChoice, c.code) << c.path;
  EXPECT_EQ(control.startFlag, -2) << c.path;
  if (std::string(c.started).empty()) {
    EXPECT_TRUE(result.waitingForInput) << c.path;  // the main window (or its menu) stays
  } else {
    ASSERT_EQ(result.runs.size(), 1u) << c.path << "\n" << result.exhaustedScreen;
    EXPECT_EQ(result.Last().outcome, Outcome::Chained) << c.path;
    EXPECT_EQ(result.Last().program, c.started) << c.path;
  }
  // Nothing here is a utility's message.
  EXPECT_TRUE(run.System().MessageBoxes().empty()) << c.path;
}

INSTANTIATE_TEST_SUITE_P(
    Menu, CommandTable,
    ::testing::Values(
        Command{"Age > Reconcile Accounts", "{ALT-a}r", 59, "dv32_prn.exe"},
        Command{"Calc > Normal Pay", "{ALT-c}n", 0, "dv32_CAL.exe"},
        Command{"Calc > Apportion LSL Pay", "{ALT-c}a", 1, "dv32_CAL.exe"},
        Command{"Calc > Termination Pay", "{ALT-c}t", 2, "dv32_CAL.exe"},
        Command{"Calc > Process Pay", "{ALT-c}p", 4, "dv32_CAL.exe"},
        Command{"Calc > Produce EFT File", "{ALT-c}e", 6, "dv32_CAL.exe"},
        Command{"Calc > Un-Process Pay", "{ALT-c}u", 8, "dv32_CAL.exe"},
        Command{"Edit > Awards", "{ALT-e}a", 1, "dv32_ATE.exe"},
        Command{"Edit > Tax Scales", "{ALT-e}t", 7, "dv32_ATE.exe"},
        Command{"Edit > Employee", "{ALT-e}e", 3, ""},
        Command{"Edit > Employee > Allowances", "{ALT-e}ea", 1, "dv32_EEE.exe"},
        Command{"Edit > Employee > Base Data", "{ALT-e}eb", 2, "dv32_EEE.exe"},
        Command{"Edit > Employee > Accum Totals", "{ALT-e}ec", 3, "dv32_EEE.exe"},
        Command{"Edit > Employee > MTD Totals", "{ALT-e}em", 4, "dv32_EE2.exe"},
        Command{"Edit > Employee > YTD Totals", "{ALT-e}ey", 5, "dv32_EE2.exe"},
        Command{"Edit > Employer", "{ALT-e}r", 5, ""},
        Command{"Edit > Employer > Details", "{ALT-e}rd", 1, "dv32_COE.exe"},
        Command{"Edit > Employer > MTD Totals", "{ALT-e}rm", 2, "dv32_COE.exe"},
        Command{"Edit > Employer > YTD Totals", "{ALT-e}ry", 3, "dv32_COE.exe"},
        Command{"Print > Awards", "{ALT-p}a", 21, "dv32_ATE.exe"},
        Command{"Print > Tax Scales", "{ALT-p}t", 31, "dv32_ATE.exe"},
        Command{"Print > Employee", "{ALT-p}e", 23, ""},
        Command{"Print > Employee > Allowances", "{ALT-p}ea", 21, "dv32_EEE.exe"},
        Command{"Print > Employee > Base Data", "{ALT-p}eb", 22, "dv32_EEE.exe"},
        Command{"Print > Employee > Accum Totals", "{ALT-p}ec", 23, "dv32_EEE.exe"},
        Command{"Print > Employee > Birthdays", "{ALT-p}ed", 24, "dv32_PRN.exe"},
        Command{"Print > Employee > Anniversaries", "{ALT-p}ee", 25, "dv32_PRN.exe"},
        Command{"Print > Employee > Group Certiticates", "{ALT-p}eg", 26, "dv32_PRN.exe"},
        Command{"Print > Employee > Pay Slips: s", "{ALT-p}eis{ENTER}", 27, "dv32_CAL.exe"},
        Command{"Print > Employee > Pay Slips:  S ", "{ALT-p}ei S {ENTER}", 27, "dv32_CAL.exe"},
        Command{"Print > Employee > Pay Slips: P", "{ALT-p}eiP{ENTER}", 27, "dv32_PRN.exe"},
        Command{"Print > Employee > Pay Slips: default", "{ALT-p}ei{ENTER}", 27, "dv32_PRN.exe"},
        Command{"Print > Employee > Pay Slips: SCREEN", "{ALT-p}eiSCREEN{ENTER}", 27, "dv32_PRN.exe"},
        Command{"Print > Employee > Pay Slips: blanks", "{ALT-p}ei   {ENTER}", 27, ""},
        Command{"Print > Employee > Pay Slips: Esc", "{ALT-p}ei{ESC}", 27, ""},
        Command{"Print > Employee > MTD Totals", "{ALT-p}em", 28, "dv32_EE2.exe"},
        Command{"Print > Employee > YTD Totals", "{ALT-p}ey", 29, "dv32_EE2.exe"},
        Command{"Print > Lists", "{ALT-p}l", 25, ""},
        Command{"Print > Lists > Bank Payment", "{ALT-p}lb", 41, "dv32_prn.exe"},
        Command{"Print > Lists > Employee Super Contribution", "{ALT-p}lc", 42, "dv32_prn.exe"},
        Command{"Print > Lists > Employee ID-Name", "{ALT-p}li", 43, "dv32_prn.exe"},
        Command{"Print > Lists > Total Leave Liability", "{ALT-p}ll", 44, "dv32_prn.exe"},
        Command{"Print > Lists > Employer Super Contribution", "{ALT-p}ls", 45, "dv32_prn.exe"},
        Command{"Print > Lists > Employee Union Dues", "{ALT-p}lu", 46, "dv32_prn.exe"},
        Command{"Print > Lists > Award ID-Name", "{ALT-p}lw", 47, "dv32_prn.exe"},
        Command{"Print > Lists > Pay Analysis", "{ALT-p}ly", 48, "dv32_prn.exe"},
        Command{"Print > Pay", "{ALT-p}p", 27, ""},
        Command{"Print > Pay > Coinage", "{ALT-p}pc", 21, "dv32_prn.exe"},
        Command{"Print > Pay > Totals", "{ALT-p}pt", 22, "dv32_prn.exe"},
        Command{"Print > Employer", "{ALT-p}r", 29, ""},
        Command{"Print > Employer > Details", "{ALT-p}rd", 21, "dv32_COE.exe"},
        Command{"Print > Employer > MTD Totals", "{ALT-p}rm", 22, "dv32_COE.exe"},
        Command{"Print > Employer > YTD Totals", "{ALT-p}ry", 23, "dv32_COE.exe"},
        Command{"Utilities > Initialize Files", "{ALT-u}f", 3, "dv32_IN.exe"}),
    [](const auto& p) { return NameOf(p.param.path); });

TEST(PaySlipsQuestion, AsksWithItsPromptTitleAndDefault) {
  Installation inst;
  HandBack(inst);
  WholeRun run(inst, "{ALT-p}ei{ESC}");
  run.Chain("dorvi32", 1);
  const auto questions = run.System().InputBoxes();
  ASSERT_EQ(questions.size(), 1u);
  EXPECT_EQ(questions[0].title, "Print Pay Slips");
  EXPECT_EQ(questions[0].defaultText, "P");
  EXPECT_EQ(questions[0].text,
            "Do you wish to print to the Printer or the Screen?\r\rEnter S for Screen\r\r    ... OR ...\r\r"
            "Click OK or Press Enter for Printer.");
}

// ---- a program that is not installed ----

TEST(NotAvailable, AProgramNotInstalledIsReportedAndTheMenuStays) {
  Installation inst;
  HandBack(inst);
  inst.RemoveProgram("dv32_CAL");
  // Calc > Normal Pay, the message answered, then Quit > Exit Dorvi.
  WholeRun run(inst, "{ALT-c}n{ENTER}{ALT-q}e");
  const harness::ChainResult result = run.Chain();
  ASSERT_EQ(result.runs.size(), 1u);
  EXPECT_EQ(result.Last().outcome, Outcome::Ended);
  const auto boxes = run.System().MessageBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].title, "Normal Pay");
  EXPECT_EQ(boxes[0].text, "This command is not available yet.");
  // The code was written before the start was tried; the next start resets it.
  EXPECT_EQ(inst.Control().menuChoice, 0);
  EXPECT_EQ(inst.Control().startFlag, -2);
}

// ---- help ----

struct HelpItem {
  const char* keys;
  const char* call;
  const char* topic;
};
void PrintTo(const HelpItem& c, std::ostream* os) { *os << c.keys; }

class HelpItems : public ::testing::TestWithParam<HelpItem> {};

TEST_P(HelpItems, CallTheHelpToolkit) {
  const HelpItem& c = GetParam();
  Installation inst;
  HandBack(inst);
  WholeRun run(inst, std::string(c.keys) + "{ESC}");
  run.Chain("dorvi32", 1);
  const auto calls = run.System().HelpCalls();
  bool found = false;
  for (const term::LogEntry& e : calls) found = found || (e.answer == c.call && e.text == c.topic);
  EXPECT_TRUE(found) << c.call << " " << c.topic;
}

INSTANTIATE_TEST_SUITE_P(Menu, HelpItems,
                         ::testing::Values(HelpItem{"{ALT-h}c", "HelpShowTopic", "Contents"},
                                           HelpItem{"{ALT-h}k", "HelpShowTopic", "Keyboard Shortcut Keys"},
                                           HelpItem{"{ALT-h}u", "HelpShowTopic", "Using Help"},
                                           HelpItem{"{ALT-h}s", "HelpSearch", ""}),  // Esc: nothing picked
                         [](const auto& p) { return NameOf(std::string(p.param.call) + p.param.topic); });

TEST(HelpItems, AreCalledEvenWhenTheHelpFileCouldNotBeRegistered) {
  Installation inst;
  HandBack(inst);
  std::filesystem::remove(inst.Dir() / "dorvi32.HLP");
  // Contents, its message answered; Search, its message answered.
  WholeRun run(inst, "{ALT-h}c{ENTER}{ALT-h}s{ENTER}");
  const harness::ChainResult result = run.Chain("dorvi32", 1);
  EXPECT_TRUE(result.waitingForInput);
  std::vector<std::string> calls;
  for (const term::LogEntry& e : run.System().HelpCalls()) calls.push_back(e.answer + " " + e.text);
  EXPECT_EQ(calls, (std::vector<std::string>{"HelpRegister DORVI32.HLP", "HelpShowTopic Contents", "HelpSearch "}));
  EXPECT_TRUE(Contains(run.System().ScreenText(), "Dorvi Payroll System V 3.2"));
}

TEST(HelpItems, TheTopicsTheMenuAsksForAreInTheHelpFile) {
  Installation inst;
  HandBack(inst);
  WholeRun run(inst, "{ALT-h}c{SNAP}{ESC}{ALT-h}k{SNAP}{ESC}{ALT-h}u{SNAP}{ESC}");
  run.Chain("dorvi32", 1);
  const auto& snaps = run.System().Snapshots();
  ASSERT_EQ(snaps.size(), 3u);
  // The topic's own text, not a "no such topic" window.
  EXPECT_TRUE(Contains(snaps[0], "Dorvi keeps the payroll of one employer")) << snaps[0];
  EXPECT_TRUE(Contains(snaps[1], "F10          opens the menu bar.")) << snaps[1];
  EXPECT_TRUE(Contains(snaps[2], "Help shows over the screen you are working in")) << snaps[2];
}

// ---- the window ----

TEST(MainWindow, IsCentredWithItsLabelsAndMenuBar) {
  Installation inst;
  HandBack(inst);
  inst.SetDosDate("03/05/1995");
  WholeRun run(inst, "");
  run.Chain();
  term::HeadlessSystem& s = run.System();
  // Width 65, Height 20 centred: Left 7, Top 2.
  const std::string top = s.Row(2);
  EXPECT_TRUE(Contains(top, " Dorvi Payroll System V 3.2 ")) << top;
  // The menu bar under the title row, the seven menus in order.
  const std::string bar = s.Row(3);
  std::size_t at = 0;
  for (const char* menu : {"Age", "Calc", "Edit", "Print", "Quit", "Utilities", "Help"}) {
    const std::size_t found = bar.find(menu, at);
    ASSERT_NE(found, std::string::npos) << menu << "\n" << bar;
    at = found;
  }
  // The labels at their cells: the client area starts under the menu bar, one column in from
  // the border.
  EXPECT_EQ(s.Row(5).substr(7 + 1 + 2, 35), "Data = C:\\PAY" + std::string(22, ' ')) << s.Row(5);
  EXPECT_EQ(s.Row(5).substr(7 + 1 + 43, 18), "Date = 05/03/1995 ") << s.Row(5);
  EXPECT_EQ(s.Row(4 + 15).substr(7 + 1 + 2, 11), "Alt = Menu ") << s.Row(19);
  // Blue window, light grey text.
  EXPECT_EQ(s.CellAt(10, 30).back, 1);
}

TEST(MainWindow, UtilitiesMenuListsItsItemsInOrder) {
  Installation inst;
  HandBack(inst);
  WholeRun run(inst, "{ALT-u}{SNAP}");
  run.Chain();
  ASSERT_EQ(run.System().Snapshots().size(), 1u);
  const std::string& screen = run.System().Snapshots()[0];
  std::size_t at = 0;
  for (const char* item : {"Backup Data", "Change Data Drive", "Initialize Files", "List Data Files", "Restore Data",
                           "Set Data Directory", "Window to DOS"}) {
    const std::size_t found = screen.find(item, at);
    ASSERT_NE(found, std::string::npos) << item << "\n" << screen;
    at = found;
  }
}

}  // namespace
