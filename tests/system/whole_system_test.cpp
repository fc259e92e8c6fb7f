// Whole runs of the system on the in-process chain: start, payroll date, a command handed to
// a sub-program and back, Quit; and the sub-programs' refusal of a start from the command line.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "screens/not_available.h"
#include "common/records.h"
#include "tests/kit/headless_system.h"
#include "tests/kit/harness.h"

namespace {

namespace fs = std::filesystem;
using harness::Installation;
using harness::WholeRun;
using Outcome = term::RunResult::Outcome;
using harness::NameOf;
using harness::Contains;
using harness::FileBytes;

TEST(WholeSystem, FreshStartInitializeFilesAndExit) {
  Installation inst;
  const std::string employer = FileBytes(inst.DataDir() / "codata32");

  // First run: the date as seven digits; Utilities > Initialize Files answered y; back at the
  // menu; Quit > Exit Dorvi.
  {
    WholeRun run(inst, "1031995{ENTER}{SNAP}{ALT-u}f{SNAP}y{ENTER}{SNAP}{ALT-q}e");
    const harness::ChainResult result = run.Chain();
    ASSERT_EQ(result.programs, (std::vector<std::string>{"dorvi32", "dv32_IN", "dorvi32"}))
        << result.exhaustedScreen;
    EXPECT_EQ(result.Last().outcome, Outcome::Ended);
    const auto& snaps = run.System().Snapshots();
    ASSERT_EQ(snaps.size(), 3u);
    EXPECT_TRUE(Contains(snaps[0], "Data = C:\\PAY")) << snaps[0];
    EXPECT_TRUE(Contains(snaps[0], "Date = 01/03/1995")) << snaps[0];
    EXPECT_TRUE(Contains(snaps[1], "*** WARNING ***")) << snaps[1];
    // Back at the menu, after the hand-back, with the same payroll date.
    EXPECT_TRUE(Contains(snaps[2], "Dorvi Payroll System V 3.2")) << snaps[2];
    EXPECT_TRUE(Contains(snaps[2], "Date = 01/03/1995")) << snaps[2];
    // One date question only: the hand-back asks nothing.
    int dateQuestions = 0;
    for (const term::LogEntry& q : run.System().InputBoxes()) dateQuestions += q.title == "Set Dorvi System Date";
    EXPECT_EQ(dateQuestions, 1);
  }
  for (const auto& [name, size] : harness::InitialisedFileSizes()) {
    ASSERT_TRUE(fs::exists(inst.DataDir() / name)) << name;
    EXPECT_EQ(fs::file_size(inst.DataDir() / name), size) << name;
  }
  EXPECT_EQ(FileBytes(inst.DataDir() / "codata32"), employer);  // not written by the initialisation
  // The true date is back; the control record is at rest.
  EXPECT_EQ(inst.HeldDate(), "");
  EXPECT_EQ(inst.Control().menuChoice, 0);
  EXPECT_EQ(inst.Control().startFlag, 0);
  EXPECT_EQ(inst.Control().realDate, "03-15-1996");

  // Second run: the date as eight digits.
  {
    WholeRun run(inst, "01031995{ENTER}{SNAP}{ALT-q}e");
    const harness::ChainResult result = run.Chain();
    ASSERT_EQ(result.programs, (std::vector<std::string>{"dorvi32"}));
    EXPECT_EQ(result.Last().outcome, Outcome::Ended);
    ASSERT_EQ(run.System().Snapshots().size(), 1u);
    EXPECT_TRUE(Contains(run.System().Snapshots()[0], "Date = 01/03/1995"));
    EXPECT_TRUE(Contains(run.System().Snapshots()[0], "Data = C:\\PAY"));
  }
  EXPECT_EQ(inst.HeldDate(), "");
}

TEST(WholeSystem, ARefusedInitializationComesBackToTheMenuWithoutAskingTheDate) {
  Installation inst;
  WholeRun run(inst, "{ENTER}{ALT-u}fn{ENTER}{SNAP}{ALT-q}e");
  const harness::ChainResult result = run.Chain();
  ASSERT_EQ(result.programs, (std::vector<std::string>{"dorvi32", "dv32_IN", "dorvi32"})) << result.exhaustedScreen;
  EXPECT_EQ(result.Last().outcome, Outcome::Ended);
  ASSERT_EQ(run.System().Snapshots().size(), 1u);
  EXPECT_TRUE(Contains(run.System().Snapshots()[0], "Date = 15/03/1996"));
  EXPECT_FALSE(fs::exists(inst.DataDir() / "eefile"));
}

TEST(WholeSystem, ACommandNotAvailableYetTakesTheHandOverSaysSoAndHandsBack) {
  Installation inst;
  inst.SetHandOver(5);
  WholeRun run(inst, "{ENTER}");
  const term::RunResult result =
      run.System().Run([](platform::System& s) { screens::NotAvailableProgram(s, "Employee Totals"); });
  EXPECT_EQ(result.outcome, Outcome::Chained);
  EXPECT_EQ(result.program, "dorvi32.exe");
  const auto boxes = run.System().MessageBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].title, "Employee Totals");
  EXPECT_EQ(boxes[0].text, "This command is not available yet.");
  EXPECT_EQ(inst.Control().menuChoice, -1);
  EXPECT_EQ(inst.Control().startFlag, 0);
}

