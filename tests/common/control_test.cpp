#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "common/control.h"
#include "screens/hand_over.h"
#include "common/records.h"
#include "platform/dos/dos.h"
#include "platform/forms/forms.h"
#include "tests/kit/headless_system.h"

namespace common {
namespace {

namespace fs = std::filesystem;
using screens::AcceptHandOver;
using screens::CheckDataInitialised;
using screens::ReturnToMain;

class HandOverTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string tmpl = (fs::temp_directory_path() / "dorvi-control-XXXXXX").string();
    ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
    dir = tmpl;
    fs::create_directories(dir / "drives" / "c" / "PAY");
  }
  void TearDown() override {
    harness.reset();
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
  term::HeadlessSystem& Start(const std::string& keys = {}) {
    term::HeadlessSystem::Options options;
    options.programDir = dir;
    options.today = dos::Date{1996, 3, 15};
    options.keys = keys;
    harness = std::make_unique<term::HeadlessSystem>(options);
    return *harness;
  }
  platform::System& Sys() { return harness->System(); }
  ControlRecord OnDisk() {
    std::ifstream in(dir / "codata32.reg", std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), {});
    return ControlRecord::Decode(bytes);
  }
  void PutOnDisk(const ControlRecord& r) {
    std::ofstream out(dir / "codata32.reg", std::ios::binary);
    out << r.Encode();
  }
  // AcceptHandOver, telling whether it refused (ended the program).
  bool Refused(HandOver* accepted = nullptr) {
    try {
      HandOver h = AcceptHandOver(Sys());
      if (accepted) *accepted = h;
      return false;
    } catch (const dos::EndRequest&) {
      return true;
    }
  }
  std::string TextRow(int row) { return term::ScreenRow(Sys().forms.text.Buffer(), row); }

  fs::path dir;
  std::unique_ptr<term::HeadlessSystem> harness;
};

std::string Padded(std::string_view text) {
  std::string row(text);
  row.resize(80, ' ');
  return row;
}

TEST_F(HandOverTest, AFreshStartFromTheCommandLineIsRefused) {
  Start();
  EXPECT_TRUE(Refused());  // a missing control file reads as zero bytes: start flag 0
  EXPECT_EQ(TextRow(0), Padded(""));
  EXPECT_EQ(TextRow(1), Padded(""));
  EXPECT_EQ(TextRow(2), Padded("This is a sub-programme of dorvi32.exe"));
  EXPECT_EQ(TextRow(3), Padded(""));
  EXPECT_EQ(TextRow(4), Padded(""));
  EXPECT_EQ(fs::file_size(dir / "codata32.reg"), 126u);
  EXPECT_EQ(OnDisk().startFlag, 0);
  EXPECT_EQ(Sys().dos.FreeFile(), 1);
  EXPECT_FALSE(fs::exists(dir / "drives" / "c" / "PAY" / "eefile"));  // nothing else ran

  Start();
  EXPECT_TRUE(Refused());  // and again
  EXPECT_EQ(OnDisk().startFlag, 0);
}

TEST_F(HandOverTest, ACommandGoesOverAndComesBack) {
  Start();
  ControlRecord mainCopy;
  mainCopy.dataDrive = "c:";
  mainCopy.dataDirectory = "\\pay\\";
  mainCopy.realDate = "01-02-1997";
  // Another program changed the file since the main program read it: its copy wins.
  ControlRecord other = mainCopy;
  other.dataDrive = "A:";
  PutOnDisk(other);
  PostMenuChoice(Sys().dos, mainCopy, 2);
  EXPECT_EQ(mainCopy.menuChoice, 2);
  EXPECT_EQ(mainCopy.startFlag, kHandedOver);
  EXPECT_EQ(OnDisk(), ControlRecord::Decode(mainCopy.Encode()));
  EXPECT_EQ(Sys().dos.FreeFile(), 1);

  // The sub-program accepts it.
  Start();
  HandOver h;
  ASSERT_FALSE(Refused(&h));
  EXPECT_EQ(h.commandCode, 2);
  EXPECT_EQ(h.dataDrive, "C:");
  EXPECT_EQ(h.dataDirectory, "\\PAY\\");
  EXPECT_EQ(h.dataPath, "C:\\PAY\\");
  EXPECT_EQ(h.displayDirectory, "\\PAY");
  EXPECT_EQ(h.payrollDate, "15/03/1996");
  EXPECT_EQ(OnDisk().menuChoice, 2);
  EXPECT_EQ(OnDisk().startFlag, 0);
  EXPECT_EQ(OnDisk().dataDrive, "c:");  // the record itself is not changed
  EXPECT_EQ(Sys().dos.FreeFile(), 1);

  // Started a second time without the main program: refused, the code kept.
  Start();
  EXPECT_TRUE(Refused());
  EXPECT_EQ(OnDisk().menuChoice, 2);
  EXPECT_EQ(OnDisk().startFlag, 0);
  EXPECT_EQ(TextRow(2), Padded("This is a sub-programme of dorvi32.exe"));
}

