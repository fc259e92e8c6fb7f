// Writes that must survive a power loss, proved by crashing at every host call the write makes
// and dropping what was not synced: the file under its final name is wholly old or wholly new.
// The same runs with the syncs lost must find a torn file, or the test shows nothing.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/dos/dos.h"
#include "tests/dos/dos_fixture.h"
#include "tests/kit/faulty_host.h"

namespace dos_test {
namespace {

class DurableTest : public DosFixture {
 protected:
  void SetUp() override {
    DosFixture::SetUp();
    StartDos(&host);
  }

  // Runs `write` once to count its calls, then crashes at each; after each crash (and the
  // reboot) `target` holds `before` or `after` and nothing else. Returns how many crash
  // points left it torn (only the runs with lost syncs may).
  int TornCrashPoints(const std::function<void()>& prepare, const std::function<void()>& write, const fs::path& target,
                      const std::string& before, const std::string& after) {
    prepare();
    host.ResetCount();
    write();
    const int calls = host.Calls();
    EXPECT_GT(calls, 0);
    int torn = 0;
    for (int n = 1; n <= calls; ++n) {
      prepare();
      host.Settle();  // what prepare wrote is durable
      host.CrashAt(n);
      EXPECT_THROW(write(), kit::HostCrash) << "call " << n;
      host.Reboot();
      const std::string held = fs::exists(target) ? ReadHostFile(target) : "-";
      if (held != before && held != after) ++torn;
    }
    return torn;
  }

  kit::FaultyHost host;
};

struct DurableCase {
  const char* what;
  std::function<void()> prepare;
  std::function<void()> write;
  const char* target;  // below the program directory
  std::string before, after;
};

TEST_F(DurableTest, ACrashAtAnyCallLeavesTheFileWhollyOldOrWhollyNewAndLostSyncsTearIt) {
  const DurableCase cases[] = {
      {"a copy over a file",
       [this] {
         WriteHostFile(C() / "pay" / "eefile", "new bytes");
         WriteHostFile(C() / "pay" / "eefile.sav", "old bytes");
       },
       [this] { Dos().Copy("C:\\PAY\\eefile", "C:\\PAY\\eefile.sav"); }, "drives/c/pay/eefile.sav",
       "old bytes", "new bytes"},
      {"the system date",
       [this] { WriteHostFile(dir / "dosdate", "01-02-1995\n"); },
       [this] { Dos().SetDate("03-01-1995"); }, "dosdate", "01-02-1995\n", "03-01-1995\n"},
      {"a record committed",
       [this] { WriteHostFile(C() / "pay" / "eftdata.dat", "bank"); },
       [this] {
         const int f = Dos().Open("C:\\PAY\\eftdata.dat", 4);
         Dos().Put(f, 2, "more");
         Dos().Commit(f);
         Dos().Close(f);
       },
       "drives/c/pay/eftdata.dat", "bank", "bankmore"},
  };
  for (const DurableCase& c : cases) {
    SCOPED_TRACE(c.what);
    const auto& prepare = c.prepare;
    const auto& write = c.write;
    const fs::path target = dir / c.target;
    host.LoseSyncs(false, false);
    EXPECT_EQ(TornCrashPoints(prepare, write, target, c.before, c.after), 0);
    // After the write and a power loss the new bytes are there.
    prepare();
    host.Settle();
    write();
    host.Reboot();
    EXPECT_EQ(ReadHostFile(target), c.after);
    // Without the syncs some crash point (or the power loss after the write) loses them.
    host.LoseSyncs(true, true);
    prepare();
    host.Settle();
    write();
    host.Reboot();
    const bool lostAfterWrite = ReadHostFile(target) != c.after;
    EXPECT_TRUE(lostAfterWrite || TornCrashPoints(prepare, write, target, c.before, c.after) > 0);
    host.LoseSyncs(false, false);
  }
}

TEST_F(DurableTest, ACopyIntoADirectoryRemovesTheTemporariesAnInterruptedOneLeftThere) {
  WriteHostFile(C() / "pay" / "eefile", "data");
  WriteHostFile(C() / "pay" / ".dorvi-copy-Ab12Yz", "half a fi");  // a killed copy's leftover
  WriteHostFile(C() / "pay" / ".dorvi-copy-notes", "not a copy's");  // not its name pattern
  fs::create_directories(C() / "pay" / ".dorvi-copy-Qq11Rr");        // not a file
  WriteHostFile(C() / "a" / ".dorvi-copy-Zz99Yy", "another directory's");
  fs::create_directories(C() / "bak");
  WriteHostFile(C() / "bak" / ".dorvi-copy-Cd34Ef", "half");
  ASSERT_EQ(Dos().Copy("C:\\PAY\\eefile", "C:\\BAK\\"), 1);
  EXPECT_FALSE(fs::exists(C() / "bak" / ".dorvi-copy-Cd34Ef"));
  EXPECT_EQ(ReadHostFile(C() / "bak" / "eefile"), "data");
  EXPECT_TRUE(fs::exists(C() / "pay" / ".dorvi-copy-Ab12Yz")) << "only the target directory is cleaned";
  ASSERT_EQ(Dos().Copy("C:\\PAY\\eefile", "C:\\PAY\\eefile.sav"), 1);
  EXPECT_FALSE(fs::exists(C() / "pay" / ".dorvi-copy-Ab12Yz"));
  EXPECT_TRUE(fs::exists(C() / "pay" / ".dorvi-copy-notes"));
  EXPECT_TRUE(fs::is_directory(C() / "pay" / ".dorvi-copy-Qq11Rr"));
  EXPECT_TRUE(fs::exists(C() / "a" / ".dorvi-copy-Zz99Yy"));
}

TEST_F(DurableTest, TheWriteTestTouchesNoFileOfTheUsersAndLeavesNothing) {
  WriteHostFile(C() / "testfile.tmp", "the user's own");
  Dos().WriteTest("C:");
  EXPECT_EQ(ReadHostFile(C() / "testfile.tmp"), "the user's own");
  fs::create_directories(C() / "pay");
  Dos().WriteTest("C:\\PAY\\");
  EXPECT_TRUE(fs::is_empty(C() / "pay"));
  EXPECT_EQ(ErrorOf([&] { Dos().WriteTest("C:\\NOPE\\"); }), dos::kPathNotFound);
  EXPECT_EQ(ErrorOf([&] { Dos().WriteTest("Q:"); }), dos::kDiskNotReady);
  host.FailAt(1, EACCES);
  EXPECT_EQ(ErrorOf([&] { Dos().WriteTest("C:\\PAY\\"); }), dos::kPermissionDenied);
  host.FailAt(1, ENOSPC);
  EXPECT_EQ(ErrorOf([&] { Dos().WriteTest("C:\\PAY\\"); }), dos::kDiskFull);
  EXPECT_TRUE(fs::is_empty(C() / "pay"));
}

}  // namespace
}  // namespace dos_test
