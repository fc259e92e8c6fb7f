// Writes that must survive a power loss: each file written under a temporary name is synced
// before it is renamed into place, and its directory after; a copy removes what an
// interrupted one left in its directory.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/dos/dos.h"
#include "tests/dos/dos_fixture.h"

namespace dos_test {
namespace {

// What the DOS layer synced, and what stood under the final name at that moment.
struct Synced {
  fs::path path;
  std::string targetThen;  // the target's bytes when the sync was told ("-" when missing)
};

class DurableTest : public DosFixture {
 protected:
  // A DOS layer that records each sync, watching `target`.
  void Watch(const fs::path& target) {
    dos::Dos::Options options;
    options.programDir = dir;
    options.clock.fixedToday = dos::Date{1996, 3, 15};
    options.onSync = [this, target](const fs::path& p) {
      synced.push_back({p, fs::exists(target) ? ReadHostFile(target) : "-"});
    };
    system = std::make_unique<dos::Dos>(options);
  }
  std::vector<Synced> synced;
};

TEST_F(DurableTest, ACopyIsSyncedUnderItsTemporaryNameBeforeTheRenameAndItsDirectoryAfter) {
  WriteHostFile(C() / "pay" / "eefile", "new bytes");
  WriteHostFile(C() / "pay" / "eefile.sav", "old bytes");
  Watch(C() / "pay" / "eefile.sav");
  ASSERT_EQ(Dos().Copy("C:\\PAY\\eefile", "C:\\PAY\\eefile.sav"), 1);
  ASSERT_EQ(synced.size(), 2u);
  EXPECT_EQ(synced[0].path.parent_path(), C() / "pay");
  EXPECT_EQ(synced[0].path.filename().string().rfind(".dorvi-copy-", 0), 0u) << synced[0].path;
  EXPECT_EQ(synced[0].targetThen, "old bytes") << "synced before the rename";
  EXPECT_EQ(synced[1].path, C() / "pay");
  EXPECT_EQ(synced[1].targetThen, "new bytes") << "the directory synced after the rename";
  EXPECT_EQ(ReadHostFile(C() / "pay" / "eefile.sav"), "new bytes");
}

TEST_F(DurableTest, TheDateFileIsSyncedBeforeItsRenameAndItsDirectoryAfter) {
  Watch(dir / "dosdate");
  Dos().SetDate("03-01-1995");
  ASSERT_EQ(synced.size(), 2u);
  EXPECT_EQ(synced[0].path.parent_path(), dir);
  EXPECT_NE(synced[0].path, dir / "dosdate");
  EXPECT_EQ(synced[0].targetThen, "-");
  EXPECT_EQ(synced[1].path, dir);
  EXPECT_EQ(synced[1].targetThen, "03-01-1995\n");
}

TEST_F(DurableTest, ARenameAndACommittedFileAreSynced) {
  WriteHostFile(C() / "pay" / "eftdata.$$$", "bank");
  Watch(C() / "pay" / "eftdata.dat");
  Dos().Name("C:\\PAY\\eftdata.$$$", "C:\\PAY\\eftdata.dat");
  ASSERT_EQ(synced.size(), 1u);
  EXPECT_EQ(synced[0].path, C() / "pay");
  EXPECT_EQ(synced[0].targetThen, "bank");

  synced.clear();
  const int f = Dos().Open("C:\\PAY\\eftdata.dat", 4);
  Dos().Put(f, 2, "more");
  Dos().Commit(f);
  ASSERT_EQ(synced.size(), 2u);
  EXPECT_EQ(synced[0].path, C() / "pay" / "eftdata.dat");
  EXPECT_EQ(synced[1].path, C() / "pay");
  Dos().Close(f);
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

}  // namespace
}  // namespace dos_test
