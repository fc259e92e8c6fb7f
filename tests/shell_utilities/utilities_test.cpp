// The main program's utilities: ageing, backup and restore, the data location, the data file
// list, the About and support boxes and the DOS window, run through the main menu.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cerrno>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "common/records.h"
#include "common/text.h"
#include "platform/forms/forms.h"
#include "screens/not_available.h"
#include "tests/kit/faulty_host.h"
#include "tests/kit/harness.h"

namespace {

namespace fs = std::filesystem;
using harness::ChainResult;
using harness::FileBytes;
using harness::Installation;
using harness::WholeRun;
using Outcome = term::RunResult::Outcome;
using common::Currency;
using common::TotalsRecord;

constexpr char kCr = '\r';

// Every regular file of a directory with its bytes.
std::map<std::string, std::string> Files(const fs::path& dir) {
  std::map<std::string, std::string> files;
  if (!fs::exists(dir)) return files;
  for (const auto& e : fs::directory_iterator(dir))
    if (e.is_regular_file()) files[e.path().filename().string()] = FileBytes(e.path());
  return files;
}

// Two sets of files compared by name and bytes; a failure names the files that differ.
testing::AssertionResult SameFiles(const std::map<std::string, std::string>& a,
                                   const std::map<std::string, std::string>& b) {
  std::string differ;
  for (const auto& [name, bytes] : a)
    if (!b.count(name) || b.at(name) != bytes) differ += " " + name;
  for (const auto& [name, bytes] : b)
    if (!a.count(name)) differ += " " + name + "(missing)";
  if (differ.empty()) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "files differ:" << differ;
}

// An installation whose C:\PAY is initialised by dv32_IN, started at the main menu (as after a
// hand-back), with the drives A:, B: (holding B:\BACKUP) and D: (holding D:\PAY).
class Utilities : public ::testing::Test {
 protected:
  void SetUp() override {
    inst_.SetHandOver(3);
    WholeRun init(inst_, "y{ENTER}");
    const ChainResult result = init.Chain("dv32_IN", 1);
    ASSERT_EQ(result.runs.size(), 1u) << result.exhaustedScreen;
    ASSERT_EQ(result.Last().outcome, Outcome::Chained);
    fs::create_directories(Drive('a'));
    fs::create_directories(Drive('b') / "BACKUP");
    fs::create_directories(Drive('d') / "PAY");
  }

  fs::path Drive(char letter) const { return inst_.Dir() / "drives" / std::string(1, letter); }
  fs::path Data() const { return inst_.DataDir(); }

  // The main program from its menu with the keys (as after a hand-back); stops at the first
  // program it starts.
  ChainResult Run(std::string_view keys, dos::Host* host = nullptr) {
    inst_.SetHandedBack();
    run_ = std::make_unique<WholeRun>(inst_, keys, dos::Date{1996, 3, 15}, host);
    return run_->Chain("dorvi32", 1);
  }
  term::HeadlessSystem& System() { return run_->System(); }
  std::vector<term::LogEntry> Boxes() { return System().MessageBoxes(); }
  std::vector<term::LogEntry> Questions() { return System().InputBoxes(); }

  template <class R>
  R Read(const common::DataFile& file, int n) const {
    return harness::ReadRecord<R>(Data(), file, n);
  }
  template <class R>
  void Write(const common::DataFile& file, int n, const R& r) const {
    harness::WriteRecord<R>(Data(), file, n, r);
  }