// ---- a sub-program started from the command line ----

class SubProgramRefusal : public ::testing::TestWithParam<const char*> {};

TEST_P(SubProgramRefusal, PrintsTheRefusalAndLeavesTheStartFlag0Twice) {
  const char* program = GetParam();
  Installation inst;
  common::ControlRecord control = inst.Control();
  control.menuChoice = 22;  // kept as it was
  control.startFlag = 0;
  inst.SetControl(control);
  for (int start = 1; start <= 2; ++start) {
    WholeRun run(inst, "");
    const term::RunResult result = run.RunOne(program);
    EXPECT_EQ(result.outcome, Outcome::Ended) << program << " start " << start;
    const term::ScreenBuffer& text = run.System().Engine().text.Buffer();
    EXPECT_EQ(term::ScreenRow(text, 0), std::string(80, ' '));
    EXPECT_EQ(term::ScreenRow(text, 1), std::string(80, ' '));
    EXPECT_EQ(term::ScreenRow(text, 2).substr(0, 38), "This is a sub-programme of dorvi32.exe");
    EXPECT_EQ(term::ScreenRow(text, 3), std::string(80, ' '));
    EXPECT_EQ(inst.Control().startFlag, 0);
    EXPECT_EQ(inst.Control().menuChoice, 22);
    EXPECT_TRUE(run.System().MessageBoxes().empty());
    EXPECT_TRUE(run.System().InputBoxes().empty());
  }
}

// The seven sub-programs; dorvi32 is left out because it is the one that may be started directly.
INSTANTIATE_TEST_SUITE_P(Programs, SubProgramRefusal,
                         ::testing::Values("dv32_CAL", "dv32_PRN", "dv32_EEE", "dv32_EE2", "dv32_COE", "dv32_ATE",
                                           "dv32_IN"),
                         [](const auto& p) { return NameOf(p.param); });

TEST(SubProgramRefusal, AnAcceptedStartIsRefusedTheSecondTime) {
  Installation inst;
  inst.SetHandOver(3);
  {
    WholeRun run(inst, "{ESC}");
    EXPECT_EQ(run.RunOne("dv32_IN").outcome, Outcome::Chained);
  }
  // The start flag was cleared at once; the record says "handed back".
  common::ControlRecord control = inst.Control();
  EXPECT_EQ(control.startFlag, 0);
  control.menuChoice = 3;  // as if the hand-back had not happened
  inst.SetControl(control);
  WholeRun again(inst, "");
  EXPECT_EQ(again.RunOne("dv32_IN").outcome, Outcome::Ended);
  EXPECT_TRUE(again.System().InputBoxes().empty());
}

// ---- the registry ----

TEST(Harness, KnowsTheEightProgramsByTheirDosNames) {
  ASSERT_EQ(harness::Programs().size(), 8u);
  // Lookup has to ignore letter case and accept names with or without .exe.
  for (const char* name : {"dorvi32.exe", "DV32_CAL.EXE", "dv32_prn.exe", "dv32_EEE", "dv32_ee2", "dv32_COE.exe",
                           "dv32_ATE", "dv32_in.EXE"}) {
    EXPECT_NE(harness::FindProgram(name), nullptr) << name;
  }
  EXPECT_EQ(harness::FindProgram("dv32_XYZ.exe"), nullptr);
  EXPECT_EQ(harness::Entry("dv32_XYZ"), nullptr);
}

TEST(Harness, AProgramNotInTheBuildIsReportedNotRun) {
  Installation inst;
  WholeRun run(inst, "");
  const harness::ChainResult result = run.Chain("dv32_XYZ.exe");
  EXPECT_TRUE(result.runs.empty());
  // The name comes back as it was passed, extension included, and the list of runs stays empty
  // because nothing was started.
  EXPECT_EQ(result.missingProgram, "dv32_XYZ.exe");
  EXPECT_EQ(run.RunOne("dv32_XYZ").outcome, Outcome::Error);
}

}  // namespace
