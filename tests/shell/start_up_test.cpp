// The main program's start: the payroll date, hand-back and fresh start, the data location,
// and the two ways of leaving.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "common/records.h"
#include "tests/kit/harness.h"

namespace {

using harness::Installation;
using harness::WholeRun;
using Outcome = term::RunResult::Outcome;
using harness::NameOf;
using harness::Contains;

constexpr const char* kDateTitle = "Set Dorvi System Date";

int CountTitled(const std::vector<term::LogEntry>& entries, const std::string& title) {
  int n = 0;
  for (const term::LogEntry& e : entries) n += e.title == title ? 1 : 0;
  return n;
}

// ---- the payroll-date question, one table ----

enum class Expect { Accepted, AskedAgain, Cancelled };

struct DateCase {
  const char* typed;       // the keys typed over the default answer
  Expect expect;
  const char* shown;       // Accepted: the main window's "Date = ..." text
  const char* held;        // Accepted: the DOS date the layer then holds (mm-dd-yyyy)
  bool yearMessage;        // the "Unacceptable Year" box was shown
};
void PrintTo(const DateCase& c, std::ostream* os) { *os << "\"" << c.typed << "\""; }

class PayrollDateTable : public ::testing::TestWithParam<DateCase> {};

TEST_P(PayrollDateTable, AnswerIsAcceptedOrAskedAgain) {
  const DateCase& c = GetParam();
  Installation inst;
  std::string keys = std::string(c.typed) + "{ENTER}";
  if (c.yearMessage) keys += "{ENTER}";                 // OK on the year's message
  if (c.expect == Expect::AskedAgain) keys += "{ESC}";  // the second question cancelled
  WholeRun run(inst, keys);
  const harness::ChainResult result = run.Chain();

  const auto questions = run.System().InputBoxes();
  const auto messages = run.System().MessageBoxes();
  EXPECT_EQ(CountTitled(messages, "Unacceptable Year"), c.yearMessage ? 1 : 0);
  for (const term::LogEntry& m : messages) {
    if (m.title == "Unacceptable Year") {
      EXPECT_EQ(m.text, "Year must be 1980 to 2099 for DOS");
    }
  }
  ASSERT_FALSE(questions.empty());
  for (const term::LogEntry& q : questions) {
    EXPECT_EQ(q.title, kDateTitle);
    EXPECT_EQ(q.defaultText, "15/03/1996");  // today's date each time
  }

  switch (c.expect) {
    case Expect::Accepted: {
      // The main window waits for the user.
      EXPECT_TRUE(result.waitingForInput);
      EXPECT_EQ(questions.size(), 1u);
      EXPECT_TRUE(Contains(run.System().ScreenText(), std::string("Date = ") + c.shown)) << run.System().ScreenText();
      EXPECT_EQ(inst.HeldDate(), c.held);
      EXPECT_EQ(inst.Control().realDate, "03-15-1996");
      break;
    }
    case Expect::AskedAgain:
      ASSERT_FALSE(result.runs.empty());
      EXPECT_EQ(result.Last().outcome, Outcome::Ended);
      EXPECT_EQ(questions.size(), 2u);
      EXPECT_EQ(inst.HeldDate(), "");
      break;
    case Expect::Cancelled:
      ASSERT_FALSE(result.runs.empty());
      EXPECT_EQ(result.Last().outcome, Outcome::Ended);
      EXPECT_EQ(questions.size(), 1u);
      EXPECT_EQ(inst.HeldDate(), "");
      EXPECT_FALSE(Contains(run.System().ScreenText(), "Dorvi Payroll System V 3.2"));
      break;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PayrollDateTable,
    ::testing::Values(
        DateCase{"1031995", Expect::Accepted, "01/03/1995", "03-01-1995", false},   // one-digit day
        DateCase{"01031995", Expect::Accepted, "01/03/1995", "03-01-1995", false},  // eight digits
        DateCase{"01/03/1995", Expect::Accepted, "01/03/1995", "03-01-1995", false},
        DateCase{"29/02/1980", Expect::Accepted, "29/02/1980", "02-29-1980", false},
        DateCase{"29/02/2000", Expect::Accepted, "29/02/2000", "02-29-2000", false},
        DateCase{"05-03-1995", Expect::Accepted, "05-03-1995", "03-05-1995", false},  // shown as typed
        DateCase{"31/12/2099", Expect::Accepted, "31/12/2099", "12-31-2099", false},
        DateCase{"", Expect::Accepted, "15/03/1996", "03-15-1996", false},  // the default kept
        DateCase{"31/04/1995", Expect::AskedAgain, "", "", false},
        DateCase{"01/13/1995", Expect::AskedAgain, "", "", false},
        DateCase{"29/02/1995", Expect::AskedAgain, "", "", false},
        DateCase{"00/01/1995", Expect::AskedAgain, "", "", false},
        DateCase{"32/01/1900", Expect::AskedAgain, "", "", true},  // the year reported, bad day or not
        DateCase{"01/01/1979", Expect::AskedAgain, "", "", true},
        DateCase{"01/01/2100", Expect::AskedAgain, "", "", true},
        DateCase{"13/13/1900", Expect::AskedAgain, "", "", false},  // a bad month stops first
        // Texts that pass the day, month and year tests but give no real date are asked again
        // without a message, and never reach the DOS date.
        DateCase{"5/03/1995", Expect::AskedAgain, "", "", false},
        DateCase{"01/3/1995", Expect::AskedAgain, "", "", false},
        DateCase{"0101101995", Expect::AskedAgain, "", "", false},
        DateCase{"01/03/1995x", Expect::AskedAgain, "", "", true},  // the year read as 995
        DateCase{"1/3/95", Expect::AskedAgain, "", "", false},
        DateCase{"{BS}", Expect::Cancelled, "", "", false},  // an emptied box is an empty answer
        DateCase{"{ESC}", Expect::Cancelled, "", "", false}),
    [](const auto& p) { return std::to_string(p.index) + "_" + NameOf(p.param.typed); });

TEST(PayrollDate, CancelEndsBeforeTheWindowWithTheControlRecordReset) {
  Installation inst;
  common::ControlRecord control = inst.Control();
  control.menuChoice = 27;  // a pay-slips question cancelled in the last run
  control.startFlag = -2;
  inst.SetControl(control);
  WholeRun run(inst, "{ESC}");
  const harness::ChainResult result = run.Chain();
  ASSERT_EQ(result.runs.size(), 1u);
  EXPECT_EQ(result.Last().outcome, Outcome::Ended);
  EXPECT_EQ(inst.Control().menuChoice, 0);
  EXPECT_EQ(inst.Control().startFlag, 0);
  EXPECT_EQ(inst.HeldDate(), "");
}

// ---- hand-back and fresh start ----

TEST(StartMain, HandBackAsksNothingAndShowsTheDateTheDosDateCarries) {
  Installation inst;
  common::ControlRecord control = inst.Control();
  control.menuChoice = -1;
  control.realDate = "07-20-1996";
  inst.SetControl(control);
  inst.SetDosDate("03/05/1995");
  WholeRun run(inst, "");
  const harness::ChainResult result = run.Chain();
  EXPECT_TRUE(result.waitingForInput);
  EXPECT_TRUE(run.System().InputBoxes().empty());
  const std::string screen = run.System().ScreenText();
  EXPECT_TRUE(Contains(screen, "Date = 05/03/1995")) << screen;
  EXPECT_TRUE(Contains(screen, "Data = C:\\PAY")) << screen;
  EXPECT_EQ(inst.Control().menuChoice, 0);
  EXPECT_EQ(inst.Control().startFlag, 0);
  EXPECT_EQ(inst.Control().realDate, "07-20-1996");  // the true date of the fresh start stays
  EXPECT_EQ(inst.HeldDate(), "03-05-1995");
}

TEST(StartMain, ACodeWrittenAndNeverStartedIsAFreshStart) {
  Installation inst;
  common::ControlRecord control = inst.Control();
  control.menuChoice = 3;  // Edit > Employe&e opened and left
  control.startFlag = -2;
  inst.SetControl(control);
  WholeRun run(inst, "{ENTER}");
  const harness::ChainResult result = run.Chain();
  EXPECT_TRUE(result.waitingForInput);
  ASSERT_EQ(run.System().InputBoxes().size(), 1u);
  EXPECT_EQ(run.System().InputBoxes()[0].title, kDateTitle);
  EXPECT_EQ(run.System().InputBoxes()[0].text,
            "Enter New System Date as dd/mm/yyyy\r\r    ... OR ...\r\r"
            "Click OK or Press Enter to accept the current sytem date.");
  EXPECT_EQ(inst.Control().menuChoice, 0);
  EXPECT_EQ(inst.Control().startFlag, 0);
}

TEST(StartMain, HelpIsRegisteredFirstEvenBeforeTheDateQuestion) {
  Installation inst;
  WholeRun run(inst, "{ESC}");
  run.Chain();
  const auto& log = run.System().Log();
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log.front().kind, term::LogEntry::Kind::Help);
  EXPECT_EQ(log.front().answer, "HelpRegister");
  EXPECT_EQ(log.front().text, "DORVI32.HLP");
}

// ---- the data location at a fresh start ----

struct LocationCase {
  std::string drive;      // the control record's fields as stored
  std::string directory;
  const char* shown;      // the main window's "Data = ..." text
};
void PrintTo(const LocationCase& c, std::ostream* os) {
  *os << "drive \"" << c.drive << "\" directory \"" << c.directory << "\"";
}

class DataLocationTable : public ::testing::TestWithParam<LocationCase> {};

TEST_P(DataLocationTable, MainWindowShowsDriveAndDisplayDirectory) {
  const LocationCase& c = GetParam();
  Installation inst;
  common::ControlRecord control = inst.Control();
  control.dataDrive = c.drive;
  control.dataDirectory = c.directory;
  inst.SetControl(control);
  WholeRun run(inst, "{ENTER}");
  run.Chain();
  const std::string row = run.System().ScreenText();
  EXPECT_TRUE(Contains(row, std::string(c.shown) + "  ")) << row;
  EXPECT_EQ(inst.Control().dataDrive, common::ControlRecord::Decode(control.Encode()).dataDrive);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DataLocationTable,
    ::testing::Values(LocationCase{"c:", "\\pay\\", "Data = C:\\PAY"},
                      LocationCase{"C:", "\\", "Data = C:\\"},
                      LocationCase{" d", "  \\X\\", "Data = D"},           // a leading blank: no directory
                      LocationCase{"C:", "\\PAY", "Data = C:"},            // no closing "\": nothing shown
                      LocationCase{std::string(2, '\0'), std::string(25, '\0'), "Data = "}),
    [](const auto& p) { return std::to_string(p.index) + "_" + NameOf(p.param.shown); });

// ---- leaving the system ----

TEST(Leaving, ExitDorviPutsTheTrueDateBack) {
  Installation inst;
  WholeRun run(inst, "01031995{ENTER}{ALT-q}e");
  const harness::ChainResult result = run.Chain();
  ASSERT_EQ(result.runs.size(), 1u);
  EXPECT_EQ(result.Last().outcome, Outcome::Ended);
  EXPECT_EQ(inst.HeldDate(), "");
  EXPECT_EQ(inst.Control().realDate, "03-15-1996");
  // Leaving by the Quit menu unloads nothing: the help file is not closed.
  for (const term::LogEntry& e : run.System().HelpCalls()) EXPECT_NE(e.answer, "HelpClose");
}

TEST(Leaving, ExitAfterAHandBackWhoseTrueDateWasNeverWrittenStillPutsTheHostDateBack) {
  Installation inst;
  common::ControlRecord control = inst.Control();
  control.menuChoice = -1;
  control.realDate = std::string(10, '\0');
  inst.SetControl(control);
  inst.SetDosDate("03/05/1995");
  WholeRun run(inst, "{ALT-q}e");
  const harness::ChainResult result = run.Chain();
  EXPECT_EQ(result.Last().outcome, Outcome::Ended);
  EXPECT_EQ(inst.HeldDate(), "");
}

// The control box of the main window (a click, or Ctrl+F4) ends the run as Exit Dorvi does:
// the true date is back, and the help file is closed.
TEST(Leaving, ClosingTheMainWindowEndsTheRunWithTheTrueDateBack) {
  for (const char* close : {"{CLICK 2,9}", "{C-F4}"}) {
    Installation inst;
    // The control box of the centred window: row 2, column 9.
    WholeRun run(inst, std::string("01031995{ENTER}") + close);
    const harness::ChainResult result = run.Chain();
    ASSERT_EQ(result.runs.size(), 1u) << result.exhaustedScreen;
    EXPECT_EQ(result.Last().outcome, Outcome::Ended) << close;
    EXPECT_EQ(inst.HeldDate(), "") << close;
    EXPECT_FALSE(std::filesystem::exists(inst.Dir() / "dosdate")) << close;
    const auto help = run.System().HelpCalls();
    ASSERT_FALSE(help.empty());
    EXPECT_EQ(help.back().answer, "HelpClose");
  }
}

}  // namespace