  Installation inst_;
  std::unique_ptr<WholeRun> run_;
};

// ---------------------------------------------------------------- ageing

// Employee n on award a with the month's gross and employer super, and the award's minimum.
struct TakeBackCase {
  const char* name;
  int employee;
  int award;
  std::int64_t grossRaw;     // the month's gross pay (x 10000)
  std::int64_t minimumRaw;   // the award's super minimum
  std::int64_t superRaw;     // the month's employer super
  std::int64_t takenRaw;     // what the year-to-date employer super loses
};
void PrintTo(const TakeBackCase& c, std::ostream* os) { *os << c.name; }

class AgeMonthTakeBack : public Utilities, public ::testing::WithParamInterface<TakeBackCase> {};

TEST_P(AgeMonthTakeBack, TakesTheMonthsSuperBackOnlyBelowTheMinimum) {
  const TakeBackCase& c = GetParam();
  auto employee = Read<common::EmployeeRecord>(common::kEmployeeFile, c.employee);
  employee.awardNumber = static_cast<std::int16_t>(c.award);
  Write(common::kEmployeeFile, c.employee, employee);
  if (c.award > 0) {
    auto award = Read<common::AwardRecord>(common::kAwardFile, c.award);
    award.superMinimum = Currency::FromRaw(c.minimumRaw);
    Write(common::kAwardFile, c.award, award);
  }
  auto month = Read<TotalsRecord>(common::kEmployeeMtdFile, c.employee);
  month.grossPay = Currency::FromRaw(c.grossRaw);
  month.employerSuper = Currency::FromRaw(c.superRaw);
  Write(common::kEmployeeMtdFile, c.employee, month);
  auto year = Read<TotalsRecord>(common::kEmployeeYtdFile, c.employee);
  year.employerSuper = Currency::FromRaw(1000000);
  Write(common::kEmployeeYtdFile, c.employee, year);
  auto employer = Read<TotalsRecord>(common::kEmployerYtdFile, 1);
  employer.employerSuper = Currency::FromRaw(5000000);
  Write(common::kEmployerYtdFile, 1, employer);

  const ChainResult result = Run("{ALT-a}my{ENTER}");
  ASSERT_EQ(result.Last().outcome, Outcome::Chained) << c.name;
  EXPECT_EQ(Read<TotalsRecord>(common::kEmployeeYtdFile, c.employee).employerSuper.Raw(), 1000000 - c.takenRaw) << c.name;
  EXPECT_EQ(Read<TotalsRecord>(common::kEmployerYtdFile, 1).employerSuper.Raw(), 5000000 - c.takenRaw) << c.name;
  // The month moved into eemtdold unchanged.
  EXPECT_EQ(Read<TotalsRecord>(common::kEmployeeMtdOldFile, c.employee), month) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AgeMonthTakeBack,
    ::testing::Values(TakeBackCase{"GrossEqualToTheMinimum", 3, 2, 4500000, 4500000, 125000, 0},
                      TakeBackCase{"JustBelowTheMinimum", 3, 2, 4499999, 4500000, 125000, 125000},
                      TakeBackCase{"MinimumZero", 3, 2, 0, 0, 125000, 0},
                      TakeBackCase{"UnusedNumberWithGrossZero", 40, 4, 0, 4500000, 0, 0},
                      TakeBackCase{"AwardNumberZero", 5, 0, 100000, 0, 125000, 0}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(Utilities, AgeMonthAgesTheMonthTakesBackAndStartsTheReports) {
  auto employee = Read<common::EmployeeRecord>(common::kEmployeeFile, 3);
  employee.awardNumber = 2;
  Write(common::kEmployeeFile, 3, employee);
  auto award = Read<common::AwardRecord>(common::kAwardFile, 2);
  award.superMinimum = Currency::FromRaw(4500000);
  Write(common::kAwardFile, 2, award);
  auto month = Read<TotalsRecord>(common::kEmployeeMtdFile, 3);
  month.grossPay = Currency::FromRaw(4000000);
  month.employerSuper = Currency::FromRaw(125000);
  Write(common::kEmployeeMtdFile, 3, month);
  auto year = Read<TotalsRecord>(common::kEmployeeYtdFile, 3);
  year.employerSuper = Currency::FromRaw(1000000);
  Write(common::kEmployeeYtdFile, 3, year);
  auto employer = Read<TotalsRecord>(common::kEmployerYtdFile, 1);
  employer.employerSuper = Currency::FromRaw(5000000);
  Write(common::kEmployerYtdFile, 1, employer);
  const auto before = Files(Data());

  const ChainResult result = Run("{ALT-a}my{ENTER}");
  ASSERT_EQ(result.runs.size(), 1u) << result.exhaustedScreen;
  EXPECT_EQ(result.Last().outcome, Outcome::Chained);
  EXPECT_EQ(result.Last().program, "dv32_PRN.exe");

  const std::string prompt = std::string("      *** WARNING ***") + kCr +
                             "You are about to remove ALL MONTH TO DATE DATA IN        " + kCr + kCr + "C:\\PAY" +
                             std::string(21, ' ') + kCr + kCr + "Enter Y to proceed ... OR ..." + kCr +
                             "Click OK or Cancel or Press Enter or Esc to exit.";
  ASSERT_EQ(Questions().size(), 1u);
  EXPECT_EQ(Questions()[0].text, prompt);
  EXPECT_EQ(Questions()[0].title, "Age End of Month");
  EXPECT_EQ(Questions()[0].defaultText, "N");

  const auto after = Files(Data());
  EXPECT_EQ(FileBytes(Data() / "eeytddat").substr(702, 8), std::string("\xF8\x59\x0D\x00\x00\x00\x00\x00", 8));
  EXPECT_EQ(Read<TotalsRecord>(common::kEmployerYtdFile, 1).employerSuper.Raw(), 4875000);
  EXPECT_TRUE(after.at("eemtdold") == before.at("eemtddat")) << "eemtdold";
  EXPECT_TRUE(after.at("comtdold") == before.at("comtddat")) << "comtdold";
  ASSERT_EQ(after.at("eemtddat").size(), 24354u);
  for (int n = 1; n <= 99; ++n)
    EXPECT_TRUE(after.at("eemtddat").substr((n - 1) * 246, 246) == TotalsRecord::Initial(n).Encode()) << n;
  EXPECT_EQ(after.at("comtddat").size(), 0u);
  const std::string control = FileBytes(inst_.Dir() / "codata32.reg");
  EXPECT_EQ(control.substr(87, 4), std::string("\x40\x00\xFE\xFF", 4));
  // Nothing else changed, and nothing was left behind.
  for (const auto& [name, bytes] : after) {
    if (name == "eemtddat" || name == "comtddat" || name == "eemtdold" || name == "comtdold" || name == "eeytddat" ||
        name == "coytddat")
      continue;
    ASSERT_TRUE(before.count(name)) << "left behind: " << name;
    EXPECT_TRUE(bytes == before.at(name)) << name;
  }
  EXPECT_EQ(after.size(), before.size() + 2);
}

TEST_F(Utilities, AgeingRefusedByAnyAnswerButYChangesNothing) {
  const auto before = Files(Data());
  for (const char* keys : {"{ALT-a}m{ENTER}", "{ALT-a}m{DEL}{ENTER}", "{ALT-a}myes{ENTER}", "{ALT-a}m y{ENTER}",
                           "{ALT-a}m{ESC}", "{ALT-a}yn{ENTER}"}) {
    const ChainResult result = Run(keys);
    EXPECT_TRUE(result.waitingForInput) << keys;
    EXPECT_TRUE(SameFiles(Files(Data()), before)) << keys;
    EXPECT_NE(inst_.Control().menuChoice, 64) << keys;
  }
}

TEST_F(Utilities, UnAgeMonthGivesTheMonthBackAndASecondIsRefused) {
  const auto before = Files(Data());
  Run("{ALT-a}my{ENTER}");
  const auto aged = Files(Data());
  ChainResult result = Run("{ALT-a}uy{ENTER}");
  EXPECT_TRUE(result.waitingForInput);
  const auto unaged = Files(Data());
  EXPECT_TRUE(unaged.at("eemtddat") == before.at("eemtddat")) << "eemtddat";
  EXPECT_TRUE(unaged.at("comtddat") == before.at("comtddat")) << "comtddat";
  EXPECT_EQ(unaged.count("eemtdold"), 0u);
  EXPECT_EQ(unaged.count("comtdold"), 0u);
  EXPECT_TRUE(unaged.at("eeytddat") == aged.at("eeytddat")) << "eeytddat";  // the take-back stays
  const auto question = Questions().at(0);
  EXPECT_EQ(question.title, "Un-Age End of Month");
  EXPECT_EQ(question.text, std::string("   *** WARNING ***") + kCr + kCr + "Enter Y to proceed" + kCr + kCr +
                               "    ... OR ..." + kCr + kCr + "Click OK or Cancel or Press Enter to exit.");

  result = Run("{ALT-a}u{ENTER}");
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0].text, "There are no valid Aged Files in C:\\PAY");
  EXPECT_EQ(Boxes()[0].title, "Un-Age End of Month");
  EXPECT_EQ(Boxes()[0].flags, 48);
  EXPECT_TRUE(Questions().empty());
  EXPECT_TRUE(SameFiles(Files(Data()), unaged));  // the empty eemtdold the test made is gone again
}

TEST_F(Utilities, AgeYearAgesBothAndUnAgeYearGoesOnWithoutAMonthCopy) {
  const auto before = Files(Data());
  const ChainResult result = Run("{ALT-a}yy{ENTER}");
  EXPECT_EQ(result.Last().program, "dv32_PRN.exe");
  ASSERT_EQ(Questions().size(), 1u);
  EXPECT_EQ(Questions()[0].title, "Age End of Year");
  EXPECT_EQ(inst_.Control().menuChoice, 64);
  const auto aged = Files(Data());
  EXPECT_TRUE(aged.at("eeytdold") == before.at("eeytddat")) << "eeytdold";
  EXPECT_TRUE(aged.at("coytdold") == before.at("coytddat")) << "coytdold";
  EXPECT_TRUE(aged.at("eemtdold") == before.at("eemtddat")) << "eemtdold";
  EXPECT_EQ(aged.at("coytddat").size(), 0u);
  EXPECT_EQ(aged.at("eeytddat").size(), 24354u);

  // Without the month's copy: the month's message, then the year comes back all the same.
  fs::remove(Data() / "eemtdold");
  Run("{ALT-a}ny{ENTER}{ENTER}");
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0].title, "Un-Age End of Month");
  const auto unaged = Files(Data());
  EXPECT_TRUE(unaged.at("eeytddat") == before.at("eeytddat")) << "eeytddat";
  EXPECT_TRUE(unaged.at("coytddat") == before.at("coytddat")) << "coytddat";
  EXPECT_EQ(unaged.count("eeytdold"), 0u);
  EXPECT_EQ(unaged.count("eemtdold"), 0u);
}

