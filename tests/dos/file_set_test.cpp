// A change to several files: all of it or none of it, across an error, a crash at any host
// call (with what was not synced lost) and the start-up recovery after it.

#include "platform/dos/file_set.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <map>
#include <string>

#include "tests/dos/dos_fixture.h"
#include "tests/kit/faulty_host.h"

namespace dos_test {
namespace {

using Files = std::map<std::string, std::string>;  // every file of a directory, hidden ones too

Files FilesOf(const fs::path& d) {
  Files files;
  for (const auto& e : fs::directory_iterator(d)) {
    if (e.is_regular_file()) files[e.path().filename().string()] = ReadHostFile(e.path());
  }
  return files;
}

class FileSetTest : public DosFixture {
 protected:
  void SetUp() override {
    DosFixture::SetUp();
    StartDos(&host);
    WriteHostFile(C() / "pay" / "eemtddat", "month");
    WriteHostFile(C() / "pay" / "eemtdold", "last month");
    WriteHostFile(C() / "pay" / "eeytddat", "year");
    WriteHostFile(C() / "pay" / "eefile", "employees");
    WriteHostFile(C() / "pay" / "readme", "kept");
  }
  fs::path Pay() const { return C() / "pay"; }

  // Ages the month: the month's totals become the aged copy, new ones are written, the year's
  // are changed in place through the layer, the employee file goes.
  void AgeSet() {
    dos::FileSet set(Dos(), "C:\\PAY\\", "Age End of Month");
    set.Copy("C:\\PAY\\eemtddat", "eemtdold");
    set.Write("eemtddat", "fresh");
    const std::string path = set.Edit("eeytddat");
    const int f = Dos().Open(path, 4);
    Dos().Put(f, 2, "+new");
    Dos().Close(f);
    set.Remove("EEFILE");
    set.Commit();
  }
  Files Before() const { return {{"eemtddat", "month"}, {"eemtdold", "last month"}, {"eeytddat", "year"}, {"eefile", "employees"}, {"readme", "kept"}}; }
  Files After() const { return {{"eemtddat", "fresh"}, {"eemtdold", "month"}, {"eeytddat", "year+new"}, {"readme", "kept"}}; }

