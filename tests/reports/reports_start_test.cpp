// dv32_PRN's start-up: the dispatch by report code, the hand-back, the selection list SelEEprn
// and its picks, and the fund-name list NameList.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "common/control.h"
#include "common/records.h"
#include "common/text.h"
#include "reports/dv32_prn.h"
#include "reports/name_list.h"
#include "reports/reports_run.h"
#include "tests/reports/fixture/reports_fixture.h"

namespace reports_test {
namespace {

using common::FieldText;

bool Contains(const std::string& text, std::string_view part) { return text.find(part) != std::string::npos; }

int CountOf(const std::vector<std::string>& snapshots, std::string_view part) {
  int n = 0;
  for (const std::string& s : snapshots)
    if (Contains(s, part)) ++n;
  return n;
}

// A run of the start-up routines over a run state the test can read after it: the hand-over
// values as the fixture's control record gives them.
struct Probe {
  term::RunResult result;
  std::vector<term::LogEntry> boxes;
  std::vector<std::string> snapshots;
  screens::PaySelection selection;
  std::string chosenFundName;
  std::int16_t reportCode = 0;
  common::ControlRecord controlAtEnd;  // read when the routine returned
};

Probe RunProbe(const ReportsFixture& fx, std::string_view keys, const std::function<void(reports::ReportsRun&)>& body) {
  term::HeadlessSystem::Options o;
  o.programDir = fx.dir;
  o.keys = std::string(keys);
  term::HeadlessSystem system(o);
  Probe p;
  p.result = system.Run([&](platform::System& sys) {
    reports::ReportsRun run(sys);
    ReportsFixture::Prepare(run, 0, "");
    run.selection = {};
    body(run);
    p.selection = run.selection;
    p.chosenFundName = run.chosenFundName;
    p.reportCode = run.reportCode;
    p.controlAtEnd = fx.Control();
  });
  p.boxes = system.MessageBoxes();
  p.snapshots = system.Snapshots();
  return p;
}

constexpr std::string_view kReportScreen = "&Print Report";  // never shown: the access mark is drawn away
constexpr std::string_view kReportButtons = "Print Report";
constexpr std::string_view kSelectCaption = "Select Employee(s)";
constexpr std::string_view kNameCaption = "Select  Name";

class ReportsStartTest : public ::testing::Test {
 protected:
  ReportsFixture fx;
};

// ---- the dispatch ----

TEST_F(ReportsStartTest, EachCodeShowsItsFormsAndHandsBack) {
  // Super funds and unions for the name lists, an award fund for 45.
  common::EmployeeRecord e = ReportsFixture::Employee(1, "Kate", "", "Smith");
  e.superFund = FieldText("Alpha", 10);
  e.unionName = FieldText("Metal", 10);
  fx.SetEmployee(1, e);
  common::AwardRecord a = common::AwardRecord::Initial(1);
  a.superFundName = FieldText("Gamma", 10);
  a.normalHours = ReportsFixture::Money(38);  // the leave liability divides by it
  fx.SetAward(1, a);

  struct Case {
    int code;
    const char* keys;
    int selectLists;    // SelEEprn shown
    int nameLists;      // NameList shown
    int reportScreens;  // snapshots of the report screen
  } cases[] = {
      // The group lists: "Weekly Pays" picked by a key, the report screen, Exit.
      {21, "{DOWN}{DOWN}{SNAP}{ENTER}{SNAP}{ALT-e}", 1, 0, 1},
      {22, "{DOWN}{DOWN}{SNAP}{ENTER}{SNAP}{ALT-e}", 1, 0, 1},
      {41, "{DOWN}{DOWN}{SNAP}{ENTER}{SNAP}{ALT-e}", 1, 0, 1},
      {48, "{DOWN}{DOWN}{SNAP}{ENTER}{SNAP}{ALT-e}", 1, 0, 1},
      // The report screen alone.
      {24, "{SNAP}{ALT-e}", 0, 0, 1},
      {25, "{SNAP}{ALT-e}", 0, 0, 1},
      {43, "{SNAP}{ALT-e}", 0, 0, 1},
      {44, "{SNAP}{ALT-e}", 0, 0, 1},
      {47, "{SNAP}{ALT-e}", 0, 0, 1},
      {59, "{SNAP}{ALT-e}", 0, 0, 1},
      // Twice for 64.
      {64, "{SNAP}{ALT-e}{SNAP}{ALT-e}", 0, 0, 2},
      // The name list first (Cancel on it still opens the report).
      {42, "{SNAP}{ALT-c}{SNAP}{ALT-e}", 0, 1, 1},
      {45, "{SNAP}{ALT-c}{SNAP}{ALT-e}", 0, 1, 1},
      {46, "{SNAP}{ALT-c}{SNAP}{ALT-e}", 0, 1, 1},
      // The employee lists, cancelled.
      {26, "{SNAP}{ALT-c}", 1, 0, 0},
      {27, "{SNAP}{ALT-c}", 1, 0, 0},
      // Any other code: nothing.
      {30, "", 0, 0, 0},
      {0, "", 0, 0, 0},
      {-1, "", 0, 0, 0},
  };
  for (const Case& c : cases) {
    fx.HandOver(c.code);
    ReportsFixture::Run r;
    try {
      r = fx.RunReports(c.keys);
    } catch (const term::ScriptExhausted& exhausted) {
      ADD_FAILURE() << c.code << ": " << exhausted.what();
      continue;
    }
    EXPECT_TRUE(r.HandedBack()) << c.code;
    EXPECT_EQ(CountOf(r.snapshots, kSelectCaption), c.selectLists) << c.code;
    EXPECT_EQ(CountOf(r.snapshots, kNameCaption), c.nameLists) << c.code;
    EXPECT_EQ(CountOf(r.snapshots, kReportButtons), c.reportScreens) << c.code;
    EXPECT_EQ(CountOf(r.snapshots, kReportScreen), 0) << c.code;
    EXPECT_TRUE(r.boxes.empty()) << c.code << " " << (r.boxes.empty() ? "" : r.boxes[0].text);
    EXPECT_EQ(fx.Control().menuChoice, common::kHandedBack) << c.code;
    EXPECT_EQ(fx.Control().startFlag, 0) << c.code;
    EXPECT_EQ(fx.Printed(), "") << c.code;
  }
}

TEST_F(ReportsStartTest, ARefusedStartSaysSoAndLeavesTheStartFlagZero) {
  fx.HandOver(21, 0);
  const ReportsFixture::Run r = fx.RunReports("");
  EXPECT_EQ(r.result.outcome, term::RunResult::Outcome::Ended);
  EXPECT_EQ(fx.Control().startFlag, 0);
  EXPECT_EQ(fx.Control().menuChoice, 21);
  EXPECT_TRUE(r.boxes.empty());
}

TEST_F(ReportsStartTest, ARefusalIsPrintedOnTheTextScreen) {
  fx.HandOver(21, 0);
  term::HeadlessSystem::Options o;
  o.programDir = fx.dir;
  term::HeadlessSystem system(o);
  system.Run(&reports::ReportsMain);
  EXPECT_TRUE(Contains(system.ScreenText(), "This is a sub-programme of dorvi32.exe")) << system.ScreenText();
}

TEST_F(ReportsStartTest, NoHelpFileIsRegistered) {
  fx.HandOver(24);
  term::HeadlessSystem::Options o;
  o.programDir = fx.dir;
  o.keys = "{ALT-e}";
  term::HeadlessSystem system(o);
  system.Run(&reports::ReportsMain);
  EXPECT_TRUE(system.HelpCalls().empty());
}

TEST_F(ReportsStartTest, CancelOnSelEEprnPrintsNothingForEveryCode) {
  fx.WriteThreeEmployees();
  for (int code : {21, 22, 26, 27, 41, 48}) {
    fx.HandOver(code);
    const ReportsFixture::Run r = fx.RunReports("{ALT-c}");
    EXPECT_TRUE(r.HandedBack()) << code;
    EXPECT_TRUE(r.boxes.empty()) << code;
    EXPECT_EQ(fx.Printed(), "") << code;
  }
}

TEST_F(ReportsStartTest, Code64ShowsTwoReportsAndWritesNoControlRecordBetween) {
  fx.HandOver(64);
  const Probe p = RunProbe(fx, "{SNAP}{ALT-e}{SNAP}{ALT-e}", [](reports::ReportsRun& run) { reports::StartReports(run); });
  EXPECT_EQ(p.result.outcome, term::RunResult::Outcome::Returned);
  ASSERT_EQ(p.snapshots.size(), 2u);
  EXPECT_EQ(CountOf(p.snapshots, kReportButtons), 2);
  // The birthdays first, then a new report screen with the anniversaries.
  EXPECT_TRUE(Contains(p.snapshots[0], "Employee Birthdays")) << p.snapshots[0];
  EXPECT_TRUE(Contains(p.snapshots[1], "Employment Anniversaries")) << p.snapshots[1];
  EXPECT_EQ(p.reportCode, reports::kAnniversaries);
  // Only the hand-over wrote the control record: its code is still 64 when the two reports
  // are done.
  EXPECT_EQ(p.controlAtEnd.menuChoice, 64);
  EXPECT_EQ(p.controlAtEnd.startFlag, 0);
}

// ---- SelEEprn ----

std::vector<std::string> ListRows(const std::string& snapshot) {
  // The list box's lines: the form at Left 27, Top 4; the list inside its border from row 6,
  // column 29, 22 characters wide.
  std::vector<std::string> rows;
  std::size_t start = 0;
  for (int row = 0; row < 25; ++row) {
    const std::size_t end = snapshot.find('\n', start);
    const std::string line = snapshot.substr(start, end - start);
    if (row >= 6 && row < 16) rows.push_back(common::TrimTrailingBlanks(line.substr(29, 22)));
    start = end + 1;
  }
  return rows;
}

TEST_F(ReportsStartTest, TheEmployeeListOffersTheFixedLinesThenEachUsedEmployee) {
  fx.SetEmployee(3, ReportsFixture::Employee(3, "Anna", "Maria", "Lopez"));
  fx.SetEmployee(7, ReportsFixture::Employee(7, "Kate", "", "Smithsonian-Jo"));
  common::EmployeeRecord freed = ReportsFixture::Employee(5, "\xEA", "", "Gone");
  fx.SetEmployee(5, freed);
  fx.HandOver(27);
  const ReportsFixture::Run r = fx.RunReports("{SNAP}{ALT-c}");
  ASSERT_EQ(r.snapshots.size(), 1u);
  const std::vector<std::string> rows = ListRows(r.snapshots[0]);
  const std::vector<std::string> expected = {"Start From Employee", "All Employees", "Weekly Pays", "Fortnightly Pays",
                                             "Monthly Pays",        "03.  A. M. Lopez", "07.  K.  . Smithsonia",
                                             "",                    "",                 ""};
  EXPECT_EQ(rows, expected) << r.snapshots[0];
}

TEST_F(ReportsStartTest, TheGroupListOffersTheFourGroupLinesOnly) {
  fx.WriteThreeEmployees();
  fx.HandOver(21);
  const ReportsFixture::Run r = fx.RunReports("{SNAP}{ALT-c}");
  ASSERT_EQ(r.snapshots.size(), 1u);
  const std::vector<std::string> rows = ListRows(r.snapshots[0]);
  const std::vector<std::string> expected = {"All Employees", "Weekly Pays", "Fortnightly Pays", "Monthly Pays", "", "",
                                             "", "", "", ""};
  EXPECT_EQ(rows, expected) << r.snapshots[0];
  EXPECT_TRUE(Contains(r.snapshots[0], kSelectCaption));
}

TEST_F(ReportsStartTest, APickGivesTheSelection) {
  fx.SetEmployee(7, ReportsFixture::Employee(7, "Kate", "", "Smithsonian-Jo"));
  fx.SetEmployee(12, ReportsFixture::Employee(12, "Ann", "", "Lee"));
  struct Case {
    const char* keys;  // on the employee list (5 fixed lines, then 07 and 12)
    int first;
    int last;
    const char* group;
  } cases[] = {
      {"{DOWN}{DOWN}{DOWN}{DOWN}{DOWN}{DOWN}x", 7, 7, "ALL"},     // the 07 line, by a letter key
      {"{END}{ENTER}", 12, 12, "ALL"},                            // a line beginning 12
      {"{DOWN}{SPACE}", 0, 99, "SA"},                             // "Start From Employee": first kept
      {"{DOWN}{DOWN}1", 1, 99, "ALL"},                            // "All Employees", by a digit
      {"{DOWN}{DOWN}{DOWN}{DOWN}{DOWN}{ENTER}", 1, 99, "M"},      // "Monthly Pays"
      {"{DCLICK 8,30}", 1, 99, "W"},                              // "Weekly Pays" by a double click
  };
  for (const Case& c : cases) {
    // A code whose pick opens nothing keeps the list open: Cancel closes it after the pick.
    const Probe p = RunProbe(fx, std::string(c.keys) + "{ALT-c}", [](reports::ReportsRun& run) {
      run.reportCode = 99;
      reports::ListEmployeesForPrint(run);
    });
    EXPECT_EQ(p.selection.firstEmployee, c.first) << c.keys;
    EXPECT_EQ(p.selection.lastEmployee, c.last) << c.keys;
    EXPECT_EQ(p.selection.groupCode, c.group) << c.keys;
  }
}

TEST_F(ReportsStartTest, AKeyWithNoLineHighlightedPicksNothingOnTheEmployeeList) {
  fx.SetEmployee(7, ReportsFixture::Employee(7, "Kate", "", "Smith"));
  const Probe p = RunProbe(fx, "x{ALT-c}", [](reports::ReportsRun& run) {
    run.reportCode = 99;
    reports::ListEmployeesForPrint(run);
  });
  EXPECT_EQ(p.selection.picked, screens::PickKind::kNone);
  EXPECT_EQ(p.selection.groupCode, "");
}

TEST_F(ReportsStartTest, AnEmptyPickOnTheGroupListGivesAllEmployees) {
  const Probe p = RunProbe(fx, "x{ALT-e}", [](reports::ReportsRun& run) {
    run.reportCode = reports::kCoinageList;
    reports::ListPayGroupsForPrint(run);
  });
  EXPECT_EQ(p.selection.groupCode, "ALL");
  EXPECT_EQ(p.selection.firstEmployee, 0);
  EXPECT_EQ(p.selection.lastEmployee, 0);
}

TEST_F(ReportsStartTest, TheGroupListOpensNoFile) {
  // Without a data directory any opening would end the program with its error.
  fs::remove_all(fx.data);
  const Probe p = RunProbe(fx, "{SNAP}{ALT-c}", [](reports::ReportsRun& run) {
    run.reportCode = reports::kCoinageList;
    reports::ListPayGroupsForPrint(run);
  });
  EXPECT_EQ(p.result.outcome, term::RunResult::Outcome::Returned);
  ASSERT_EQ(p.snapshots.size(), 1u);
  EXPECT_TRUE(Contains(p.snapshots[0], "Monthly Pays")) << p.snapshots[0];
  EXPECT_TRUE(p.boxes.empty());
}

TEST_F(ReportsStartTest, MonthlyPaysOnTheCoinageListOpensTheMonthlyReport) {
  fx.HandOver(21);
  const ReportsFixture::Run r = fx.RunReports("{DOWN}{DOWN}{DOWN}{DOWN}{ENTER}{SNAP}{ALT-e}");
  ASSERT_EQ(r.snapshots.size(), 1u);
  EXPECT_TRUE(Contains(r.snapshots[0], "Monthly Coinage List")) << r.snapshots[0];
  EXPECT_FALSE(Contains(r.snapshots[0], kSelectCaption)) << r.snapshots[0];
  EXPECT_TRUE(r.HandedBack());
}

// ---- NameList ----

TEST(DistinctNames, EachNameOnceInItsFirstSpellingAndPlace) {
  struct Case {
    std::vector<std::string> names;
    std::vector<std::string> expected;
  } cases[] = {
      {{"Alpha     ", "ALPHA     ", "Beta      "}, {"Alpha     ", "Beta      "}},
      {{"  beta    ", "Alpha", "BETA      ", "alpha     "}, {"beta      ", "Alpha     "}},
      {{"          ", "Zed       ", "          "}, {"Zed       "}},
      {{}, {}},
      // Trailing blanks take part: both are blank-filled to 10 first.
      {{"Fund A    ", "FUND A"}, {"Fund A    "}},
  };
  for (const Case& c : cases) EXPECT_EQ(reports::DistinctNames(c.names), c.expected);
}

TEST_F(ReportsStartTest, TheSuperFundListHoldsEachNameOnceAndADoubleClickPicksIt) {
  const char* funds[] = {"Alpha", "ALPHA", "Beta"};
  for (int n = 1; n <= 3; ++n) {
    common::EmployeeRecord e = ReportsFixture::Employee(n, "Emp", "", "Loyee");
    e.superFund = FieldText(funds[n - 1], 10);
    fx.SetEmployee(n, e);
  }
  // A free slot's fund is not offered.
  common::EmployeeRecord freed = common::EmployeeRecord::Initial(4);
  freed.superFund = FieldText("Hidden", 10);
  fx.SetEmployee(4, freed);
  // NameList centred: Left 29, Top 5; the list's first line at row 9, column 32.
  const Probe p = RunProbe(fx, "{SNAP}{DCLICK 10,32}", [](reports::ReportsRun& run) {
    run.reportCode = reports::kEmployeeSuper;
    reports::FillFundNameList(run);
  });
  ASSERT_EQ(p.snapshots.size(), 1u);
  const std::string& s = p.snapshots[0];
  EXPECT_TRUE(Contains(s, kNameCaption)) << s;
  EXPECT_TRUE(Contains(s, "Valid Names")) << s;
  EXPECT_TRUE(Contains(s, "Alpha")) << s;
  EXPECT_TRUE(Contains(s, "Beta")) << s;
  EXPECT_FALSE(Contains(s, "ALPHA")) << s;
  EXPECT_FALSE(Contains(s, "Hidden")) << s;
  EXPECT_EQ(p.chosenFundName, "Beta      ");
}

// Enter picks the highlighted line from the keyboard; Enter before any line is highlighted,
// or another key, picks nothing, and Cancel leaves the name empty.
TEST_F(ReportsStartTest, EnterPicksTheHighlightedNameAndCancelLeavesItEmpty) {
  const char* unions[] = {"Metal", "Clerks"};
  for (int n = 1; n <= 2; ++n) {
    common::EmployeeRecord e = ReportsFixture::Employee(n, "Emp", "", "Loyee");
    e.unionName = FieldText(unions[n - 1], 10);
    fx.SetEmployee(n, e);
  }
  struct Case {
    const char* keys;
    const char* chosen;
  } cases[] = {
      {"{DOWN}{DOWN}{ENTER}", "Clerks    "},
      {"{DOWN}{ENTER}", "Metal     "},
      {"{ENTER}{DOWN}x{ALT-c}", ""},
  };
  for (const Case& c : cases) {
    const Probe p = RunProbe(fx, c.keys, [](reports::ReportsRun& run) {
      run.reportCode = reports::kUnionDues;
      run.chosenFundName = "stale";
      reports::FillFundNameList(run);
    });
    EXPECT_EQ(p.chosenFundName, c.chosen) << c.keys;
  }
}

TEST_F(ReportsStartTest, TheEmployerSuperListReadsEveryAward) {
  common::AwardRecord unused = common::AwardRecord::Initial(2);
  unused.name = FieldText("\xEA", 15);
  unused.superFundName = FieldText("Unused", 10);
  fx.SetAward(2, unused);
  common::AwardRecord last = common::AwardRecord::Initial(29);
  last.superFundName = FieldText("Last", 10);
  fx.SetAward(29, last);
  const Probe p = RunProbe(fx, "{SNAP}{ALT-c}", [](reports::ReportsRun& run) {
    run.reportCode = reports::kEmployerSuper;
    reports::FillFundNameList(run);
  });
  ASSERT_EQ(p.snapshots.size(), 1u);
  EXPECT_TRUE(Contains(p.snapshots[0], "Unused")) << p.snapshots[0];
  EXPECT_TRUE(Contains(p.snapshots[0], "Last")) << p.snapshots[0];
}

TEST_F(ReportsStartTest, NoUnionNameShowsNoNameListAndTheReportStillOpens) {
  fx.SetEmployee(1, ReportsFixture::Employee(1, "Kate", "", "Smith"));
  fx.HandOver(46);
  const ReportsFixture::Run r = fx.RunReports("{SNAP}{ALT-e}");
  ASSERT_EQ(r.snapshots.size(), 1u);
  EXPECT_FALSE(Contains(r.snapshots[0], kNameCaption)) << r.snapshots[0];
  EXPECT_TRUE(Contains(r.snapshots[0], kReportButtons)) << r.snapshots[0];
  EXPECT_TRUE(r.HandedBack());
}

TEST_F(ReportsStartTest, TheNameListKeepsItsSize) {
  term::HeadlessSystem::Options o;
  o.programDir = fx.dir;
  term::HeadlessSystem system(o);
  system.Run([](platform::System& sys) {
    std::string chosen;
    reports::NameList form(sys.forms, chosen);
    form.Load();
    form.Width = 40;
    form.Height = 20;
    form.Form_Resize();
    EXPECT_EQ(form.Width(), 22);
    EXPECT_EQ(form.Height(), 14);
    EXPECT_EQ(form.Left(), 29);
    EXPECT_EQ(form.Top(), 5);
    form.Unload();
  });
}

}  // namespace
}  // namespace reports_test
