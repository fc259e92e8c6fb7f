#include "tests/dos/dos_fixture.h"

namespace dos_test {
namespace {

class PathsTest : public DosFixture {
 protected:
  void SetUp() override {
    DosFixture::SetUp();
    WriteHostFile(C() / "PAY" / "EEFILE", "x");
    WriteHostFile(C() / "PAY" / "Sub" / "awards", "x");
    WriteHostFile(dir / "codata32.reg", "");
  }
  std::string Relative(std::string_view dosPath, bool mustExistDir = true) {
    return Dos().HostPath(dosPath, mustExistDir).lexically_relative(dir).string();
  }
};

TEST_F(PathsTest, TranslatesDrivesSeparatorsAndCase) {
  struct Case {
    std::string dosPath;
    std::string host;  // relative to the program directory
  };
  const Case cases[] = {
      {"C:\\PAY\\EEFILE", "drives/c/PAY/EEFILE"},
      {"c:\\pay\\eefile", "drives/c/PAY/EEFILE"},
      {"C:\\Pay\\SUB\\AWARDS", "drives/c/PAY/Sub/awards"},
      {"C:\\PAY\\newfile", "drives/c/PAY/newfile"},  // a new file takes the name as written
      {"C:\\PAY\\", "drives/c/PAY"},
      {"C:", "drives/c"},
      {"C:\\", "drives/c"},
      {"C:PAY\\eefile", "drives/c/PAY/EEFILE"},
      {"CODATA32.REG", "codata32.reg"},
      {"codata32.reg", "codata32.reg"},
      {"C:\\PAY\\.\\SUB\\..\\eefile", "drives/c/PAY/EEFILE"},
  };
  for (const Case& c : cases) EXPECT_EQ(Relative(c.dosPath), c.host) << c.dosPath;
}

TEST_F(PathsTest, DotDotNeverClimbsAboveTheDrive) {
  EXPECT_EQ(Relative("C:\\..\\..\\..\\PAY\\eefile"), "drives/c/PAY/EEFILE");
  EXPECT_EQ(Relative("C:\\PAY\\..\\..\\.."), "drives/c");
  EXPECT_EQ(Relative("..\\..\\codata32.reg"), "codata32.reg");
}

TEST_F(PathsTest, RefusesNamesDosCouldNotHold) {
  const std::string cases[] = {
      "",
      std::string("C:\\PAY\\ee\0file", 14),
      std::string(2, '\0') + std::string(25, '\0') + "eefile",  // an empty control record's DataPath
      "C:\\PAY/eefile",
      "C:\\PAY\\ee\tfile",
      "C:\\PAY\\ee\x1b" "file",
      "C:\\PAY\\eefile\r\n",
      "C::\\PAY\\eefile",  // a colon after the drive's
      "C:\\PAY\\ee:file",
  };
  for (const std::string& c : cases) {
    EXPECT_EQ(ErrorOf([&] { Dos().HostPath(c); }), dos::kBadFileName) << c;
  }
}

TEST_F(PathsTest, WildcardsNameNoFileToOpen) {
  EXPECT_EQ(ErrorOf([&] { Dos().Open("C:\\PAY\\*.sav", 10); }), dos::kBadFileName);
  EXPECT_EQ(ErrorOf([&] { Dos().Open("C:\\PAY\\eefil?", 10); }), dos::kBadFileName);
  EXPECT_EQ(ErrorOf([&] { Dos().MkDir("C:\\NEW*"); }), dos::kBadFileName);
  EXPECT_EQ(ErrorOf([&] { Dos().Name("C:\\PAY\\EEFILE", "C:\\PAY\\*.old"); }), dos::kBadFileName);
  EXPECT_FALSE(fs::exists(C() / "PAY" / "*.sav"));
}

TEST_F(PathsTest, AZeroByteDataPathOpensNothing) {
  const std::string dataPath(27, '\0');
  auto before = std::distance(fs::recursive_directory_iterator(dir), {});
  EXPECT_EQ(ErrorOf([&] { Dos().Open(dataPath + "eefile", 238); }), dos::kBadFileName);
  EXPECT_EQ(ErrorOf([&] { Dos().Exists(dataPath + "eefile"); }), dos::kBadFileName);
  EXPECT_EQ(std::distance(fs::recursive_directory_iterator(dir), {}), before);
  EXPECT_EQ(Dos().FreeFile(), 1);
}

TEST_F(PathsTest, MissingDriveIsDiskNotReadyAndMissingDirectoryPathNotFound) {
  EXPECT_EQ(ErrorOf([&] { Dos().HostPath("A:\\EFTDATA.DAT"); }), dos::kDiskNotReady);
  EXPECT_EQ(ErrorOf([&] { Dos().Open("A:EFTDATA.DAT", 10); }), dos::kDiskNotReady);
  EXPECT_EQ(ErrorOf([&] { Dos().Open("A:\\PAY\\eefile", 238); }), dos::kDiskNotReady);
  EXPECT_EQ(ErrorOf([&] { Dos().HostPath("A:"); }), dos::kDiskNotReady);
  EXPECT_EQ(ErrorOf([&] { Dos().HostPath("A:X:Y"); }), dos::kDiskNotReady);
  EXPECT_EQ(ErrorOf([&] { Dos().HostPath("C:\\NOPE\\eefile"); }), dos::kPathNotFound);
  EXPECT_EQ(ErrorOf([&] { Dos().Open("C:\\NOPE\\eefile", 238); }), dos::kPathNotFound);
  EXPECT_EQ(ErrorOf([&] { Dos().HostPath("C:\\PAY\\EEFILE\\x"); }), dos::kPathNotFound);  // a file is no directory
  EXPECT_EQ(Relative("C:\\NOPE\\eefile", false), "drives/c/NOPE/eefile");
}

TEST_F(PathsTest, ADriveMayBeALinkToAnotherFolder) {
  fs::path stick = MakeTempDir();
  fs::create_directory_symlink(stick, dir / "drives" / "a");
  int f = Dos().Open("A:\\EFTDATA.DAT", 4);
  Dos().Put(f, 1, "abcd");
  Dos().CloseAll();
  EXPECT_EQ(ReadHostFile(stick / "EFTDATA.DAT"), "abcd");
  fs::remove_all(stick);  // the stick is pulled out
  EXPECT_EQ(ErrorOf([&] { Dos().Open("A:\\EFTDATA.DAT", 4); }), dos::kDiskNotReady);
}

}  // namespace
}  // namespace dos_test
