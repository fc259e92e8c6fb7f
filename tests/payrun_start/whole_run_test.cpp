// The pay run reached from the main menu on the in-process chain.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/kit/headless_system.h"
#include "tests/kit/harness.h"

namespace {

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST(PayRunWholeRun, ProcessPayFromTheMainMenuReachesSelectEEAndCancelComesBack) {
  harness::Installation inst;
  // The payroll date, Calc > Process Pay, the selection list, Cancel, the menu again, Quit.
  harness::WholeRun run(inst, "01031995{ENTER}{ALT-c}p{SNAP}{ALT-c}{SNAP}{ALT-q}e");
  const harness::ChainResult result = run.Chain();
  ASSERT_EQ(result.programs, (std::vector<std::string>{"dorvi32", "dv32_CAL", "dorvi32"})) << result.exhaustedScreen;
  EXPECT_EQ(result.runs[1].outcome, term::RunResult::Outcome::Chained);
  const auto& snaps = run.System().Snapshots();
  ASSERT_EQ(snaps.size(), 2u);
  EXPECT_TRUE(Contains(snaps[0], "Select Employee(s)")) << snaps[0];
  EXPECT_TRUE(Contains(snaps[0], "All Employees")) << snaps[0];
  EXPECT_TRUE(Contains(snaps[0], "Monthly Pays")) << snaps[0];
  // Back at the main menu with nothing processed.
  EXPECT_FALSE(Contains(snaps[1], "Select Employee(s)")) << snaps[1];
  EXPECT_TRUE(Contains(snaps[1], "Date = 01/03/1995")) << snaps[1];
  EXPECT_TRUE(run.System().MessageBoxes().empty());
  EXPECT_EQ(inst.Control().menuChoice, 0);
}

}  // namespace
