// The reconciliation report of the installed system in a real terminal (tmux, 80 x 25): the
// run command, Utilities > Initialize Files, Age > Reconcile Accounts, Print Report, Exit, and
// the main menu again; the report is in the printer port.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/kit/tmux.h"

namespace {

namespace fs = std::filesystem;

const fs::path kProgramsDir = DORVI_PROGRAM_DIR;
const fs::path kBuildDir = fs::path(DORVI_PROGRAM_DIR).parent_path();
const fs::path kSourceDir = DORVI_SOURCE_DIR;

std::string Bytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), {});
}

TEST(ReportsListsTerminal, ReconcileAccountsPrintedAndBackAtTheMainMenu) {
  ASSERT_TRUE(harness::HaveTmux()) << "tmux is not installed";
  for (const char* program : {"dorvi32", "dv32_PRN", "dv32_IN"})
    ASSERT_TRUE(fs::exists(kProgramsDir / program)) << program << " is not built";
  ASSERT_TRUE(fs::exists(kBuildDir / "tools" / "dorvi_setup")) << "the installation step is not built";
  const harness::TerminalDir root("lists-tmux");
  const fs::path runDir = root.Path() / "run";
  {
    harness::Tmux tmux(root.Path() / "tmux.sock");
    ASSERT_TRUE(tmux.StartInitialised(kSourceDir, kBuildDir, runDir, "15031996"));

    tmux.Keys({"M-a"});
    ASSERT_TRUE(tmux.WaitFor("Reconcile Accounts")) << tmux.Screen();
    tmux.Text("r");
    ASSERT_TRUE(tmux.WaitFor("Reconciliation Report")) << tmux.Screen();
    ASSERT_TRUE(tmux.WaitFor("Normal Hours")) << tmux.Screen();
    EXPECT_NE(tmux.Screen().find("Total for          Employee MTD  Company MTD  Employee YTD  Company YTD"),
              std::string::npos)
        << tmux.Screen();
    tmux.Keys({"M-p"});
    tmux.Keys({"M-e"});
    ASSERT_TRUE(tmux.WaitFor("Alt = Menu")) << tmux.Screen();
    EXPECT_NE(tmux.Screen().find("Date = 15/03/1996"), std::string::npos) << tmux.Screen();

    tmux.Keys({"M-q"});
    ASSERT_TRUE(tmux.WaitFor("Exit Dorvi")) << tmux.Screen();
    tmux.Text("e");
    ASSERT_TRUE(tmux.WaitDead()) << tmux.Screen();
  }
  const std::string printed = Bytes(runDir / "ports" / "lpt1");
  EXPECT_NE(printed.find(" : Reconciliation Report @ 15/03/1996  (Page 1)\r\n"), std::string::npos) << printed;
  EXPECT_NE(printed.find("\r\n Normal Hours               0.00         0.00          0.00         0.00\r\n"),
            std::string::npos)
      << printed;
  EXPECT_NE(printed.find("\r\n Employee totals are for 0 Employees\r\n"), std::string::npos) << printed;
}

}  // namespace