  kit::FaultyHost host;
};

TEST_F(FileSetTest, ACommittedSetMakesEveryChangeAndLeavesNothingBehind) {
  AgeSet();
  EXPECT_EQ(FilesOf(Pay()), After());
  EXPECT_TRUE(FilesOf(dir).empty()) << "no note left in the program directory";
  EXPECT_TRUE(dos::RecoverInterrupted(Dos()).empty());
}

TEST_F(FileSetTest, ASetNotCommittedChangesNothing) {
  {
    dos::FileSet set(Dos(), "C:\\PAY\\", "Age End of Month");
    set.Write("eemtddat", "fresh");
    set.Copy("C:\\PAY\\eemtddat", "eemtdold");
    set.Remove("eefile");
  }
  EXPECT_EQ(FilesOf(Pay()), Before());
  EXPECT_TRUE(FilesOf(dir).empty());
  // A name that is a directory fails the commit, and nothing has changed.
  fs::create_directories(Pay() / "newdir");
  dos::FileSet set(Dos(), "C:\\PAY\\", "Backup Data");
  set.Write("eemtddat", "fresh");
  set.Write("newdir", "x");
  EXPECT_EQ(ErrorOf([&] { set.Commit(); }), dos::kPathFileAccessError);
  fs::remove(Pay() / "newdir");
  EXPECT_EQ(FilesOf(Pay()), Before());
}

// For every call of the change: a crash there, the power lost, the start-up recovery: every file
// wholly before or wholly after, nothing left over, and a second recovery finds nothing. With
// the syncs lost, some crash point must break that, or the table shows nothing about them.
TEST_F(FileSetTest, ACrashAtAnyCallIsWhollyBeforeOrWhollyAfterOnceRecovered) {
  const Files before = FilesOf(Pay());
  host.ResetCount();
  AgeSet();
  const int calls = host.Calls();
  ASSERT_GT(calls, 10);
  const std::string trace = testing::PrintToString(host.Trace());
  for (const bool loseRenames : {false, true})
  for (const bool loseSyncs : {false, true}) {
    host.LoseRenames(loseRenames);
    int broken = 0;
    for (int n = 1; n <= calls; ++n) {
      SCOPED_TRACE("crash at call " + std::to_string(n) + (loseSyncs ? " with the syncs lost" : "") +
                   (loseRenames ? ", the unsynced renames lost" : "") + " of " + trace);
      fs::remove_all(Pay());
      for (const auto& [name, bytes] : before) WriteHostFile(Pay() / name, bytes);
      host.Settle();
      host.LoseSyncs(loseSyncs, loseSyncs);
      host.CrashAt(n);
      EXPECT_THROW(AgeSet(), kit::HostCrash);
      host.Reboot();
      host.LoseSyncs(false, false);
      const std::vector<dos::Recovered> told = dos::RecoverInterrupted(Dos());
      const Files now = FilesOf(Pay());
      if (now != Before() && now != After()) {
        ++broken;
        EXPECT_TRUE(loseSyncs) << testing::PrintToString(now);
        continue;
      }
      EXPECT_TRUE(FilesOf(dir).empty());
      for (const dos::Recovered& r : told) {
        EXPECT_FALSE(r.failed) << r.text;
        EXPECT_EQ(r.title, "Age End of Month");
      }
      if (now == After() && !told.empty()) {
        EXPECT_EQ(told[0].text, "Age End of Month was interrupted. It has now been completed.");
      }
      EXPECT_TRUE(dos::RecoverInterrupted(Dos()).empty());
      EXPECT_EQ(FilesOf(Pay()), now);
    }
    if (loseSyncs) {
      EXPECT_GT(broken, 0) << "the table shows nothing about the syncs";
    }
  }
  host.LoseRenames(false);
}

// A killed process (no power loss): everything written stays, and the recovery still ends wholly
// before or after, with the debris of interrupted runs gone.
TEST_F(FileSetTest, AKillAtAnyCallIsWhollyBeforeOrWhollyAfterOnceRecovered) {
  const Files before = FilesOf(Pay());
  host.ResetCount();
  AgeSet();
  const int calls = host.Calls();
  for (int n = 1; n <= calls; ++n) {
    SCOPED_TRACE("kill at call " + std::to_string(n));
    fs::remove_all(Pay());
    for (const auto& [name, bytes] : before) WriteHostFile(Pay() / name, bytes);
    WriteHostFile(Pay() / "eeytddat.$ag", "an old run's");
    WriteHostFile(Pay() / ".dorvi-copy-Ab12Cd", "half");
    host.Settle();
    host.CrashAt(n);
    EXPECT_THROW(AgeSet(), kit::HostCrash);
    host.Disarm();
    // No reboot: the process died, the system did not.
    dos::Dos::Options options;
    options.programDir = dir;
    dos::Dos next(options);
    const bool told = !dos::RecoverInterrupted(next).empty();
    Files now = FilesOf(Pay());
    // What older runs left goes with the recovery of this directory.
    EXPECT_EQ(now.erase("eeytddat.$ag") + now.erase(".dorvi-copy-Ab12Cd") == 0, told);
    EXPECT_TRUE(now == Before() || now == After()) << testing::PrintToString(now);
    EXPECT_TRUE(FilesOf(dir).empty());
    host.Reboot();
  }
}

TEST_F(FileSetTest, AFailedCallIsTheErrorWithNothingChangedOrNoErrorWithEverythingDone) {
  host.ResetCount();
  AgeSet();
  const int calls = host.Calls();
  for (const int err : {ENOSPC, EACCES}) {
    for (int n = 1; n <= calls; ++n) {
      SCOPED_TRACE("errno " + std::to_string(err) + " at call " + std::to_string(n));
      fs::remove_all(Pay());
      for (const auto& [name, bytes] : Before()) WriteHostFile(Pay() / name, bytes);
      host.Settle();
      host.FailAt(n, err);
      const int error = ErrorOf([&] { AgeSet(); });
      host.Disarm();
      if (error != 0) {
        EXPECT_EQ(error, err == ENOSPC ? dos::kDiskFull : dos::kPermissionDenied);
        EXPECT_EQ(FilesOf(Pay()), Before());
      } else {
        EXPECT_EQ(FilesOf(Pay()), After());
      }
      EXPECT_TRUE(FilesOf(dir).empty());
    }
  }
}

TEST_F(FileSetTest, ARollbackMarkPutsTheFilesBackAfterACrashOrAnError) {
  WriteHostFile(Pay() / "eefile.sav", "employees");
  WriteHostFile(Pay() / "eeytddat.sav", "year");
  auto post = [&] {
    dos::RollbackMark mark(Dos(), "C:\\PAY\\", "Process Pay",
                           {{"C:\\PAY\\eefile.sav", "eefile"}, {"C:\\PAY\\eeytddat.sav", "eeytddat"}});
    for (const char* name : {"C:\\PAY\\eefile", "C:\\PAY\\eeytddat"}) {
      const int f = Dos().Open(name, 4);
      Dos().Put(f, 4, "post");
      Dos().Commit(f);
      Dos().Close(f);
    }
    mark.Clear();
  };
  const Files before = FilesOf(Pay());
  host.ResetCount();
  post();
  const Files after = FilesOf(Pay());
  ASSERT_NE(after, before);
  const int calls = host.Calls();
  for (int n = 1; n <= calls; ++n) {
    SCOPED_TRACE("crash at call " + std::to_string(n));
    fs::remove_all(Pay());
    for (const auto& [name, bytes] : before) WriteHostFile(Pay() / name, bytes);
    host.Settle();
    host.CrashAt(n);
    EXPECT_THROW(post(), kit::HostCrash);
    host.Reboot();
    const auto told = dos::RecoverInterrupted(Dos());
    const Files now = FilesOf(Pay());
    EXPECT_TRUE(now == before || now == after) << testing::PrintToString(now);
    if (!told.empty() && now == before) {
      EXPECT_EQ(told[0].text, "Process Pay was interrupted. Its files have been put back as they were before it.");
    }
    EXPECT_TRUE(FilesOf(dir).empty());
    EXPECT_TRUE(dos::RecoverInterrupted(Dos()).empty());
  }
  // An error half-way puts the files back at once.
  fs::remove_all(Pay());
  for (const auto& [name, bytes] : before) WriteHostFile(Pay() / name, bytes);
  host.ResetCount();
  host.FailAt(calls - 4, EIO);
  EXPECT_NE(ErrorOf(post), 0);
  EXPECT_EQ(FilesOf(Pay()), before);
  EXPECT_TRUE(FilesOf(dir).empty());
}

// A start that must leave a backup's set as it is: it says so, with the error number.
void ExpectBackupLeftWaiting(const std::vector<dos::Recovered>& told, int number) {
  ASSERT_EQ(told.size(), 1u);
  EXPECT_TRUE(told[0].failed);
  EXPECT_EQ(told[0].title, "Backup Data");
  EXPECT_EQ(told[0].text, "Backup Data was interrupted and could not be put right. An error number " +
                              std::to_string(number) + " has occurred. No further file was changed.");
}

TEST_F(FileSetTest, ARecoveryThatFailsSaysSoChangesNothingFurtherAndTriesAgainNextTime) {
  // A set committed into a directory on a disk that is gone now.
  fs::create_directories(C() / "bak");
  WriteHostFile(C() / "bak" / "eefile", "old backup");
  host.ResetCount();
  {
    dos::FileSet set(Dos(), "C:\\BAK\\", "Backup Data");
    set.Copy("C:\\PAY\\eefile", "eefile");
    host.CrashAt(5);  // at the first rename, after the journal's sync: committed
    EXPECT_THROW(set.Commit(), kit::HostCrash);
  }
  host.Reboot();
  fs::rename(C() / "bak", C() / "gone");
  for (int time = 0; time < 2; ++time) {
    ExpectBackupLeftWaiting(dos::RecoverInterrupted(Dos()), 76);
  }
  fs::rename(C() / "gone", C() / "bak");
  const auto told = dos::RecoverInterrupted(Dos());
  ASSERT_EQ(told.size(), 1u);
  EXPECT_EQ(told[0].text, "Backup Data was interrupted. It has now been completed.");
  EXPECT_EQ(FilesOf(C() / "bak"), (Files{{"eefile", "employees"}}));
  EXPECT_TRUE(FilesOf(dir).empty());
}

// A backup onto a stick killed after its commit point, and the stick pulled before the next
// start: its mount point is an empty folder then, which is not the stick. The start says so and
// waits for the stick; with it back the set is finished.
TEST_F(FileSetTest, ASetOnAPulledStickWaitsForTheStickAndIsFinishedOnItsReturn) {
  const fs::path stick = C() / "stick";
  fs::create_directories(stick);
  WriteHostFile(stick / "eefile", "old backup");
  WriteHostFile(stick / "taxfile", "old scales");
  host.Mounted(stick, true);
  {
    dos::FileSet set(Dos(), "C:\\STICK\\", "Backup Data");
    set.Copy("C:\\PAY\\eefile", "eefile");
    set.Write("taxfile", "new scales");
    host.CrashAt(5);  // at the first rename, after the journal's sync: committed
    EXPECT_THROW(set.Commit(), kit::HostCrash);
  }
  host.Reboot();
  const Files onTheStick = FilesOf(stick);
  fs::rename(stick, C() / "pulled");
  fs::create_directories(stick);  // the empty mount point
  host.Mounted(stick, false);
  for (int time = 0; time < 2; ++time) {
    ExpectBackupLeftWaiting(dos::RecoverInterrupted(Dos()), 71);
    EXPECT_TRUE(FilesOf(stick).empty());
    EXPECT_EQ(FilesOf(C() / "pulled"), onTheStick);
  }
  fs::remove(stick);
  fs::rename(C() / "pulled", stick);
  host.Mounted(stick, true);
  const auto told = dos::RecoverInterrupted(Dos());
  ASSERT_EQ(told.size(), 1u);
  EXPECT_EQ(told[0].text, "Backup Data was interrupted. It has now been completed.");
  EXPECT_EQ(FilesOf(stick), (Files{{"eefile", "employees"}, {"taxfile", "new scales"}}));
  EXPECT_TRUE(FilesOf(dir).empty());
}

// A backup set that cannot be finished while its disk is away holds up only its own
// directory: an ageing interrupted later in the data directory is still finished at the start.
TEST_F(FileSetTest, ARecoveryThatFailsForOneDirectoryStillFinishesAnother) {
  fs::create_directories(C() / "bak");
  WriteHostFile(C() / "bak" / "eefile", "old backup");
  {
    dos::FileSet set(Dos(), "C:\\BAK\\", "Backup Data");
    set.Copy("C:\\PAY\\eefile", "eefile");
    host.CrashAt(5);  // committed
    EXPECT_THROW(set.Commit(), kit::HostCrash);
  }
  host.Reboot();
  fs::rename(C() / "bak", C() / "gone");
  EXPECT_TRUE(dos::RecoverInterrupted(Dos())[0].failed);
  host.ResetCount();
  AgeSet();
  const int calls = host.Calls();
  WriteHostFile(Pay() / "eemtddat", "month");
  WriteHostFile(Pay() / "eemtdold", "last month");
  WriteHostFile(Pay() / "eeytddat", "year");
  WriteHostFile(Pay() / "eefile", "employees");
  host.Settle();
  host.CrashAt(calls - 5);  // at its last rename, after the commit point
  EXPECT_THROW(AgeSet(), kit::HostCrash);
  host.Reboot();
  const auto told = dos::RecoverInterrupted(Dos());
  ASSERT_EQ(told.size(), 2u);
  EXPECT_TRUE(told[0].failed);
  EXPECT_EQ(told[0].title, "Backup Data");
  EXPECT_FALSE(told[1].failed);
  EXPECT_EQ(told[1].text, "Age End of Month was interrupted. It has now been completed.");
  EXPECT_EQ(FilesOf(Pay()), After());
  fs::rename(C() / "gone", C() / "bak");
  const auto later = dos::RecoverInterrupted(Dos());
  ASSERT_EQ(later.size(), 1u);
  EXPECT_EQ(later[0].text, "Backup Data was interrupted. It has now been completed.");
  EXPECT_TRUE(FilesOf(dir).empty());
}

// The stick comes back while the program runs, after the start could not finish the backup on
// it: the next backup onto it, or a restore from it, first finishes the old set, so the old set's
// leftovers never overwrite the new backup at a later start and a restore never reads half a set.
TEST_F(FileSetTest, ASetLeftOnAStickIsFinishedBeforeTheStickIsUsedAgain) {
  for (const bool restore : {false, true}) {
    SCOPED_TRACE(restore ? "restore from the stick" : "backup onto the stick");
    fs::remove_all(C() / "bak");
    fs::create_directories(C() / "bak");
    WriteHostFile(C() / "bak" / "eefile", "old backup");
    WriteHostFile(C() / "bak" / "taxfile", "old scales");
    {
      dos::FileSet set(Dos(), "C:\\BAK\\", "Backup Data");
      set.Write("eefile", "backup");
      set.Write("taxfile", "backup scales");
      host.CrashAt(5);  // at the first rename: committed, nothing renamed
      EXPECT_THROW(set.Commit(), kit::HostCrash);
    }
    host.Reboot();
    fs::rename(C() / "bak", C() / "gone");
    EXPECT_TRUE(dos::RecoverInterrupted(Dos())[0].failed);
    fs::rename(C() / "gone", C() / "bak");
    if (restore) {
      dos::FileSet set(Dos(), "C:\\PAY\\", "Restore Data");
      set.Copy("C:\\BAK\\eefile", "eefile");
      set.Copy("C:\\BAK\\taxfile", "taxfile");
      set.Commit();
      EXPECT_EQ(ReadHostFile(Pay() / "eefile"), "backup");
      EXPECT_EQ(ReadHostFile(Pay() / "taxfile"), "backup scales");
    } else {
      dos::FileSet set(Dos(), "C:\\BAK\\", "Backup Data");
      set.Write("eefile", "newest");
      set.Write("taxfile", "newest scales");
      set.Commit();
    }
    EXPECT_TRUE(dos::RecoverInterrupted(Dos()).empty());
    EXPECT_EQ(FilesOf(C() / "bak"), restore ? (Files{{"eefile", "backup"}, {"taxfile", "backup scales"}})
                                            : (Files{{"eefile", "newest"}, {"taxfile", "newest scales"}}));
    EXPECT_TRUE(FilesOf(dir).empty());
  }
}

TEST_F(FileSetTest, ADamagedNoteOrJournalIsDroppedWithoutHarm) {
  WriteHostFile(dir / ".dorvi-pending-Zz9Yy8", "dorvi-pending 1\nkind\tset\ndir\t/\nend\tbad\n");
  WriteHostFile(dir / ".dorvi-pending-Aa1Bb2",
                std::string("dorvi-pending 1\nkind\tset\ntitle\tX\ndir\t") + Pay().string() + "\nend\t0\n");
  EXPECT_TRUE(dos::RecoverInterrupted(Dos()).empty());
  EXPECT_TRUE(FilesOf(dir).empty());
  EXPECT_EQ(FilesOf(Pay()), Before());
}

}  // namespace
}  // namespace dos_test