// Without the reports program the aged files stand and the "not available" box carries the
// title of the routine that ran.
TEST_F(Utilities, AgeingWithoutTheReportsProgramSaysSoUnderItsOwnTitle) {
  fs::remove(inst_.Dir() / "dv32_PRN");
  for (const auto& [keys, title] : {std::pair{"{ALT-a}my{ENTER}{ENTER}", "Age End of Month"},
                                    std::pair{"{ALT-a}yy{ENTER}{ENTER}", "Age End of Year"}}) {
    SCOPED_TRACE(title);
    Run(keys);
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].title, title);
    EXPECT_EQ(Boxes()[0].text, "This command is not available yet.");
  }
}

TEST_F(Utilities, AgeingThatCannotWriteChangesNoFileAndStartsNothing) {
  std::ofstream(Data() / "testfile.tmp") << "the user's own";  // no name the write test takes
  const auto before = Files(Data());
  kit::FaultyHost host;
  host.FailWhere("mktemp .dorvi-probe-", EACCES);  // the write test cannot make its file
  const ChainResult result = Run("{ALT-a}my{ENTER}{ENTER}", &host);
  EXPECT_TRUE(result.waitingForInput);
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0].title, "Age End of Month");
  EXPECT_EQ(Boxes()[0].text.rfind("An error number ", 0), 0u) << Boxes()[0].text;
  EXPECT_EQ(Boxes()[0].flags, 16);
  EXPECT_TRUE(SameFiles(Files(Data()), before));
  EXPECT_NE(inst_.Control().menuChoice, 64);
}

// A run that fails at a chosen file (a directory where a file is wanted), after an optional
// ageing run that makes the aged copies it needs.
struct AgeingFailureCase {
  const char* name;
  const char* before;   // keys of a run first ("" none)
  const char* blocked;  // the name in the data directory made a directory ("" none)
  const char* keys;
  const char* title;
  const char* failing = "";  // the host calls that fail (EACCES), as the faulty host's trace names them
};
void PrintTo(const AgeingFailureCase& c, std::ostream* os) { *os << c.name; }

class AgeingFailure : public Utilities, public ::testing::WithParamInterface<AgeingFailureCase> {};

TEST_P(AgeingFailure, IsReportedUnderItsTitleAndChangesNoFile) {
  const AgeingFailureCase& c = GetParam();
  if (*c.before != '\0') {
    ASSERT_EQ(Run(c.before).Last().outcome, Outcome::Chained) << c.name;
  }
  if (*c.blocked != '\0') {
    fs::remove(Data() / c.blocked);
    fs::create_directories(Data() / c.blocked);
  }
  const auto before = Files(Data());
  kit::FaultyHost host;
  if (*c.failing != '\0') host.FailWhere(c.failing, EACCES);
  const ChainResult result = Run(c.keys, &host);
  EXPECT_TRUE(result.waitingForInput) << c.name;  // nothing started
  ASSERT_EQ(Boxes().size(), 1u) << c.name;
  EXPECT_EQ(Boxes()[0].title, c.title) << c.name;
  EXPECT_EQ(Boxes()[0].text.rfind("An error number ", 0), 0u) << c.name << ": " << Boxes()[0].text;
  EXPECT_EQ(Boxes()[0].flags, 16) << c.name;
  EXPECT_TRUE(SameFiles(Files(Data()), before)) << c.name;
  EXPECT_NE(inst_.Control().menuChoice, 64) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AgeingFailure,
    ::testing::Values(
        AgeingFailureCase{"AgeMonthUnreadableAwards", "", "awards", "{ALT-a}my{ENTER}{ENTER}", "Age End of Month"},
        AgeingFailureCase{"AgeMonthUnreadableYearTotals", "", "coytddat", "{ALT-a}my{ENTER}{ENTER}",
                          "Age End of Month"},
        AgeingFailureCase{"AgeYearCannotWrite", "", "", "{ALT-a}yy{ENTER}{ENTER}", "Age End of Year",
                          "mktemp .dorvi-probe-"},
        AgeingFailureCase{"UnAgeMonthCannotWrite", "{ALT-a}my{ENTER}", "", "{ALT-a}uy{ENTER}{ENTER}",
                          "Un-Age End of Month", "mktemp .dorvi-probe-"},
        AgeingFailureCase{"UnAgeYearCannotWrite", "{ALT-a}yy{ENTER}", "", "{ALT-a}ny{ENTER}{ENTER}",
                          "Un-Age End of Year", "mktemp .dorvi-probe-"},
        // The year's part cannot take its name: the month is not aged either.
        AgeingFailureCase{"AgeYearWhoseYearPartFails", "", "eeytdold", "{ALT-a}yy{ENTER}{ENTER}", "Age End of Year"}),
    [](const auto& p) { return std::string(p.param.name); });