TEST_F(HandOverTest, ReturnToMainReadsTheRecordAgainAndChains) {
  Start();
  ControlRecord r;
  r.menuChoice = 4;
  r.realDate = "12-31-1996";
  PutOnDisk(r);
  Sys().dos.Open("C:\\PAY\\eefile", EmployeeRecord::kLength);
  try {
    ReturnToMain(Sys());
    FAIL() << "ReturnToMain returned";
  } catch (const dos::ChainRequest& chain) {
    EXPECT_EQ(chain.program, "dorvi32.exe");
  }
  EXPECT_EQ(OnDisk().menuChoice, kHandedBack);
  EXPECT_EQ(OnDisk().startFlag, 0);
  EXPECT_EQ(OnDisk().realDate, "12-31-1996");
  EXPECT_EQ(Sys().dos.FreeFile(), 1);  // every file closed
}

TEST_F(HandOverTest, AnEmptyControlRecordGivesADataPathThatOpensNothing) {
  Start();
  ControlRecord r;  // zero bytes everywhere but the start flag
  r.startFlag = kHandedOver;
  PutOnDisk(r);
  HandOver h;
  ASSERT_FALSE(Refused(&h));
  EXPECT_EQ(h.dataPath, std::string(27, '\0'));
  EXPECT_EQ(h.displayDirectory, "");
  try {
    Sys().dos.Open(h.dataPath + "eefile", EmployeeRecord::kLength);
    FAIL() << "opened";
  } catch (const dos::DosError& e) {
    EXPECT_EQ(e.Number(), dos::kBadFileName);
  }
}

TEST(ControlValuesTest, DataPathAndDisplayDirectory) {
  struct Case {
    std::string drive, directory, dataPath, displayDirectory;
  };
  const Case cases[] = {
      {"c:", "\\pay\\", "C:\\PAY\\", "\\PAY"},
      {"C:", "\\", "C:\\", "\\"},
      {"C:", std::string(25, ' '), "C:", ""},
      {"a:", "\\pay\\data\\", "A:\\PAY\\DATA\\", "\\PAY\\DATA"},
      {"C ", "\\PAY\\   ", "C\\PAY\\", "\\PAY"},
      {"C:", "PAY", "C:PAY", ""},                           // no closing "\": the previous value
      {"c:", "\\\x84t\\", "C:\\\x8ET\\", "\\\x8ET"},       // code page 850 upper case
  };
  for (const Case& c : cases) {
    ControlRecord r;
    r.dataDrive = c.drive;
    r.dataDirectory = c.directory;
    const ControlRecord stored = ControlRecord::Decode(r.Encode());
    EXPECT_EQ(DataPath(stored), c.dataPath) << c.directory;
    EXPECT_EQ(DisplayDirectory(DataDirectory(stored)), c.displayDirectory) << c.directory;
  }
  EXPECT_EQ(DisplayDirectory("PAY", "\\OLD"), "\\OLD");
  EXPECT_EQ(DisplayDirectory("", "\\OLD"), "\\OLD");
  EXPECT_EQ(DisplayDirectory("\\NEW\\", "\\OLD"), "\\NEW");
}

TEST(ControlValuesTest, PayrollDateFromTheSystemDate) {
  EXPECT_EQ(PayrollDate("03-15-1996"), "15/03/1996");
  EXPECT_EQ(PayrollDate("12-01-2000"), "01/12/2000");
  EXPECT_EQ(PayrollDate(""), "//");
}

class InitialisationCheckTest : public HandOverTest {};

TEST_F(InitialisationCheckTest, AnEmptyKeyFileReturnsToTheMainProgram) {
  Start("{ENTER}");
  PutOnDisk(ControlRecord{});
  int awards = Sys().dos.Open("C:\\PAY\\awards", AwardRecord::kLength);
  int eefile = Sys().dos.Open("C:\\PAY\\eefile", EmployeeRecord::kLength);
  try {
    CheckDataInitialised(Sys(), eefile);
    FAIL() << "returned to the screen";
  } catch (const dos::ChainRequest& chain) {
    EXPECT_EQ(chain.program, "dorvi32.exe");
  }
  ASSERT_EQ(harness->MessageBoxes().size(), 1u);
  const term::LogEntry box = harness->MessageBoxes()[0];
  EXPECT_EQ(box.text, "Data file not Initialized.");
  EXPECT_EQ(box.title, "Initialization Check");
  EXPECT_EQ(box.flags, forms::kOkOnly | forms::kExclamation);
  EXPECT_EQ(OnDisk().menuChoice, kHandedBack);
  EXPECT_EQ(Sys().dos.FreeFile(), 1);
  EXPECT_EQ(Sys().forms.screen.MousePointer(), forms::kArrow);
  EXPECT_EQ(fs::file_size(dir / "drives" / "c" / "PAY" / "eefile"), 0u);  // files left as they were
  (void)awards;
}

TEST_F(InitialisationCheckTest, AnInitialisedFileGoesOn) {
  Start();
  int eefile = Sys().dos.Open("C:\\PAY\\eefile", EmployeeRecord::kLength);
  Sys().dos.Put(eefile, 1, EmployeeRecord::Initial(1).Encode());
  CheckDataInitialised(Sys(), eefile);
  EXPECT_TRUE(harness->MessageBoxes().empty());
  EXPECT_EQ(Sys().dos.FreeFile(), 2);  // the screen's files stay open
}

TEST(InitialisedRecordTest, KeyOfRecordOne) {
  EXPECT_TRUE(IsInitialisedRecord("01A"));
  EXPECT_FALSE(IsInitialisedRecord(std::string(238, '\0')));
  EXPECT_FALSE(IsInitialisedRecord("02"));
  EXPECT_FALSE(IsInitialisedRecord("0"));
  EXPECT_FALSE(IsInitialisedRecord(""));
}

}  // namespace
}  // namespace common
