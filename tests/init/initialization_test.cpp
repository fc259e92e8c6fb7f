// dv32_IN: the warning, the eleven files with their initial records, and what it leaves alone.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "common/records.h"
#include "init/dv32_i.h"
#include "platform/dos/dos.h"
#include "platform/dos/file_set.h"
#include "tests/kit/faulty_host.h"
#include "tests/kit/headless_system.h"
#include "tests/kit/harness.h"

namespace {

namespace fs = std::filesystem;
using harness::Installation;
using harness::WholeRun;
using Outcome = term::RunResult::Outcome;
using harness::NameOf;
using harness::FileBytes;

std::string Record(const fs::path& file, int length, int n) {
  const std::string bytes = FileBytes(file);
  return bytes.substr(static_cast<std::size_t>((n - 1) * length), static_cast<std::size_t>(length));
}

TEST(Initialization, WritesTheElevenFilesAndHandsBack) {
  Installation inst;
  inst.SetHandOver(3);
  const std::string employer = FileBytes(inst.DataDir() / "codata32");
  WholeRun run(inst, "y{ENTER}");
  const harness::ChainResult result = run.Chain("dv32_IN", 1);
  ASSERT_EQ(result.runs.size(), 1u) << result.exhaustedScreen;
  EXPECT_EQ(result.Last().outcome, Outcome::Chained);
  EXPECT_EQ(result.Last().program, "dorvi32.exe");

  for (const harness::DataFileSize& f : harness::InitialisedFileSizes()) {
    ASSERT_TRUE(fs::exists(inst.DataDir() / f.name)) << f.name;
    EXPECT_EQ(fs::file_size(inst.DataDir() / f.name), f.size) << f.name;
  }
  // codata32 as the installation wrote it; nothing else in the directory.
  EXPECT_EQ(FileBytes(inst.DataDir() / "codata32"), employer);
  int files = 0;
  for (const auto& entry : fs::directory_iterator(inst.DataDir())) files += entry.is_regular_file() ? 1 : 0;
  EXPECT_EQ(files, 12);

  // Every keyed record is the initial record with its own key.
  for (int n : {1, 9, 10, 99}) {
    EXPECT_EQ(Record(inst.DataDir() / "eefile", 238, n), common::EmployeeRecord::Initial(n).Encode()) << n;
    EXPECT_EQ(Record(inst.DataDir() / "paypdata", 377, n), common::PayRecord::Initial(n).Encode()) << n;
    EXPECT_EQ(Record(inst.DataDir() / "eeytddat", 246, n), common::TotalsRecord::Initial(n).Encode()) << n;
  }
  const std::string employee5 = Record(inst.DataDir() / "eefile", 238, 5);
  EXPECT_EQ(employee5.substr(0, 2), "05");
  EXPECT_EQ(employee5.substr(18, 10), "\xEA" "Blank    ");
  EXPECT_EQ(employee5.substr(236, 2), "\r\n");
  const std::string award5 = Record(inst.DataDir() / "awards", 210, 5);
  EXPECT_EQ(award5, common::AwardRecord::Initial(5).Encode());
  EXPECT_EQ(award5.substr(2, 15), "\xEA" "Blank         ");
  EXPECT_EQ(Record(inst.DataDir() / "taxfile", 292, 8), common::TaxScaleRecord::Initial(8).Encode());
  EXPECT_EQ(Record(inst.DataDir() / "termpay", 136, 1), common::TermPayRecord::Initial(1).Encode());
  EXPECT_EQ(FileBytes(inst.DataDir() / "comtddat"), std::string(246, '\0'));
  EXPECT_EQ(FileBytes(inst.DataDir() / "coytddat"), std::string(246, '\0'));

  // Handed back: -1 and the start flag 0.
  EXPECT_EQ(inst.Control().menuChoice, -1);
  EXPECT_EQ(inst.Control().startFlag, 0);
}

TEST(Initialization, AsksWithTheWarningAndShowsTheNoticeInGreyOnBlue) {
  Installation inst;
  inst.SetHandOver(3);
  WholeRun run(inst, "Y{ENTER}");
  run.Chain("dv32_IN", 1);
  const auto questions = run.System().InputBoxes();
  ASSERT_EQ(questions.size(), 1u);
  EXPECT_EQ(questions[0].title, "Initialize Data Files");
  EXPECT_EQ(questions[0].defaultText, "N");
  EXPECT_EQ(questions[0].text,
            "      *** WARNING ***\rYou are about to remove ALL Dorvi DATA in\r\rC:\\PAY\r\r"
            "Enter Y to proceed ... OR ...\rClick OK or Cancel or Press Enter or Esc to exit.");

  const term::ScreenBuffer& text = run.System().Engine().text.Buffer();
  EXPECT_EQ(term::ScreenRow(text, 11).substr(20, 39), "   Dorvi is initializing data files.   ");
  for (int row : {10, 11, 12}) {
    for (int col = 20; col < 59; ++col) {
      EXPECT_EQ(text.At(row, col).fore, 7) << row << "," << col;
      EXPECT_EQ(text.At(row, col).back, 1) << row << "," << col;
    }
    if (row != 11) {
      EXPECT_EQ(term::ScreenRow(text, row).substr(20, 39), std::string(39, ' '));
    }
  }
  // The pointer is set back to what it was.
  EXPECT_EQ(run.System().Engine().screen.MousePointer(), 0);
}

struct Answer {
  const char* keys;
  bool writes;
};
void PrintTo(const Answer& a, std::ostream* os) { *os << "keys " << a.keys; }

class InitializationAnswers : public ::testing::TestWithParam<Answer> {};

TEST_P(InitializationAnswers, OnlyYAfterUpperCasingGoesOn) {
  const Answer& a = GetParam();
  Installation inst;
  inst.SetHandOver(3);
  WholeRun run(inst, a.keys);
  const harness::ChainResult result = run.Chain("dv32_IN", 1);
  ASSERT_EQ(result.runs.size(), 1u) << result.exhaustedScreen;
  // Back to the main program whatever the answer.
  EXPECT_EQ(result.Last().outcome, Outcome::Chained);
  EXPECT_EQ(result.Last().program, "dorvi32.exe");
  EXPECT_EQ(fs::exists(inst.DataDir() / "eefile"), a.writes) << a.keys;
  EXPECT_EQ(fs::exists(inst.DataDir() / "coytddat"), a.writes) << a.keys;
  EXPECT_EQ(inst.Control().menuChoice, -1);
}

INSTANTIATE_TEST_SUITE_P(Cases, InitializationAnswers,
                         ::testing::Values(Answer{"y{ENTER}", true}, Answer{"Y{ENTER}", true},
                                           Answer{" Y{ENTER}", false}, Answer{"YES{ENTER}", false},
                                           Answer{"Y {ENTER}", false}, Answer{"{ENTER}", false},  // the default N
                                           Answer{"{ESC}", false}, Answer{"{BS}{ENTER}", false}),
                         [](const auto& p) { return std::to_string(p.index) + "_" + NameOf(p.param.keys); });

TEST(Initialization, ACodeOtherThan3AsksNothingAndHandsBack) {
  Installation inst;
  inst.SetHandOver(4);
  WholeRun run(inst, "");
  const harness::ChainResult result = run.Chain("dv32_IN", 1);
  ASSERT_EQ(result.runs.size(), 1u);
  EXPECT_EQ(result.Last().outcome, Outcome::Chained);
  EXPECT_EQ(result.Last().program, "dorvi32.exe");
  EXPECT_TRUE(run.System().InputBoxes().empty());
  EXPECT_FALSE(fs::exists(inst.DataDir() / "eefile"));
}

TEST(Initialization, LeavesLaterRecordsAndEveryOtherFileAlone) {
  Installation inst;
  inst.SetHandOver(3);
  // An employee file of 120 records, aged and saved files, the bank file.
  const std::string old(120 * 238, 'Z');
  std::ofstream(inst.DataDir() / "eefile", std::ios::binary) << old;
  for (const char* name : {"eemtdold", "comtdold", "eeytdold", "coytdold", "eefile.sav", "EFTDATA.DAT"}) {
    std::ofstream(inst.DataDir() / name, std::ios::binary) << "kept " << name;
  }
  const common::ControlRecord before = inst.Control();
  WholeRun run(inst, "y{ENTER}");
  run.Chain("dv32_IN", 1);

  const std::string after = FileBytes(inst.DataDir() / "eefile");
  ASSERT_EQ(after.size(), old.size());
  EXPECT_EQ(after.substr(99 * 238), old.substr(99 * 238));  // records 100 to 120
  EXPECT_EQ(after.substr(0, 238), common::EmployeeRecord::Initial(1).Encode());
  for (const char* name : {"eemtdold", "comtdold", "eeytdold", "coytdold", "eefile.sav", "EFTDATA.DAT"}) {
    EXPECT_EQ(FileBytes(inst.DataDir() / name), std::string("kept ") + name) << name;
  }
  // The control file changes only where the hand-over and the hand-back write.
  common::ControlRecord control = inst.Control();
  EXPECT_EQ(control.menuChoice, -1);
  control.menuChoice = before.menuChoice;
  control.startFlag = before.startFlag;
  EXPECT_EQ(control, before);
}

TEST(Initialization, AMissingDataDirectoryEndsTheProgramWithItsError) {
  Installation inst;
  inst.SetHandOver(3);
  fs::remove_all(inst.DataDir());
  WholeRun run(inst, "y{ENTER}");
  const harness::ChainResult result = run.Chain("dv32_IN", 1);
  ASSERT_EQ(result.runs.size(), 1u);
  EXPECT_EQ(result.Last().outcome, Outcome::Error);
  EXPECT_EQ(result.Last().errorNumber, 76);  // Path not found; the main program is not started
}

// A file that cannot be written (here a directory in its place) ends the program with its
// error, and no file was changed: the eleven files are one change.
class InitializationBlocked : public ::testing::TestWithParam<const char*> {};

TEST_P(InitializationBlocked, AFileThatCannotBeWrittenChangesNoFile) {
  const char* blocked = GetParam();
  Installation inst;
  inst.SetHandOver(3);
  fs::create_directories(inst.DataDir() / blocked);
  WholeRun run(inst, "y{ENTER}");
  const harness::ChainResult result = run.Chain("dv32_IN", 1);
  ASSERT_EQ(result.runs.size(), 1u);
  EXPECT_EQ(result.Last().outcome, Outcome::Error) << blocked;
  for (const harness::DataFileSize& f : harness::InitialisedFileSizes()) {
    if (std::string(f.name) != blocked) {
      EXPECT_FALSE(fs::exists(inst.DataDir() / f.name)) << f.name;
    }
  }
  EXPECT_TRUE(fs::is_directory(inst.DataDir() / blocked));
  std::set<std::string> left;
  for (const auto& entry : fs::directory_iterator(inst.DataDir())) left.insert(entry.path().filename().string());
  EXPECT_EQ(left, (std::set<std::string>{"codata32", blocked})) << "no temporary left";
  // The main program is not started again; the control record stays as the start left it.
  EXPECT_EQ(inst.Control().menuChoice, 3);
  EXPECT_EQ(inst.Control().startFlag, 0);
}

INSTANTIATE_TEST_SUITE_P(Files, InitializationBlocked, ::testing::Values("eefile", "awards", "comtddat"),
                         [](const auto& p) { return NameOf(p.param); });

// Initialize Files over a data directory that holds data: crashed at every call it makes (what
// was not synced lost, then the start-up recovery) and failed at every call, the eleven files
// are all the old ones or all the new ones, with nothing left over.
class InitializationAllOrNothing : public ::testing::Test {
 protected:
  using Files = std::map<std::string, std::string>;
  InitializationAllOrNothing() {
    for (const harness::DataFileSize& f : harness::InitialisedFileSizes()) {
      std::ofstream(inst.DataDir() / f.name, std::ios::binary) << "old " << f.name;
    }
    before = FilesNow();
  }
  Files FilesNow() const {
    Files files;
    for (const auto& entry : fs::directory_iterator(inst.DataDir())) files[entry.path().filename().string()] = FileBytes(entry.path());
    return files;
  }
  void PutBack() {
    for (const auto& entry : fs::directory_iterator(inst.Dir())) {
      if (entry.path().filename().string().rfind(".dorvi-", 0) == 0) fs::remove(entry.path());
    }
    fs::remove_all(inst.DataDir());
    fs::create_directories(inst.DataDir());
    for (const auto& [name, bytes] : before) std::ofstream(inst.DataDir() / name, std::ios::binary) << bytes;
    host.Settle();
  }
  // One run of the initialisation; fault arms the host once the system has started.
  void Initialize(const std::function<void()>& fault) {
    term::HeadlessSystem::Options o;
    o.programDir = inst.Dir();
    o.keys = "y{ENTER}";
    o.host = &host;
    term::HeadlessSystem system(o);
    init::Initialization run(system.System());
    run.handOver.commandCode = init::kInitializeFiles;
    run.handOver.dataDrive = "C:";
    run.handOver.dataPath = "C:\\PAY\\";
    run.handOver.displayDirectory = "\\PAY";
    host.ResetCount();
    fault();
    init::InitializeDataFiles(run);
  }
  std::vector<dos::Recovered> Recover() {
    dos::Dos::Options options;
    options.programDir = inst.Dir();
    options.host = &host;
    dos::Dos dos(options);
    return dos::RecoverInterrupted(dos);
  }
  bool NoNotes() const {
    for (const auto& entry : fs::directory_iterator(inst.Dir())) {
      if (entry.path().filename().string().rfind(".dorvi-", 0) == 0) return false;
    }
    return true;
  }