// Month and year are one change: after a year's part that failed, a second Age Year ages the
// month once, so last month's totals stand in eemtdold.
TEST_F(Utilities, AgeYearAgainAfterItsYearPartFailedAgesTheMonthOnce) {
  const auto before = Files(Data());
  fs::create_directories(Data() / "eeytdold");
  Run("{ALT-a}yy{ENTER}{ENTER}");
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0].title, "Age End of Year");
  fs::remove(Data() / "eeytdold");
  EXPECT_TRUE(SameFiles(Files(Data()), before));
  EXPECT_EQ(Run("{ALT-a}yy{ENTER}").Last().program, "dv32_PRN.exe");
  const auto aged = Files(Data());
  EXPECT_TRUE(aged.at("eemtdold") == before.at("eemtddat"));
  EXPECT_TRUE(aged.at("comtdold") == before.at("comtddat"));
  EXPECT_TRUE(aged.at("eeytdold") == before.at("eeytddat"));
}

TEST_F(Utilities, UnAgeingLeavesAnAgedFileThatHoldsDataAlone) {
  for (const auto& [file, keys, title] : {std::tuple{"eemtdold", "{ALT-a}u{ENTER}", "Un-Age End of Month"},
                                          std::tuple{"eeytdold", "{ALT-a}n{ENTER}", "Un-Age End of Year"}}) {
    std::ofstream(Data() / file) << "not an aged totals file";
    const auto before = Files(Data());
    Run(keys);
    ASSERT_EQ(Boxes().size(), 1u) << file;
    EXPECT_EQ(Boxes()[0].text, "There are no valid Aged Files in C:\\PAY") << file;
    EXPECT_EQ(Boxes()[0].title, title) << file;
    EXPECT_TRUE(SameFiles(Files(Data()), before)) << file;
  }
}

// The pointer after each way an ageing or un-ageing question ends: an ageing question gives the
// pointer back as it was, an un-ageing one leaves the arrow.
struct PointerCase {
  const char* name;
  const char* before;  // keys of a run first ("" none)
  const char* keys;
  bool kept;           // the pointer as at the menu; otherwise the arrow
};
void PrintTo(const PointerCase& c, std::ostream* os) { *os << c.name; }

class AgeingPointer : public Utilities, public ::testing::WithParamInterface<PointerCase> {};

TEST_P(AgeingPointer, EndsAsTheQuestionLeavesIt) {
  const PointerCase& c = GetParam();
  if (*c.before != '\0') {
    ASSERT_EQ(Run(c.before).Last().outcome, Outcome::Chained) << c.name;
  }
  Run("");
  const int atMenu = System().Engine().screen.MousePointer();
  ASSERT_NE(atMenu, forms::kArrow);  // else keeping it and setting the arrow look alike
  ASSERT_NE(atMenu, forms::kHourglass);
  const ChainResult result = Run(c.keys);
  EXPECT_TRUE(result.waitingForInput) << c.name;
  EXPECT_EQ(System().Engine().screen.MousePointer(), c.kept ? atMenu : forms::kArrow) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AgeingPointer,
    ::testing::Values(PointerCase{"AgeMonthRefused", "", "{ALT-a}m{ENTER}", true},
                      PointerCase{"AgeMonthCancelled", "", "{ALT-a}m{ESC}", true},
                      PointerCase{"AgeYearRefused", "", "{ALT-a}yno{ENTER}", true},
                      PointerCase{"UnAgeMonthWithoutACopy", "", "{ALT-a}u{ENTER}", false},
                      PointerCase{"UnAgeMonthRefused", "{ALT-a}my{ENTER}", "{ALT-a}u{ENTER}", false},
                      PointerCase{"UnAgeMonthDone", "{ALT-a}my{ENTER}", "{ALT-a}uy{ENTER}", false},
                      PointerCase{"UnAgeYearWithoutACopy", "", "{ALT-a}n{ENTER}", false},
                      PointerCase{"UnAgeYearRefused", "{ALT-a}yy{ENTER}", "{ALT-a}n{ESC}", false},
                      PointerCase{"UnAgeYearDone", "{ALT-a}yy{ENTER}", "{ALT-a}ny{ENTER}", false}),
    [](const auto& p) { return std::string(p.param.name); });

// ---------------------------------------------------------------- backup and restore

std::map<std::string, std::string> DataFilesOf(const std::map<std::string, std::string>& files) {
  std::map<std::string, std::string> data;
  for (const auto& [name, bytes] : files)
    if (name.find('.') == std::string::npos) data[name] = bytes;
  return data;
}

TEST_F(Utilities, BackupCopiesExactlyTheDataFiles) {
  std::ofstream(Data() / "paypdata.sav") << "undo";
  std::ofstream(Data() / "EFTDATA.DAT") << "bank";
  const auto data = DataFilesOf(Files(Data()));
  ASSERT_EQ(data.size(), 12u);
  Run("{ALT-u}bb{ENTER}backup{ENTER}{ENTER}");
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0].text, "Data files were successfully backed up.");
  EXPECT_EQ(Boxes()[0].title, "Backup Data Files");
  EXPECT_EQ(Boxes()[0].flags, 64);
  EXPECT_TRUE(SameFiles(Files(Drive('b') / "BACKUP"), data));
  EXPECT_FALSE(fs::exists(Drive('b') / "testfile.tmp"));
  EXPECT_FALSE(fs::exists(Data() / "testfile.tmp"));
}

