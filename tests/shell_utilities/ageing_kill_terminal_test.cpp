// Age Month killed (SIGKILL, from outside) at the rename that gives the year's new totals their
// name, in a real terminal: the next start says once that the run was completed, the year's
// totals are the completed run's, and no temporary is left.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <vector>
#include <string>

#include "common/records.h"
#include "tests/kit/harness.h"
#include "tests/kit/terminal_fixture.h"

namespace {

namespace fs = std::filesystem;

class AgeingKilledTerminal : public harness::TerminalTest {};

// True once no run holds the program directory's run lock: a run ended by closing its terminal
// lets go of it a little after the terminal is gone.
bool RunLockFree(const fs::path& programDir) {
  const int fd = ::open((programDir / "dorvi.lck").c_str(), O_RDWR | O_CLOEXEC);
  if (fd < 0) return true;
  const bool free = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
  ::close(fd);
  return free;
}

int Hidden(const fs::path& dir) {
  int n = 0;
  for (const auto& e : fs::directory_iterator(dir)) n += e.path().filename().string().front() == '.';
  return n;
}

TEST_F(AgeingKilledTerminal, TheNextStartCompletesTheRunAndSaysSo) {
  ASSERT_TRUE(StartInitialised("agek", {"dorvi32", "dv32_IN"}));
  ASSERT_TRUE(Terminal().ExitDorvi());
  EndTerminal();
  ASSERT_EQ(harness::RunToEnd({"strace", "-V"}).status, 0) << "strace is needed: scripts/deps installs it";

  // Employee 3's month is under the award's super minimum: the run takes the super back from
  // the year's totals (10000.00 less 12.50 in record 3).
  auto employee = harness::ReadRecord<common::EmployeeRecord>(DataDir(), common::kEmployeeFile, 3);
  employee.awardNumber = 2;
  harness::WriteRecord(DataDir(), common::kEmployeeFile, 3, employee);
  auto award = harness::ReadRecord<common::AwardRecord>(DataDir(), common::kAwardFile, 2);
  award.superMinimum = common::Currency::FromRaw(4500000);
  harness::WriteRecord(DataDir(), common::kAwardFile, 2, award);
  auto month = harness::ReadRecord<common::TotalsRecord>(DataDir(), common::kEmployeeMtdFile, 3);
  month.grossPay = common::Currency::FromRaw(4000000);
  month.employerSuper = common::Currency::FromRaw(125000);
  harness::WriteRecord(DataDir(), common::kEmployeeMtdFile, 3, month);
  auto year = harness::ReadRecord<common::TotalsRecord>(DataDir(), common::kEmployeeYtdFile, 3);
  year.employerSuper = common::Currency::FromRaw(1000000);
  harness::WriteRecord(DataDir(), common::kEmployeeYtdFile, 3, year);
  const std::string yearBefore = harness::FileBytes(DataDir() / "eeytddat");
  const std::string monthBefore = harness::FileBytes(DataDir() / "eemtddat");

  // Age Month from the menu in a terminal of its own, the program under strace with `options`.
  auto ageMonth = [&](const char* socket, const std::vector<std::string>& options) {
    harness::Tmux tmux(RunDir().parent_path() / socket);
    std::vector<std::string> program{"strace", "-f", "-qq"};
    program.insert(program.end(), options.begin(), options.end());
    program.push_back("./dorvi32");
    EXPECT_TRUE(tmux.Start(RunDir(), program));
    EXPECT_TRUE(tmux.EnterPayrollDate("15031996"));
    tmux.Keys({"M-a"});
    EXPECT_TRUE(tmux.WaitFor("Age Month")) << tmux.Screen();
    tmux.Text("m");
    EXPECT_TRUE(tmux.WaitFor("*** WARNING ***")) << tmux.Screen();
    tmux.Text("y");
    tmux.Keys({"Enter"});
    return tmux.WaitFor("Employee Birthdays", std::chrono::seconds(5)) ? "reports" : tmux.WaitDead() ? "dead" : "neither";
  };
  auto lockFree = [&] { return harness::Eventually([&] { return RunLockFree(RunDir()); }); };
  // Which rename gives eeytddat its name: counted in a run to the end first, on a copy of the
  // data and control files that is put back after.
  const fs::path saved = RunDir().parent_path() / "saved";
  fs::create_directories(saved);
  fs::copy(DataDir(), saved / "PAY", fs::copy_options::recursive);
  fs::copy_file(RunDir() / "codata32.reg", saved / "codata32.reg");
  const fs::path log = RunDir().parent_path() / "renames.log";
  ASSERT_STREQ(ageMonth("c.sock", {"-o", log.string(), "-e", "trace=rename"}), "reports");
  ASSERT_TRUE(lockFree()) << "the counting run did not end";
  int renameOfYear = 0;
  {
    std::ifstream in(log);
    int renames = 0;
    for (std::string line; std::getline(in, line);) {
      if (line.find("rename(") == std::string::npos) continue;
      ++renames;
      if (line.find("/eeytddat\")") != std::string::npos && renameOfYear == 0) renameOfYear = renames;
    }
  }
  ASSERT_GT(renameOfYear, 0) << harness::FileBytes(log);
  fs::remove_all(DataDir());
  fs::copy(saved / "PAY", DataDir(), fs::copy_options::recursive);
  fs::copy_file(saved / "codata32.reg", RunDir() / "codata32.reg", fs::copy_options::overwrite_existing);
  fs::remove(RunDir() / "dosdate");
  ASSERT_STREQ(ageMonth("k.sock", {"-o", "/dev/null", "--inject=rename:signal=SIGKILL:when=" + std::to_string(renameOfYear)}),
               "dead");
  ASSERT_TRUE(lockFree()) << "the killed run did not end";

  // Killed half-way: the month is aged, the year's totals not yet.
  EXPECT_EQ(harness::FileBytes(DataDir() / "eemtdold"), monthBefore);
  EXPECT_EQ(harness::FileBytes(DataDir() / "eeytddat"), yearBefore);
  EXPECT_GT(Hidden(DataDir()), 0) << "the journal and the year's new totals wait";

  harness::Tmux again(RunDir().parent_path() / "a.sock");
  ASSERT_TRUE(again.Start(RunDir(), {"./dorvi32"}));
  ASSERT_TRUE(again.WaitFor("It has now been completed.")) << again.Screen();
  EXPECT_NE(again.Screen().find("Age End of Month"), std::string::npos) << again.Screen();
  EXPECT_NE(again.Screen().find("was interrupted."), std::string::npos) << again.Screen();
  again.Keys({"Enter"});
  ASSERT_TRUE(again.WaitFor("Set Dorvi System Date")) << again.Screen();
  const std::string yearAfter = harness::FileBytes(DataDir() / "eeytddat");
  ASSERT_EQ(yearAfter.size(), yearBefore.size());
  EXPECT_EQ(yearAfter.substr(702, 8), std::string("\xF8\x59\x0D\x00\x00\x00\x00\x00", 8)) << "875.00 is 1000.00 less 125.00";
  EXPECT_EQ(yearAfter.substr(0, 702), yearBefore.substr(0, 702));
  EXPECT_EQ(harness::FileBytes(DataDir() / "eemtdold"), monthBefore);
  EXPECT_EQ(harness::FileBytes(DataDir() / "eemtddat").size(), 24354u);
  EXPECT_EQ(Hidden(DataDir()), 0) << "no temporary left";
  EXPECT_EQ(Hidden(RunDir()) , 0) << "no note of a pending change left";
}

}  // namespace