  Installation inst;
  kit::FaultyHost host;
  Files before, after;
};

TEST_F(InitializationAllOrNothing, ACrashOrAFailureAtAnyCallLeavesTheOldFilesOrTheNew) {
  Initialize([] {});
  const int calls = host.Calls();
  after = FilesNow();
  ASSERT_NE(after, before);
  ASSERT_EQ(after.size(), before.size());
  // The disk keeps the renames since the last sync, or loses them (removals kept).
  for (int m = 0; m < 2 * calls; ++m) {
    const int n = m % calls + 1;
    SCOPED_TRACE("crash at call " + std::to_string(n) + " of " + std::to_string(calls) +
                 (m >= calls ? ", the unsynced renames lost" : ""));
    PutBack();
    host.LoseRenames(m >= calls);
    EXPECT_THROW(Initialize([&] { host.CrashAt(n); }), kit::HostCrash);
    host.Reboot();
    host.Disarm();
    host.LoseRenames(false);
    Recover();
    const Files now = FilesNow();
    EXPECT_TRUE(now == before || now == after) << testing::PrintToString(host.Trace());
    EXPECT_TRUE(NoNotes());
    EXPECT_TRUE(Recover().empty());
    EXPECT_EQ(FilesNow(), now);
  }
  // With the syncs lost some crash must break it, or the table shows nothing about them.
  int broken = 0;
  host.LoseSyncs(true, true);
  for (int n = 1; n <= calls && broken == 0; ++n) {
    PutBack();
    EXPECT_THROW(Initialize([&] { host.CrashAt(n); }), kit::HostCrash);
    host.Reboot();
    host.Disarm();
    Recover();
    const Files now = FilesNow();
    broken += (now != before && now != after) || !NoNotes() ? 1 : 0;
  }
  host.LoseSyncs(false, false);
  EXPECT_GT(broken, 0);

  for (const int err : {ENOSPC, EACCES}) {
    for (int n = 1; n <= calls; ++n) {
      SCOPED_TRACE("call " + std::to_string(n) + " fails with " + std::to_string(err));
      PutBack();
      bool failed = false;
      try {
        Initialize([&] { host.FailAt(n, err); });
      } catch (const dos::DosError&) {
        failed = true;  // the program ends with the error's text
      }
      host.Disarm();
      if (!failed) {
        EXPECT_EQ(FilesNow(), after);
        continue;
      }
      Recover();
      const Files now = FilesNow();
      EXPECT_TRUE(now == before || now == after);
      EXPECT_TRUE(NoNotes());
    }
  }
}

}  // namespace