TEST_F(Utilities, BackupDriveAnswerOneMeansA) {
  Run("{ALT-u}b1{ENTER}{ENTER}{ENTER}");
  EXPECT_TRUE(SameFiles(Files(Drive('a')), DataFilesOf(Files(Data()))));
}

TEST_F(Utilities, BackupOffersToCreateAMissingDirectory) {
  Run("{ALT-u}ba{ENTER}newdir{ENTER}{ESC}");
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0].text, std::string("There is no directory A:\\NEWDIR") + kCr + kCr +
                                 "Click OK or Press Enter to create directory " + kCr + kCr +
                                 "                  ... OR ..." + kCr + kCr + " Click Cancel or Press Esc to exit.");
  EXPECT_EQ(Boxes()[0].flags, 1 + 48);
  EXPECT_FALSE(fs::exists(Drive('a') / "NEWDIR"));

  Run("{ALT-u}ba{ENTER}newdir{ENTER}{ENTER}{ENTER}");
  EXPECT_TRUE(SameFiles(Files(Drive('a') / "NEWDIR"), DataFilesOf(Files(Data()))));
  EXPECT_EQ(Boxes().back().text, "Data files were successfully backed up.");
}

TEST_F(Utilities, BackupToADriveThatIsNotReadyAsksForAnother) {
  Run("{ALT-u}bq{ENTER}b{ENTER}backup{ENTER}{ENTER}");
  const auto questions = Questions();
  ASSERT_EQ(questions.size(), 3u);
  EXPECT_EQ(questions[1].text.rfind("Disk(ette) Q  is not ready", 0), 0u) << questions[1].text;
  EXPECT_EQ(questions[1].defaultText, "Q");
  EXPECT_EQ(questions[2].title, "Backup Data");  // the directory is asked again
  EXPECT_TRUE(SameFiles(Files(Drive('b') / "BACKUP"), DataFilesOf(Files(Data()))));
}

TEST_F(Utilities, AFailedBackupKeepsWhatTheTargetHeldAndSaysSo) {
  const fs::path target = Drive('b') / "BACKUP";
  std::ofstream(target / "awards") << "older awards";
  fs::create_directories(target / "termpay");  // a data file that cannot be written there
  Run("{ALT-u}bb{ENTER}backup{ENTER}{ENTER}");
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0].title, "Backup Data");
  EXPECT_EQ(Boxes()[0].text.rfind("An error number ", 0), 0u) << Boxes()[0].text;
  EXPECT_EQ(Boxes()[0].flags, 16);
  EXPECT_EQ(FileBytes(target / "awards"), "older awards");
  EXPECT_EQ(Files(target).size(), 1u);  // no temporary left
}

TEST_F(Utilities, ABackupIntoTheDataDirectoryCopiesNothing) {
  const auto before = Files(Data());
  Run("{ALT-u}bc{ENTER}pay{ENTER}{ENTER}");
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0].text, std::string("An error number 75 has occurred.") + kCr + kCr +
                                 "Click OK or Press Enter or Esc to exit.");
  EXPECT_TRUE(SameFiles(Files(Data()), before));
}

TEST_F(Utilities, RestoreRefusesAPlaceWithoutValidBackupFiles) {
  fs::create_directories(Drive('a') / "OLD");
  const auto before = Files(Data());
  Run("{ALT-u}ra{ENTER}old{ENTER}{ENTER}");
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0].text, "There are no Backup Files to Restore in A:\\OLD");
  EXPECT_EQ(Boxes()[0].title, "Restore Data");
  EXPECT_EQ(Boxes()[0].flags, 48);
  EXPECT_TRUE(Files(Drive('a') / "OLD").empty());
  EXPECT_TRUE(SameFiles(Files(Data()), before));
}

TEST_F(Utilities, RestoreLeavesABackupEefileThatHoldsDataAlone) {
  fs::create_directories(Drive('a') / "OLD");
  std::ofstream(Drive('a') / "OLD" / "eefile") << "not a valid employee file";
  Run("{ALT-u}ra{ENTER}old{ENTER}{ENTER}");
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0].text, "There are no Backup Files to Restore in A:\\OLD");
  EXPECT_EQ(FileBytes(Drive('a') / "OLD" / "eefile"), "not a valid employee file");
}

TEST_F(Utilities, ABackupDirectoryWhoseParentIsMissingIsReportedByNumber) {
  Run("{ALT-u}ba{ENTER}none\\deeper{ENTER}{ENTER}{ENTER}");
  const auto boxes = Boxes();
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].text.rfind("There is no directory A:\\NONE\\DEEPER", 0), 0u) << boxes[0].text;
  EXPECT_EQ(boxes[1].text, std::string("An error number 76 has occurred.") + kCr + kCr +
                               "Click OK or Press Enter or Esc to exit.");
  EXPECT_EQ(boxes[1].title, "Backup Data");
  EXPECT_TRUE(Files(Drive('a')).empty());
}

TEST_F(Utilities, RestoreGivesTheBackupBack) {
  Run("{ALT-u}bb{ENTER}backup{ENTER}{ENTER}");
  const auto backup = Files(Drive('b') / "BACKUP");
  auto employee = Read<common::EmployeeRecord>(common::kEmployeeFile, 1);
  employee.surname = common::FieldText("Changed", 20);
  Write(common::kEmployeeFile, 1, employee);
  Run("{ALT-u}rb{ENTER}backup{ENTER}{ENTER}");
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0].text, "Data files were successfully restored.");
  EXPECT_EQ(Boxes()[0].title, "Restore Data Files");
  EXPECT_TRUE(SameFiles(DataFilesOf(Files(Data())), backup));
}

