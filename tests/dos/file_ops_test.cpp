#include <algorithm>

#include "tests/dos/dos_fixture.h"

namespace dos_test {
namespace {

using Names = std::vector<std::string>;

class FileOpsTest : public DosFixture {
 protected:
  void SetUp() override {
    DosFixture::SetUp();
    for (const char* name : {"eefile", "awards", "EEFILE.SAV", "awards.sav", "EFTDATA.DAT", "readme.txt"}) {
      WriteHostFile(C() / "PAY" / name, std::string("data of ") + name);
    }
    fs::create_directories(C() / "PAY" / "subdir");
    fs::create_directories(C() / "BACKUP");
  }
  Names HostNames(const fs::path& d) {
    Names names;
    for (const auto& e : fs::directory_iterator(d)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
};

TEST_F(FileOpsTest, ListsTheFilesThatMatchADosPattern) {
  struct Case {
    std::string pattern;
    Names names;
  };
  const Case cases[] = {
      {"*.", {"awards", "eefile"}},
      {"*.sav", {"awards.sav", "EEFILE.SAV"}},
      {"*.SAV", {"awards.sav", "EEFILE.SAV"}},
      {"*.*", {"awards", "awards.sav", "eefile", "EEFILE.SAV", "EFTDATA.DAT", "readme.txt"}},
      {"*", {"awards", "awards.sav", "eefile", "EEFILE.SAV", "EFTDATA.DAT", "readme.txt"}},
      {"EEFILE", {"eefile"}},
      {"ee*.*", {"eefile", "EEFILE.SAV"}},
      {"?efile", {"eefile"}},
      {"nothing.*", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(Dos().ListFiles("C:\\PAY\\", c.pattern), c.names) << c.pattern;
  EXPECT_EQ(Dos().ListFiles("C:\\pay", "*."), (Names{"awards", "eefile"}));  // no closing "\" needed
  EXPECT_EQ(ErrorOf([&] { Dos().ListFiles("C:\\NOPE\\", "*.*"); }), dos::kPathNotFound);
}

TEST_F(FileOpsTest, KillsOneFileOrEveryMatchOfAPattern) {
  Dos().Kill("C:\\PAY\\readme.TXT");
  EXPECT_FALSE(fs::exists(C() / "PAY" / "readme.txt"));
  EXPECT_EQ(ErrorOf([&] { Dos().Kill("C:\\PAY\\readme.txt"); }), dos::kFileNotFound);
  EXPECT_EQ(ErrorOf([&] { Dos().Kill("C:\\PAY\\subdir"); }), dos::kFileNotFound);

  Dos().Kill("C:\\PAY\\*.sav");
  EXPECT_EQ(HostNames(C() / "PAY"), (Names{"EFTDATA.DAT", "awards", "eefile", "subdir"}));
  EXPECT_EQ(ErrorOf([&] { Dos().Kill("C:\\PAY\\*.sav"); }), dos::kFileNotFound);
  EXPECT_EQ(ErrorOf([&] { Dos().Kill("C:\\NOPE\\*.sav"); }), dos::kPathNotFound);
}

TEST_F(FileOpsTest, RenamesAFile) {
  Dos().Name("C:\\PAY\\EEFILE", "C:\\PAY\\eemtdold");
  EXPECT_EQ(ReadHostFile(C() / "PAY" / "eemtdold"), "data of eefile");
  EXPECT_FALSE(fs::exists(C() / "PAY" / "eefile"));
  EXPECT_EQ(ErrorOf([&] { Dos().Name("C:\\PAY\\eefile", "C:\\PAY\\x"); }), dos::kFileNotFound);
  EXPECT_EQ(ErrorOf([&] { Dos().Name("C:\\PAY\\awards", "C:\\PAY\\AWARDS.SAV"); }), dos::kFileAlreadyExists);
  fs::create_directories(dir / "drives" / "a");
  EXPECT_EQ(ErrorOf([&] { Dos().Name("C:\\PAY\\awards", "A:\\awards"); }), dos::kRenameAcrossDisks);
  EXPECT_EQ(ReadHostFile(C() / "PAY" / "awards"), "data of awards");
}

TEST_F(FileOpsTest, TellsLengthsAndExistence) {
  EXPECT_EQ(Dos().FileLen("C:\\PAY\\EFTDATA.dat"), std::string("data of EFTDATA.DAT").size());
  EXPECT_EQ(ErrorOf([&] { Dos().FileLen("C:\\PAY\\none"); }), dos::kFileNotFound);
  EXPECT_EQ(ErrorOf([&] { Dos().FileLen("C:\\NOPE\\none"); }), dos::kFileNotFound);
  EXPECT_TRUE(Dos().Exists("C:\\PAY\\EEFILE"));
  EXPECT_TRUE(Dos().Exists("C:\\PAY\\*.sav"));
  EXPECT_FALSE(Dos().Exists("C:\\PAY\\*.xyz"));
  EXPECT_FALSE(Dos().Exists("C:\\NOPE\\eefile"));
  EXPECT_EQ(ErrorOf([&] { Dos().Exists("B:\\eefile"); }), dos::kDiskNotReady);
}

TEST_F(FileOpsTest, MakesOneDirectory) {
  Dos().MkDir("C:\\NEWPAY");
  EXPECT_TRUE(fs::is_directory(C() / "NEWPAY"));
  EXPECT_EQ(ErrorOf([&] { Dos().MkDir("C:\\newpay"); }), dos::kPathFileAccessError);
  EXPECT_EQ(ErrorOf([&] { Dos().MkDir("C:\\PAY\\eefile"); }), dos::kPathFileAccessError);
  EXPECT_EQ(ErrorOf([&] { Dos().MkDir("C:\\A\\B"); }), dos::kPathNotFound);
}

TEST_F(FileOpsTest, CopiesAFileToADirectoryOrAName) {
  EXPECT_EQ(Dos().Copy("C:\\PAY\\eefile", "C:\\BACKUP\\"), 1);
  EXPECT_EQ(ReadHostFile(C() / "BACKUP" / "eefile"), "data of eefile");
  EXPECT_EQ(Dos().Copy("C:\\PAY\\awards", "C:\\backup"), 1);  // an existing directory without "\"
  EXPECT_EQ(ReadHostFile(C() / "BACKUP" / "awards"), "data of awards");
  EXPECT_EQ(Dos().Copy("C:\\PAY\\eefile", "C:\\PAY\\eefile.sav"), 1);  // onto the stored EEFILE.SAV
  EXPECT_EQ(ReadHostFile(C() / "PAY" / "EEFILE.SAV"), "data of eefile");
  EXPECT_FALSE(fs::exists(C() / "PAY" / "eefile.sav"));
  fs::create_directories(dir / "drives" / "a");
  EXPECT_EQ(Dos().Copy("C:\\PAY\\EFTDATA.DAT", "A:"), 1);
  EXPECT_EQ(ReadHostFile(dir / "drives" / "a" / "EFTDATA.DAT"), "data of EFTDATA.DAT");
  EXPECT_EQ(Dos().Copy("C:\\PAY\\EFTDATA.DAT", "A:BANK.DAT"), 1);
  EXPECT_EQ(ReadHostFile(dir / "drives" / "a" / "BANK.DAT"), "data of EFTDATA.DAT");
}

TEST_F(FileOpsTest, CopiesEveryMatchOfAPattern) {
  EXPECT_EQ(Dos().Copy("C:\\PAY\\*.", "C:\\BACKUP\\"), 2);
  EXPECT_EQ(HostNames(C() / "BACKUP"), (Names{"awards", "eefile"}));
  EXPECT_EQ(Dos().Copy("C:\\PAY\\*.*", "C:\\BACKUP"), 6);
  EXPECT_EQ(HostNames(C() / "BACKUP").size(), 6u);
  // A wildcard target names each copy after its source.
  EXPECT_EQ(Dos().Copy("C:\\BACKUP\\*.", "C:\\BACKUP\\*.new"), 2);
  EXPECT_EQ(ReadHostFile(C() / "BACKUP" / "eefile.new"), "data of eefile");
  EXPECT_EQ(ReadHostFile(C() / "BACKUP" / "awards.new"), "data of awards");
}

TEST_F(FileOpsTest, RefusesACopyOntoItselfAndCopiesNothing) {
  const Names before = HostNames(C() / "PAY");
  EXPECT_EQ(ErrorOf([&] { Dos().Copy("C:\\PAY\\eefile", "C:\\PAY\\EEFILE"); }), dos::kPathFileAccessError);
  EXPECT_EQ(ErrorOf([&] { Dos().Copy("C:\\PAY\\eefile", "C:\\PAY\\"); }), dos::kPathFileAccessError);
  EXPECT_EQ(ErrorOf([&] { Dos().Copy("C:\\PAY\\*.*", "C:\\PAY"); }), dos::kPathFileAccessError);
  EXPECT_EQ(ReadHostFile(C() / "PAY" / "eefile"), "data of eefile");
  EXPECT_EQ(HostNames(C() / "PAY"), before);
}

TEST_F(FileOpsTest, CopyErrors) {
  EXPECT_EQ(ErrorOf([&] { Dos().Copy("C:\\PAY\\none", "C:\\BACKUP\\"); }), dos::kFileNotFound);
  EXPECT_EQ(ErrorOf([&] { Dos().Copy("C:\\PAY\\*.xyz", "C:\\BACKUP\\"); }), dos::kFileNotFound);
  EXPECT_EQ(ErrorOf([&] { Dos().Copy("C:\\PAY\\eefile", "B:"); }), dos::kDiskNotReady);
  EXPECT_EQ(ErrorOf([&] { Dos().Copy("C:\\PAY\\eefile", "C:\\NOPE\\"); }), dos::kPathNotFound);
  EXPECT_EQ(ErrorOf([&] { Dos().Copy("C:\\PAY\\*.", "C:\\BACKUP\\one"); }), dos::kPathFileAccessError);
  EXPECT_TRUE(HostNames(C() / "BACKUP").empty());  // no partial or temporary file left
}

}  // namespace
}  // namespace dos_test
