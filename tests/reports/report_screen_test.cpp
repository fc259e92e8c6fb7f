// The report screen RptForm: its layout, the printing of its list with page headers (golden
// files in golden/), and the error handling of loading, building and printing.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

#include <fstream>
#include <string>
#include <vector>

#include "common/records.h"
#include "common/text.h"
#include "platform/dos/dos.h"
#include "platform/dos/dos_error.h"
#include "platform/help/help.h"
#include "reports/printed_headings.h"
#include "reports/reports_run.h"
#include "reports/rpt_form.h"
#include "tests/kit/tmux.h"
#include "tests/reports/fixture/reports_fixture.h"

namespace reports_test {
namespace {

const fs::path kGolden = fs::path(DORVI_SOURCE_DIR) / "tests" / "reports" / "golden";

std::string Golden(const char* name) {
  std::ifstream in(kGolden / name, std::ios::binary);
  EXPECT_TRUE(in.good()) << name;
  return std::string((std::istreambuf_iterator<char>(in)), {});
}

std::vector<std::string> Rows(const std::string& screen) {
  std::vector<std::string> rows;
  std::size_t start = 0;
  while (start <= screen.size()) {
    std::size_t end = screen.find('\n', start);
    if (end == std::string::npos) end = screen.size();
    rows.push_back(screen.substr(start, end - start));
    start = end + 1;
  }
  return rows;
}

bool Contains(const std::string& text, std::string_view part) { return text.find(part) != std::string::npos; }

// The list lines printed under each page header of a print job.
std::vector<std::vector<std::string>> Pages(const std::string& bytes) {
  std::vector<std::vector<std::string>> pages;
  std::size_t start = 0;
  for (;;) {
    const std::size_t ff = bytes.find('\f', start);
    const std::string page = bytes.substr(start, ff == std::string::npos ? std::string::npos : ff - start);
    std::vector<std::string> lines = PrintedLines(page);
    // The header: its line, two empty lines, the heading, one empty line.
    EXPECT_GE(lines.size(), 5u);
    if (lines.size() >= 5) {
      EXPECT_TRUE(Contains(lines[0], "  (Page " + std::to_string(pages.size() + 1) + ")")) << lines[0];
      EXPECT_EQ(lines[1], "");
      EXPECT_EQ(lines[2], "");
      EXPECT_EQ(lines[4], "");
      lines.erase(lines.begin(), lines.begin() + 5);
    }
    pages.push_back(lines);
    if (ff == std::string::npos) return pages;
    start = ff + 1;
  }
}

class ReportScreenTest : public ::testing::Test {
 protected:
  // A report screen loaded for the code with its list replaced by n numbered lines, printed
  // `times` times.
  std::string PrintNumberedList(int n, int times) {
    term::HeadlessSystem::Options o;
    o.programDir = fx.dir;
    term::HeadlessSystem system(o);
    system.Run([&](platform::System& sys) {
      reports::ReportsRun run(sys);
      ReportsFixture::Prepare(run, reports::kPayPeriodTotals, "W");
      reports::RptForm& form = run.rptForm.Get();
      form.lstRpt.Clear();
      for (int i = 1; i <= n; ++i) form.lstRpt.AddItem("line " + std::to_string(i));
      for (int t = 0; t < times; ++t) form.PrintReportList();
      EXPECT_EQ(form.lstRpt.ListCount(), n);
      run.rptForm.Unload();
    });
    return fx.Printed();
  }
  ReportsFixture fx;
};

// ---- the form ----

TEST_F(ReportScreenTest, TheScreenShowsTheTitleLabelsButtonsHeadingAndLines) {
  fx.WriteThreeEmployees();
  const ReportsFixture::Built b = fx.BuildReport(21, "W");
  const std::vector<std::string> rows = Rows(b.screen);
  ASSERT_GE(rows.size(), 25u);
  // Centred: Left 1, Top 0, 78 x 25.
  EXPECT_TRUE(Contains(rows[0], " Weekly Coinage List ")) << rows[0];
  EXPECT_EQ(rows[1].substr(3, 13), "Data = C:\\PAY") << rows[1];
  EXPECT_EQ(rows[1].substr(60, 17), "Date = 15/03/1996") << rows[1];
  EXPECT_TRUE(Contains(rows[2] + rows[3], "Print Report")) << rows[2];
  EXPECT_TRUE(Contains(rows[2] + rows[3], "Exit")) << rows[2];
  EXPECT_EQ(rows[4].substr(4, 72), b.heading) << rows[4];
  EXPECT_EQ(rows[6].substr(3, 72), b.lines[0]) << rows[6];
  EXPECT_EQ(rows[7].substr(3, 72), b.lines[1]) << rows[7];
}

TEST_F(ReportScreenTest, ExitHasTheFocusFirstAndNoButtonIsDefault) {
  term::HeadlessSystem::Options o;
  o.programDir = fx.dir;
  term::HeadlessSystem system(o);
  system.Run([&](platform::System& sys) {
    reports::ReportsRun run(sys);
    ReportsFixture::Prepare(run, reports::kAnniversaries);
    reports::RptForm& form = run.rptForm.Get();
    form.Show();
    EXPECT_EQ(form.ActiveControl(), &form.cmdExit);
    EXPECT_FALSE(form.cmdExit.Default());
    EXPECT_FALSE(form.cmdExit.Cancel());
    EXPECT_FALSE(form.cmdPrint.Default());
    EXPECT_FALSE(form.cmdPrint.Cancel());
    EXPECT_FALSE(form.txtStatus.Visible());
    EXPECT_EQ(form.Width(), 78);
    EXPECT_EQ(form.Height(), 25);
    run.rptForm.Unload();
  });
}

// ---- printing ----

TEST_F(ReportScreenTest, PrintedHeadingsStandAtTheirColumns) {
  struct Case {
    int code;
    const char* heading;
  } cases[] = {
      {21, " ID  Initials   $100   $50   $20   $10   $5   $2   $1  50c  20c  10c   5c"},
      {22, " Total for              Total amount"},
      {41, " ID    Employee's Name            BSB No   Account No   EFT ID    Deposit"},
      {46, " ID  First Name  Middle Name   Surname                       Contribution"},
      {44, " ID  Initials  Hrs Credit   Pay Rate  Holiday Pay Loading Pay       Total"},
      {47, " ID  Award Name"},
      {48, " ID  Initials   Gross Pay        Tax    Union   Super    Other    Net Pay"},
      {64, " ID  First Name  Middle Name   Surname                         Date"},
      {59, " Total for          Employee MTD  Company MTD  Employee YTD  Company YTD"},
      {30, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(reports::PrintedHeading(c.code), c.heading) << c.code;
  EXPECT_EQ(reports::PrintedHeading(42), reports::PrintedHeading(46));
  EXPECT_EQ(reports::PrintedHeading(43).substr(67), "Status");
}

TEST_F(ReportScreenTest, TheWeeklyCoinageListPrintsAsItsGoldenFile) {
  fx.WriteThreeEmployees();
  fx.BuildReport(21, "W", "", "", true);
  EXPECT_EQ(fx.Printed(), Golden("coinage_weekly.prn"));
}

TEST_F(ReportScreenTest, NinetyNineEmployeesPrintOnThreePagesWithoutAFinalEject) {
  for (int n = 1; n <= 99; ++n) {
    fx.SetEmployee(n, ReportsFixture::Employee(n, "Emp", "", "Number"));
    common::PayRecord p = ReportsFixture::Pay(n, 100, 0, 100);
    p.coinCounts[0] = 1;
    fx.SetPay(n, p);
  }
  const ReportsFixture::Built b = fx.BuildReport(21, "W", "", "", true);
  ASSERT_EQ(b.lines.size(), 104u);
  const std::string printed = fx.Printed();
  EXPECT_EQ(printed, Golden("coinage_weekly_99.prn"));
  const std::vector<std::vector<std::string>> pages = Pages(printed);
  ASSERT_EQ(pages.size(), 3u);
  EXPECT_EQ(pages[0].size(), 51u);
  EXPECT_EQ(pages[0].front().substr(0, 3), "  1");
  EXPECT_EQ(pages[0].back().substr(0, 3), " 51");
  EXPECT_EQ(pages[1].size(), 50u);
  EXPECT_EQ(pages[1].front().substr(0, 3), " 52");
  EXPECT_EQ(pages[1][47].substr(0, 3), " 99");
  EXPECT_EQ(pages[1][48], "  ");
  EXPECT_EQ(pages[1][49].substr(0, 6), " Total");
  EXPECT_EQ(pages[2].size(), 3u);
  EXPECT_EQ(pages[2][0], " (99 Employees)");
  EXPECT_NE(printed.back(), '\f');
}

TEST_F(ReportScreenTest, PagesCarryFiftyOneThenFiftyLines) {
  struct Case {
    int lines;
    std::vector<std::size_t> perPage;
  } cases[] = {
      {120, {51, 50, 19}},
      {51, {51, 0}},  // an eject and a header of page 2 with no lines
      {50, {50}},
      {1, {1}},
      {0, {0}},
      {101, {51, 50, 0}},
  };
  for (const Case& c : cases) {
    fx.ClearPrinted();
    const std::string printed = PrintNumberedList(c.lines, 1);
    const std::vector<std::vector<std::string>> pages = Pages(printed);
    ASSERT_EQ(pages.size(), c.perPage.size()) << c.lines;
    int next = 1;
    for (std::size_t p = 0; p < pages.size(); ++p) {
      EXPECT_EQ(pages[p].size(), c.perPage[p]) << c.lines << " page " << p + 1;
      for (const std::string& line : pages[p]) EXPECT_EQ(line, " line " + std::to_string(next++));
    }
    EXPECT_TRUE(printed.empty() || printed.back() != '\f') << c.lines;
  }
}

TEST_F(ReportScreenTest, PrintingTwiceGivesTheSameBytesTwice) {
  const std::string once = PrintNumberedList(120, 1);
  fx.ClearPrinted();
  const std::string twice = PrintNumberedList(120, 2);
  EXPECT_EQ(twice, once + once);
  EXPECT_TRUE(Contains(once, " Acme Traders : Weekly Pay Period Totals @ 15/03/1996  (Page 3)\r\n"));
}

TEST_F(ReportScreenTest, AnExecutablePortReceivesTheWholeReportAsOneJob) {
  fx.WriteThreeEmployees();
  fs::remove(fx.Port());
  // Counts its jobs and keeps what it was given.
  std::ofstream(fx.Port()) << "#!/bin/sh\necho job >> jobs.txt\ncat >> printed.prn\n";
  ::chmod(fx.Port().c_str(), 0755);
  fx.BuildReport(21, "W", "", "", true);
  std::ifstream jobs(fx.dir / "jobs.txt");
  std::string all((std::istreambuf_iterator<char>(jobs)), {});
  EXPECT_EQ(all, "job\n");
  std::ifstream in(fx.dir / "printed.prn", std::ios::binary);
  EXPECT_EQ(std::string((std::istreambuf_iterator<char>(in)), {}), Golden("coinage_weekly.prn"));
}

// ---- errors ----

TEST_F(ReportScreenTest, APrinterFailureAsksAndRetryPrintsTheWholeReportAgain) {
  fx.WriteThreeEmployees();
  fs::remove(fx.Port());
  // Rejects its first job, takes the next.
  std::ofstream(fx.Port()) << "#!/bin/sh\nif [ -e failed-once ]; then cat >> printed.prn; else : > failed-once; "
                              "cat > /dev/null; exit 1; fi\n";
  ::chmod(fx.Port().c_str(), 0755);
  const ReportsFixture::Built b = fx.BuildReport(21, "W", "", "r", true);
  ASSERT_EQ(b.boxes.size(), 1u);
  EXPECT_EQ(b.boxes[0].text, "There is a problem with the printer.");
  EXPECT_EQ(b.boxes[0].title, "Print Report");
  EXPECT_EQ(b.boxes[0].flags, 5);  // Retry and Cancel, no icon
  std::ifstream in(fx.dir / "printed.prn", std::ios::binary);
  EXPECT_EQ(std::string((std::istreambuf_iterator<char>(in)), {}), Golden("coinage_weekly.prn"));
}

TEST_F(ReportScreenTest, CancelAfterAPrinterFailureKeepsTheScreenAndItsList) {
  fx.WriteThreeEmployees();
  fs::remove(fx.Port());
  fx.HandOver(21);
  // Weekly Pays, Print (no port: Cancel), Print again (Cancel), Exit.
  const ReportsFixture::Run r = fx.RunReports("{DOWN}{DOWN}{ENTER}{ALT-p}c{SNAP}{ALT-p}c{ALT-e}");
  ASSERT_EQ(r.boxes.size(), 2u);
  for (const term::LogEntry& box : r.boxes) {
    EXPECT_EQ(box.text, "There is a problem with the printer.");
    EXPECT_EQ(box.title, "Print Report");
    EXPECT_EQ(box.answer, "Cancel");
  }
  ASSERT_EQ(r.snapshots.size(), 1u);
  EXPECT_TRUE(Contains(r.snapshots[0], " 2  J. P. C.      7")) << r.snapshots[0];
  EXPECT_TRUE(r.HandedBack());
}

// A port program that never ends: the printer question once the time limit has passed, Cancel
// back at the report screen with the program gone; Print again, Retry, and the port that
// works by then receives the report once.
TEST_F(ReportScreenTest, APortProgramThatNeverEndsTimesOutAndRetryPrintsTheReportOnce) {
  fx.WriteThreeEmployees();
  fs::remove(fx.Port());
  // The first two jobs hang (their process ids kept); the next is taken.
  std::ofstream(fx.Port()) << "#!/bin/sh\n"
                              "for n in 1 2; do\n"
                              "  if [ ! -e hung$n ]; then echo $$ > hung$n; exec sleep 100000; fi\n"
                              "done\n"
                              "cat >> printed.prn\n";
  ::chmod(fx.Port().c_str(), 0755);
  fx.HandOver(21);
  const ReportsFixture::Run r = [&] {
    const harness::ScopedEnv limit("DORVI_PRINT_TIMEOUT", "0.3");
    return fx.RunReports("{DOWN}{DOWN}{ENTER}{ALT-p}c{SNAP}{ALT-p}r{ALT-e}");
  }();
  ASSERT_EQ(r.boxes.size(), 2u);
  for (const term::LogEntry& box : r.boxes) {
    EXPECT_EQ(box.text, "There is a problem with the printer.");
    EXPECT_EQ(box.title, "Print Report");
  }
  EXPECT_EQ(r.boxes[0].answer, "Cancel");
  EXPECT_EQ(r.boxes[1].answer, "Retry");
  ASSERT_EQ(r.snapshots.size(), 1u);
  EXPECT_TRUE(Contains(r.snapshots[0], " 2  J. P. C.      7")) << r.snapshots[0];
  EXPECT_TRUE(r.HandedBack());
  for (const char* hung : {"hung1", "hung2"}) {
    std::ifstream in(fx.dir / hung);
    long pid = 0;
    in >> pid;
    ASSERT_GT(pid, 0) << hung;
    EXPECT_FALSE(fs::exists("/proc/" + std::to_string(pid))) << hung << " is still running";
  }
  std::ifstream in(fx.dir / "printed.prn", std::ios::binary);
  EXPECT_EQ(std::string((std::istreambuf_iterator<char>(in)), {}), Golden("coinage_weekly.prn"));
}

// A file port on a full disk (a file size limit in a child process, above every data file):
// the printer question, and after Cancel the port holds what it held before, byte for byte.
TEST_F(ReportScreenTest, AFilePortOnAFullDiskAsksAndCancelLeavesThePortAsItWas) {
  fx.WriteThreeEmployees();
  const std::string earlier = std::string(64 * 1024, 'e') + "\r\n\f";
  std::ofstream(fx.Port(), std::ios::binary | std::ios::trunc) << earlier;
  fx.HandOver(21);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // The child answers by its exit status: 0 when the question came once and was cancelled.
    ::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = earlier.size() + 100;
    ::setrlimit(RLIMIT_FSIZE, &limit);
    const ReportsFixture::Run r = fx.RunReports("{DOWN}{DOWN}{ENTER}{ALT-p}c{SNAP}{ALT-e}");
    const bool asked = r.boxes.size() == 1 && r.boxes[0].text == "There is a problem with the printer." &&
                       r.boxes[0].title == "Print Report" && r.boxes[0].answer == "Cancel";
    const bool screen = r.snapshots.size() == 1 && Contains(r.snapshots[0], " 2  J. P. C.      7");
    ::_exit(asked ? (screen && r.HandedBack() ? 0 : 2) : 1);
  }
  const int status = harness::WaitForChild(child);
  ASSERT_TRUE(status != -1 && WIFEXITED(status)) << status;
  EXPECT_NE(WEXITSTATUS(status), 1) << "the printer question did not come once, answered Cancel";
  EXPECT_EQ(WEXITSTATUS(status), 0);
  std::ifstream in(fx.Port(), std::ios::binary);
  EXPECT_TRUE(std::string((std::istreambuf_iterator<char>(in)), {}) == earlier) << "the port is not as before";
}

TEST_F(ReportScreenTest, AFieldTooWideStopsTheBuildAndRetryBuildsWithoutALineTwice) {
  fx.WriteThreeEmployees();
  common::EmployeeRecord mary = fx.Read<common::EmployeeRecord>(common::kEmployeeFile, 3);
  mary.bsb = "062-002";
  fx.SetEmployee(3, mary);
  fx.SetPay(3, ReportsFixture::Pay(3, 800, 0, 123456789.00));
  const ReportsFixture::Built b = fx.BuildReport(41, "ALL", "", "rc");
  ASSERT_EQ(b.boxes.size(), 2u);
  for (const term::LogEntry& box : b.boxes) {
    EXPECT_EQ(box.text, "There has been a DOS 5 error.");
    EXPECT_EQ(box.title, "Create Report");
    EXPECT_EQ(box.flags, 5);
  }
  // Cancel leaves the lines built so far: Kate's, once.
  ASSERT_EQ(b.lines.size(), 1u);
  EXPECT_EQ(b.lines[0].substr(0, 11), " 1  K. Smit");

  fx.SetPay(3, ReportsFixture::Pay(3, 800, 0, 12345678.90));
  const ReportsFixture::Built fits = fx.BuildReport(41, "ALL");
  EXPECT_TRUE(fits.boxes.empty());
  ASSERT_EQ(fits.lines.size(), 5u);
  EXPECT_EQ(fits.lines[1].substr(61), "12345678.90");
}

TEST_F(ReportScreenTest, AMissingDataDirectoryIsALoadErrorAndCancelOpensAnEmptyScreen) {
  fx.WriteThreeEmployees();
  fs::remove_all(fx.data);
  struct Case {
    const char* keys;
    std::size_t boxes;
  } cases[] = {{"c", 1}, {"rc", 2}};
  for (const Case& c : cases) {
    const ReportsFixture::Built b = fx.BuildReport(21, "W", "", c.keys);
    ASSERT_EQ(b.boxes.size(), c.boxes) << c.keys;
    for (const term::LogEntry& box : b.boxes) {
      EXPECT_EQ(box.text, "There has been a DOS error number 76.");
      EXPECT_EQ(box.title, "Error Report");
      EXPECT_EQ(box.flags, 5);
    }
    EXPECT_TRUE(b.lines.empty());
    EXPECT_EQ(b.caption, "Report Form");
  }
}

TEST_F(ReportScreenTest, EachErrorHandlerAnswersByTheErrorNumber) {
  using OnError = reports::RptForm::OnError;
  constexpr const char* kPrinter = "There is a problem with the printer.";
  enum Handler { kLoad, kBuild, kPrint };
  struct Case {
    Handler handler;
    int number;
    const char* key;    // the answer to the box
    const char* text;   // nullptr: no box
    const char* title;
    OnError answer;
  } cases[] = {
      // Loading: one message whatever the number.
      {kLoad, 76, "r", "There has been a DOS error number 76.", "Error Report", OnError::kRetry},
      {kLoad, 68, "c", "There has been a DOS error number 68.", "Error Report", OnError::kCancel},
      // Building: the printer's message for its five numbers, the number for any other.
      {kBuild, 5, "r", "There has been a DOS 5 error.", "Create Report", OnError::kRetry},
      {kBuild, 11, "c", "There has been a DOS 11 error.", "Create Report", OnError::kCancel},
      {kBuild, 24, "c", kPrinter, "Create Report", OnError::kCancel},
      {kBuild, 25, "r", kPrinter, "Create Report", OnError::kRetry},
      {kBuild, 27, "c", kPrinter, "Create Report", OnError::kCancel},
      {kBuild, 57, "c", kPrinter, "Create Report", OnError::kCancel},
      {kBuild, 68, "c", kPrinter, "Create Report", OnError::kCancel},
      // Printing: the five printer numbers ask; any other skips the step without a message.
      {kPrint, 24, "r", kPrinter, "Print Report", OnError::kRetry},
      {kPrint, 25, "c", kPrinter, "Print Report", OnError::kCancel},
      {kPrint, 27, "r", kPrinter, "Print Report", OnError::kRetry},
      {kPrint, 57, "c", kPrinter, "Print Report", OnError::kCancel},
      {kPrint, 68, "r", kPrinter, "Print Report", OnError::kRetry},
      {kPrint, 5, "", nullptr, "", OnError::kSkip},
      {kPrint, 52, "", nullptr, "", OnError::kSkip},
      {kPrint, 61, "", nullptr, "", OnError::kSkip},
  };
  for (const Case& c : cases) {
    const std::string label = std::to_string(c.handler) + "/" + std::to_string(c.number);
    term::HeadlessSystem::Options o;
    o.programDir = fx.dir;
    o.keys = c.key;
    term::HeadlessSystem system(o);
    system.Run([&](platform::System& sys) {
      reports::ReportsRun run(sys);
      ReportsFixture::Prepare(run, reports::kAnniversaries);
      reports::RptForm& form = run.rptForm.Get();
      const int eefile = form.files.employees;
      sys.forms.screen.MousePointer = forms::kHourglass;
      const OnError answer = c.handler == kLoad    ? form.ReportLoadError(c.number)
                             : c.handler == kBuild ? form.BuildReportError(c.number)
                                                   : form.ReportPrintError(c.number);
      EXPECT_EQ(answer, c.answer) << label;
      // Retry goes on under the hourglass; Cancel has closed every file; a skip changes nothing.
      EXPECT_EQ(sys.forms.screen.MousePointer(), answer == OnError::kCancel ? forms::kArrow : forms::kHourglass)
          << label;
      bool open = true;
      try {
        sys.dos.File(eefile);
      } catch (const dos::DosError&) {
        open = false;
      }
      EXPECT_EQ(open, answer != OnError::kCancel) << label;
      run.rptForm.Unload();
    });
    const std::vector<term::LogEntry> boxes = system.MessageBoxes();
    if (c.text == nullptr) {
      EXPECT_TRUE(boxes.empty()) << label;
      continue;
    }
    ASSERT_EQ(boxes.size(), 1u) << label;
    EXPECT_EQ(boxes[0].text, c.text) << label;
    EXPECT_EQ(boxes[0].title, c.title) << label;
    EXPECT_EQ(boxes[0].flags, 5) << label;  // Retry and Cancel, no icon
  }
}

// ---- the whole command ----

TEST_F(ReportScreenTest, CoinageFromTheHandOverPrintsAndHandsBack) {
  fx.WriteThreeEmployees();
  fx.HandOver(21);
  const ReportsFixture::Run r = fx.RunReports("{DOWN}{DOWN}{ENTER}{ALT-p}{ALT-e}");
  EXPECT_TRUE(r.HandedBack());
  EXPECT_TRUE(r.boxes.empty());
  EXPECT_EQ(fx.Printed(), Golden("coinage_weekly.prn"));
  EXPECT_EQ(fx.Control().menuChoice, -1);
}

}  // namespace
}  // namespace reports_test

namespace reports_test {
namespace {

// The help file's topics of the report screen and the pay-group reports, and their links.
TEST(ReportsHelp, TheReportTopicsAreThereAndTheirLinksLead) {
  std::ifstream in(fs::path(DORVI_SOURCE_DIR) / "help" / "dorvi32.HLP", std::ios::binary);
  const std::vector<help::Topic> topics = help::Help::Parse(std::string((std::istreambuf_iterator<char>(in)), {}));
  auto find = [&](const std::string& name) -> const help::Topic* {
    for (const help::Topic& t : topics)
      if (common::UpperCase(t.name) == common::UpperCase(name)) return &t;
    return nullptr;
  };
  for (const char* name : {"Report Screen", "Coinage List", "Pay Period Totals", "Bank Payment List", "Pay Analysis"}) {
    const help::Topic* topic = find(name);
    ASSERT_NE(topic, nullptr) << name;
    for (const std::string& line : topic->lines) {
      for (std::size_t at = line.find('\x11'); at != std::string::npos; at = line.find('\x11', at + 1)) {
        const std::size_t end = line.find('\x10', at);
        ASSERT_NE(end, std::string::npos) << line;
        EXPECT_NE(find(line.substr(at + 1, end - at - 1)), nullptr) << line;
      }
    }
  }
}

}  // namespace
}  // namespace reports_test