// A set made by hand or a copy that never finished: restoring it would leave the current
// paypdata beside the restored files.
TEST_F(Utilities, RestoreFromASetWithoutADataFileRestoresNothingAndNamesIt) {
  Run("{ALT-u}bb{ENTER}backup{ENTER}{ENTER}");
  fs::remove(Drive('b') / "BACKUP" / "paypdata");
  auto employee = Read<common::EmployeeRecord>(common::kEmployeeFile, 1);
  employee.surname = common::FieldText("Changed", 20);
  Write(common::kEmployeeFile, 1, employee);
  const auto before = Files(Data());
  Run("{ALT-u}rb{ENTER}backup{ENTER}{ENTER}");
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0].title, "Restore Data");
  EXPECT_EQ(Boxes()[0].text, std::string("The Backup Files in B:\\BACKUP are not complete. Missing: paypdata") + kCr +
                                 kCr + "No file was restored.");
  EXPECT_EQ(Boxes()[0].flags, 48);
  EXPECT_TRUE(SameFiles(Files(Data()), before));
}

// A USB stick's FAT (and a FUSE mount) keeps no Unix modes and refuses to set one (EPERM from
// the kernel's FAT, ENOSYS from a FUSE one): the copies are made all the same, both ways.
TEST_F(Utilities, BackupAndRestoreWorkOnADriveThatRefusesFileModes) {
  for (const int refusal : {EPERM, ENOSYS, EOPNOTSUPP}) {
    SCOPED_TRACE(refusal);
    kit::FaultyHost host;
    host.FailWhere("fchmod", refusal);
    Run("{ALT-u}ba{ENTER}{ENTER}{ENTER}", &host);
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].text, "Data files were successfully backed up.");
    EXPECT_TRUE(SameFiles(Files(Drive('a')), DataFilesOf(Files(Data()))));

    auto employee = Read<common::EmployeeRecord>(common::kEmployeeFile, 1);
    employee.surname = common::FieldText("Changed", 20);
    Write(common::kEmployeeFile, 1, employee);
    Run("{ALT-u}ra{ENTER}{ENTER}{ENTER}", &host);
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].text, "Data files were successfully restored.");
    EXPECT_TRUE(SameFiles(DataFilesOf(Files(Data())), Files(Drive('a'))));
  }
}

// The write test and the backup touch no file of the user's in the target.
TEST_F(Utilities, ABackupLeavesTheUsersOwnFilesInItsTarget) {
  std::ofstream(Drive('a') / "testfile.tmp") << "the user's notes";
  std::ofstream(Drive('a') / "letter.dv$") << "the user's letter";
  Run("{ALT-u}ba{ENTER}{ENTER}{ENTER}");
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0].text, "Data files were successfully backed up.");
  EXPECT_EQ(FileBytes(Drive('a') / "testfile.tmp"), "the user's notes");
  EXPECT_EQ(FileBytes(Drive('a') / "letter.dv$"), "the user's letter");
  auto files = Files(Drive('a'));
  files.erase("testfile.tmp");
  files.erase("letter.dv$");
  EXPECT_TRUE(SameFiles(files, DataFilesOf(Files(Data()))));
}

// A run killed after its commit point is finished by the next start of any program, which says
// so once, before anything else, under the run's title.
TEST_F(Utilities, TheNextStartFinishesAnAgeingKilledAtItsLastRenameAndSaysSoOnce) {
  kit::FaultyHost host;
  Run("{ALT-a}my{ENTER}", &host);
  const auto aged = Files(Data());
  const std::vector<std::string> trace = host.Trace();
  int renameOfYear = 0;
  for (std::size_t i = 0; i < trace.size(); ++i) {
    if (trace[i].rfind("rename ", 0) == 0 && trace[i].size() > 9 && trace[i].substr(trace[i].size() - 9) == " eeytddat") {
      renameOfYear = static_cast<int>(i) + 1;
    }
  }
  ASSERT_GT(renameOfYear, 0) << testing::PrintToString(trace);
  Run("{ALT-a}uy{ENTER}");  // back to the month before
  const auto before = Files(Data());
  host.Settle();
  host.CrashAt(renameOfYear);
  EXPECT_THROW(Run("{ALT-a}my{ENTER}", &host), kit::HostCrash);
  host.Reboot();
  EXPECT_FALSE(SameFiles(Files(Data()), before));
  Run("{ENTER}");
  ASSERT_GE(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0].title, "Age End of Month");
  EXPECT_EQ(Boxes()[0].text, "Age End of Month was interrupted. It has now been completed.");
  EXPECT_EQ(Boxes()[0].flags, 64);
  EXPECT_TRUE(SameFiles(Files(Data()), aged));
  Run("");
  EXPECT_TRUE(Boxes().empty());
}

// ---------------------------------------------------------------- the data location

struct LocationCase {
  const char* name;
  const char* keys;            // from the main window
  const char* drive;           // ControlRecord.dataDrive afterwards (2 characters)
  const char* directory;       // ControlRecord.dataDirectory afterwards, trimmed
  const char* label;           // the main window's location label
  const char* message;         // the first message box's text begins so ("" none)
};
void PrintTo(const LocationCase& c, std::ostream* os) { *os << c.name; }

class DataLocation : public Utilities, public ::testing::WithParamInterface<LocationCase> {};

TEST_P(DataLocation, StoresTheAnswerAndShowsIt) {
  const LocationCase& c = GetParam();
  const ChainResult result = Run(std::string(c.keys) + "{SNAP}");
  EXPECT_TRUE(result.waitingForInput) << c.name;
  const common::ControlRecord control = inst_.Control();
  EXPECT_EQ(control.dataDrive, c.drive) << c.name;
  EXPECT_EQ(common::TrimBlanks(control.dataDirectory), c.directory) << c.name;
  const auto& shots = System().Backend().Snapshots();
  ASSERT_FALSE(shots.empty());
  EXPECT_TRUE(harness::Contains(shots.back(), c.label)) << c.name << "\n" << shots.back();
  if (std::string(c.message).empty()) {
    EXPECT_TRUE(Boxes().empty()) << c.name;
  } else {
    ASSERT_FALSE(Boxes().empty()) << c.name;
    EXPECT_EQ(Boxes()[0].text.rfind(c.message, 0), 0u) << c.name << ": " << Boxes()[0].text;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Answers, DataLocation,
    ::testing::Values(
        LocationCase{"DirectoryPay", "{ALT-u}sPAY{ENTER}", "C:", "\\PAY\\", "Data = C:\\PAY ", ""},
        LocationCase{"DirectoryRoot", "{ALT-u}s\\{ENTER}", "C:", "\\", "Data = C:\\ ", ""},
        LocationCase{"DirectoryLeadingBlank", "{ALT-u}s pay{ENTER}", "C:", "\\", "Data = C:\\ ", ""},
        LocationCase{"DirectoryTooLong", "{ALT-u}sABCDEFGHIJKLMNOPQRSTUVWX{ENTER}{ENTER}{ESC}", "C:", "\\PAY\\",
                     "Data = C:\\PAY ", "Directory name can not exceed 23 characters"},
        LocationCase{"DirectoryMissing", "{ALT-u}snope{ENTER}{ESC}", "C:", "\\PAY\\", "Data = C:\\PAY ",
                     "There is no directory C:\\NOPE"},
        LocationCase{"DriveSame", "{ALT-u}cc{ENTER}", "C:", "\\PAY\\", "Data = C:\\PAY ", ""},
        LocationCase{"DriveSameCapital", "{ALT-u}cC{ENTER}", "C:", "\\PAY\\", "Data = C:\\PAY ", ""},
        LocationCase{"DriveD", "{ALT-u}cd{ENTER}", "D:", "\\PAY\\", "Data = D:\\PAY ", ""},
        LocationCase{"DriveWithColon", "{ALT-u}cD:{ENTER}{ENTER}", "C:", "\\PAY\\", "Data = C:\\PAY ",
                     "An error number 64 has occurred."}),
    [](const auto& p) { return std::string(p.param.name); });

// codata32.reg cannot be written when the change comes (the DOS window, run with a script as the
// shell, puts a directory in its place and, run again, gives it back); the location the user
// was told had failed must not reach the file with the next code the menu writes.
struct ControlWriteFailureCase {
  const char* name;
  const char* keys;   // the change, its error message answered
  const char* title;  // of the error message
};
void PrintTo(const ControlWriteFailureCase& c, std::ostream* os) { *os << c.name; }

class ControlWriteFailure : public Utilities, public ::testing::WithParamInterface<ControlWriteFailureCase> {};

TEST_P(ControlWriteFailure, KeepsTheOldLocationForTheNextCode) {
  const ControlWriteFailureCase& c = GetParam();
  fs::create_directories(Drive('c') / "OTHER");
  const fs::path script = inst_.Dir() / "toggle.sh";
  std::ofstream(script) << "#!/bin/sh\n"
                           "if [ -d codata32.reg ]; then rmdir codata32.reg; mv codata32.kept codata32.reg;\n"
                           "else mv codata32.reg codata32.kept; mkdir codata32.reg; fi\n";
  fs::permissions(script, fs::perms::owner_all);
  {
    const harness::ScopedEnv shell("SHELL", script.string());
    Run(std::string("{ALT-u}w{ENTER}") + c.keys + "{ALT-u}w{ENTER}{SNAP}{ALT-e}e");
  }

  ASSERT_TRUE(fs::is_regular_file(inst_.Dir() / "codata32.reg")) << c.name;
  const auto boxes = Boxes();
  ASSERT_EQ(boxes.size(), 3u) << c.name;
  EXPECT_EQ(boxes[1].title, c.title) << c.name;
  EXPECT_EQ(boxes[1].text.rfind("An error number ", 0), 0u) << c.name << ": " << boxes[1].text;
  EXPECT_EQ(boxes[1].flags, 16) << c.name;
  const common::ControlRecord control = inst_.Control();
  EXPECT_EQ(control.menuChoice, 3) << c.name;  // Edit > Employee, written from the buffer
  EXPECT_EQ(control.dataDrive, "C:") << c.name;
  EXPECT_EQ(control.dataDirectory, common::FieldText("\\PAY\\", 25)) << c.name;
  EXPECT_TRUE(harness::Contains(System().Backend().Snapshots().at(0), "Data = C:\\PAY ")) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Changes, ControlWriteFailure,
    ::testing::Values(ControlWriteFailureCase{"DataDrive", "{ALT-u}cd{ENTER}{ENTER}", "Set Data Disk"},
                      ControlWriteFailureCase{"DataDirectory", "{ALT-u}sother{ENTER}{ENTER}", "Set Data Directory"}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(Utilities, ADirectoryOfTwentyThreeLettersFillsTheField) {
  const std::string name = "ABCDEFGHIJKLMNOPQRSTUVW";
  fs::create_directories(Drive('c') / name);
  Run("{ALT-u}s" + name + "{ENTER}");
  EXPECT_EQ(inst_.Control().dataDirectory, "\\" + name + "\\");
}

// ---------------------------------------------------------------- the data file list

TEST_F(Utilities, ListDataFilesShowsEachFileWithItsSize) {
  // The first lines, then the list scrolled to its end.
  Run("{ALT-u}l{SNAP}{TAB}{END}{SNAP}{TAB}{ENTER}{SNAP}");
  const auto& shots = System().Backend().Snapshots();
  ASSERT_EQ(shots.size(), 3u);
  const std::string both = shots[0] + shots[1];
  for (const char* line : {"ALLOWDAT          ( 16236)", "AWARDS             ( 6090)", "CODATA32            ( 173)",
                           "COMTDDAT            ( 246)", "COYTDDAT            ( 246)", "EECUMDAT           ( 5940)",
                           "EEFILE            ( 23562)", "EEMTDDAT          ( 24354)", "EEYTDDAT          ( 24354)",
                           "PAYPDATA          ( 37323)", "TAXFILE            ( 2336)", "TERMPAY           ( 13464)"}) {
    EXPECT_TRUE(harness::Contains(both, line)) << line << "\n" << both;
  }
  // The count label's " 12" after the label "Files Found:" cut to its width.
  EXPECT_TRUE(harness::Contains(shots[0], "Files      12")) << shots[0];
  // Centred: the top border at row 2 from column 22.
  const std::string row2 = shots[0].substr(2 * 81, 80);
  EXPECT_TRUE(harness::Contains(row2.substr(22, 35), "List Data Files")) << row2;
  EXPECT_FALSE(harness::Contains(shots[2], "List Data Files"));
}

TEST_F(Utilities, ListDataFilesOfAMissingDirectorySaysSoAndCloses) {
  fs::remove_all(Data());
  const ChainResult result = Run("{ALT-u}l{ENTER}");
  EXPECT_TRUE(result.waitingForInput);
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0].text, "An error number 76 has occurred.");
  EXPECT_EQ(Boxes()[0].title, "List Data Files");
  EXPECT_EQ(Boxes()[0].flags, 16);
}

// ---------------------------------------------------------------- the boxes and the DOS window

TEST_F(Utilities, AboutAndSupportBoxesShowTheirTextsAndClose) {
  Run("{ALT-h}a{SNAP}{ENTER}{ALT-h}t{SNAP}{ENTER}{SNAP}");
  const auto& shots = System().Backend().Snapshots();
  ASSERT_EQ(shots.size(), 3u);
  EXPECT_TRUE(harness::Contains(shots[0], "About Dorvi"));
  EXPECT_TRUE(harness::Contains(shots[0], "Version 3.2"));
  for (const char* line : {"LIMITED telephone support on a strictly", "YOU CALL US BASIS is provided FREE.",
                           "FULL support including return calls as required"}) {
    EXPECT_TRUE(harness::Contains(shots[1], line)) << line << "\n" << shots[1];
  }
  EXPECT_FALSE(harness::Contains(shots[2], "Telephone Support"));
  EXPECT_TRUE(harness::Contains(shots[2], "Dorvi Payroll System V 3.2"));
}

// Each box centred (its top-left corner at row 4 and the column given), and closed by its OK
// (Enter) or by its control box (a click on the "[■]" right of that corner).
struct BoxCase {
  const char* name;
  const char* open;
  int left;
  const char* caption;
  std::vector<const char*> lines;
};

TEST_F(Utilities, TheBoxesStandCentredAndCloseByOkOrTheControlBox) {
  const BoxCase boxes[] = {
      {"About", "{ALT-h}a", 9, " About Dorvi  ", {"Dorvi Version 3.2", "OK"}},
      {"Support", "{ALT-h}t", 10, " Telephone Support ",
       {"LIMITED telephone support on a strictly", "YOU CALL US BASIS is provided FREE.",
        "FULL support including return calls as required", "is available on the basis of an annual agreement",
        "or fee per enquiry.", "OK"}},
  };
  for (const BoxCase& box : boxes) {
    const std::string click = "{CLICK 4," + std::to_string(box.left + 2) + "}";
    for (const std::string& close : {std::string("{ENTER}"), click}) {
      const std::string what = std::string(box.name) + " " + close;
      const ChainResult result = Run(std::string(box.open) + "{SNAP}" + close + "{SNAP}");
      EXPECT_TRUE(result.waitingForInput) << what;
      const auto& shots = System().Backend().Snapshots();
      ASSERT_EQ(shots.size(), 2u) << what;
      const std::string row4 = shots[0].substr(4 * 81, 80);
      EXPECT_EQ(row4[box.left - 1], ' ') << what << "\n" << row4;
      EXPECT_NE(row4[box.left], ' ') << what << "\n" << row4;
      EXPECT_TRUE(harness::Contains(row4, box.caption)) << what << "\n" << row4;
      for (const char* line : box.lines) EXPECT_TRUE(harness::Contains(shots[0], line)) << what << ": " << line;
      EXPECT_FALSE(harness::Contains(shots[1], box.caption)) << what;
      EXPECT_TRUE(harness::Contains(shots[1], "Data = C:\\PAY")) << what;
    }
  }
}

TEST_F(Utilities, WindowToDosRunsTheUsersShellAndComesBack) {
  const fs::path script = inst_.Dir() / "shell.sh";
  const fs::path seen = inst_.Dir() / "seen.txt";
  std::ofstream(script) << "#!/bin/sh\npwd > '" << seen.string() << "'\nls /proc/self/fd >> '" << seen.string()
                        << "'\n";
  fs::permissions(script, fs::perms::owner_all);
  const common::ControlRecord control = inst_.Control();
  const std::string date = inst_.HeldDate();
  const ChainResult result = [&] {
    const harness::ScopedEnv shell("SHELL", script.string());
    return Run("{ALT-u}w{ENTER}{SNAP}");
  }();

  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0].text, std::string("                *** IMPORTANT ***") + kCr + kCr +
                                 "To return to Dorvi type EXIT at the system prompt.");
  EXPECT_EQ(Boxes()[0].title, "Window to DOS");
  EXPECT_EQ(Boxes()[0].flags, 0);
  std::ifstream in(seen);
  std::string dir;
  std::getline(in, dir);
  EXPECT_EQ(fs::path(dir), fs::canonical(inst_.Dir()));
  std::vector<std::string> fds;
  for (std::string fd; std::getline(in, fd);) fds.push_back(fd);
  // 0, 1 and 2, and the descriptor ls itself opened to list them.
  EXPECT_LE(fds.size(), 4u);
  for (const std::string& fd : fds) EXPECT_TRUE(fd == "0" || fd == "1" || fd == "2" || fd == "3") << fd;
  EXPECT_TRUE(result.waitingForInput);
  EXPECT_TRUE(harness::Contains(System().Backend().Snapshots().at(0), "Dorvi Payroll System V 3.2"));
  EXPECT_EQ(inst_.Control().dataDrive, control.dataDrive);
  EXPECT_EQ(inst_.Control().dataDirectory, control.dataDirectory);
  EXPECT_EQ(inst_.HeldDate(), date);
}

TEST_F(Utilities, BackupThenExitBacksUpAndExits) {
  inst_.SetDosDate("03/05/1995");
  const ChainResult result = Run("{ALT-q}bb{ENTER}backup{ENTER}{ENTER}");
  EXPECT_EQ(result.Last().outcome, Outcome::Ended);
  EXPECT_TRUE(SameFiles(Files(Drive('b') / "BACKUP"), DataFilesOf(Files(Data()))));
  EXPECT_EQ(inst_.HeldDate(), "");
}

}  // namespace
