// dv32_CAL's start-up and dispatch, and the pay selection SelectEE, on the headless terminal.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "common/control.h"
#include "common/records.h"
#include "common/text.h"
#include "payrun/dorvi32_p.h"
#include "screens/select_ee_form.h"
#include "platform/dos/dos.h"
#include "platform/forms/forms.h"
#include "tests/kit/headless_system.h"

namespace payrun {
namespace {

namespace fs = std::filesystem;
using E = common::EmployeeRecord;
using screens::PaySelection;
using screens::PickKind;
using screens::SelectEE;

E Employee(int n, std::string first, std::string middle, std::string surname) {
  E e = E::Initial(n);
  e.firstName = common::FieldText(first, 10);
  e.middleName = common::FieldText(middle, 10);
  e.surname = common::FieldText(surname, 20);
  return e;
}

std::vector<std::string> Rows(const std::string& screen) {
  std::vector<std::string> rows;
  std::istringstream in(screen);
  for (std::string row; std::getline(in, row);) rows.push_back(row);
  return rows;
}

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

class PayRunStartTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string tmpl = (fs::temp_directory_path() / "dorvi-payrunstart-XXXXXX").string();
    ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
    dir = tmpl;
    fs::create_directories(dir / "drives" / "c" / "PAY");
    std::ofstream(dir / "DORVI32.HLP") << ".TOPIC:\nContents\nDorvi.\n";
    std::ofstream out(dir / "drives" / "c" / "PAY" / "eefile", std::ios::binary);
    for (int n = 1; n <= 99; ++n) {
      E e = E::Initial(n);
      if (n == 1) e = Employee(1, "Alice", "", "Brown");
      if (n == 7) e = Employee(7, "John", "Andrew", "Citizen");
      if (n == 23) e = Employee(23, "Mary", "Kate", "Abercrombie-Fitch");
      out << e.Encode();
    }
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(dir, ec);
  }

  void HandOver(int code, int startFlag = common::kHandedOver) {
    common::ControlRecord control;
    control.dataDrive = "C:";
    control.dataDirectory = common::FieldText("\\PAY\\", 25);
    control.menuChoice = static_cast<std::int16_t>(code);
    control.startFlag = static_cast<std::int16_t>(startFlag);
    std::ofstream(dir / "codata32.reg", std::ios::binary | std::ios::trunc) << control.Encode();
  }
  common::ControlRecord Control() const {
    std::ifstream in(dir / "codata32.reg", std::ios::binary);
    return common::ControlRecord::Decode(std::string((std::istreambuf_iterator<char>(in)), {}));
  }

  struct Start {
    term::RunResult result;
    std::vector<term::LogEntry> boxes;
    std::vector<term::LogEntry> help;
    std::vector<std::string> snapshots;
  };
  Start RunPayRun(const std::string& keys) {
    term::HeadlessSystem::Options o;
    o.programDir = dir;
    o.keys = keys;
    term::HeadlessSystem system(o);
    Start start;
    start.result = system.Run(&PayRunMain);
    start.boxes = system.MessageBoxes();
    start.help = system.HelpCalls();
    start.snapshots = system.Snapshots();
    return start;
  }
  static bool HelpRegistered(const Start& s) {
    for (const auto& h : s.help)
      if (h.answer == "HelpRegister" && h.text == "DORVI32.HLP") return true;
    return false;
  }
  static bool HandedBack(const Start& s) {
    return s.result.outcome == term::RunResult::Outcome::Chained && s.result.program == "dorvi32.exe";
  }

  fs::path dir;
};

// ---- the dispatch table ----

TEST_F(PayRunStartTest, LongServiceLeaveAndTerminationShowTheirScreensAndHandBack) {
  struct Case {
    int code;
    const char* caption;
  } cases[] = {
      {1, "C:\\PAY\\TERMPAY : Employee  1  Apportion LSL Data @ "},
      {2, "C:\\PAY\\TERMPAY : Employee  1  Termination Pay Data @ "},
  };
  for (const Case& c : cases) {
    HandOver(c.code);
    const Start s = RunPayRun("{SNAP}{ALT-e}");
    EXPECT_TRUE(HandedBack(s)) << c.code << " " << s.result.errorText;
    EXPECT_TRUE(HelpRegistered(s)) << c.code;
    ASSERT_EQ(s.snapshots.size(), 1u) << c.code;
    EXPECT_TRUE(Contains(s.snapshots[0], c.caption)) << s.snapshots[0];
    EXPECT_EQ(Control().menuChoice, common::kHandedBack) << c.code;
    EXPECT_EQ(Control().startFlag, 0) << c.code;
  }
}

TEST_F(PayRunStartTest, NormalPayAndPaySlipsShowThePayScreenInTheirModes) {
  struct Case {
    int code;
    const char* tail;
    bool record;
  } cases[] = {
      {0, " Pay Data @ 15/03/1996", true},
      {27, " Pay Slip @ 15/03/1996", false},
  };
  for (const Case& c : cases) {
    HandOver(c.code);
    // The stamp of the pays processed last: entering pays forgets it, the pay slips do not.
    const fs::path stamp = dir / "drives" / "c" / "PAY" / "paystamp.prc";
    std::ofstream(stamp) << "processed pays\n1 0123456789abcdef 15/03/1996\n";
    // Exit may warn about the hours; the warnings are answered.
    const Start s = RunPayRun("{SNAP}{ALT-e}{ENTER}{ENTER}{ENTER}");
    EXPECT_EQ(fs::exists(stamp), !c.record) << c.code;
    EXPECT_TRUE(HandedBack(s)) << c.code;
    EXPECT_TRUE(HelpRegistered(s)) << c.code;
    ASSERT_EQ(s.snapshots.size(), 1u) << c.code;
    EXPECT_TRUE(Contains(s.snapshots[0], c.tail)) << s.snapshots[0];
    EXPECT_EQ(Contains(s.snapshots[0], "Record"), c.record) << s.snapshots[0];
    EXPECT_EQ(Control().menuChoice, common::kHandedBack) << c.code;
  }
}

TEST_F(PayRunStartTest, UnProcessingHandsBackWhateverItDid) {
  HandOver(8);
  const Start s = RunPayRun("{ENTER}");
  EXPECT_TRUE(HandedBack(s));
  EXPECT_TRUE(HelpRegistered(s));
  EXPECT_EQ(Control().menuChoice, common::kHandedBack);
}

TEST_F(PayRunStartTest, AnyOtherCodeEndsWithoutStartingTheMainProgram) {
  for (int code : {3, 5, 7, 9, 21, 99, -1}) {
    HandOver(code);
    const Start s = RunPayRun("");
    EXPECT_EQ(s.result.outcome, term::RunResult::Outcome::Returned) << code;
    EXPECT_TRUE(s.boxes.empty()) << code;
    EXPECT_TRUE(HelpRegistered(s)) << code;  // registered whatever the code
    EXPECT_EQ(Control().menuChoice, code) << code;
    EXPECT_EQ(Control().startFlag, 0) << code;
  }
}

TEST_F(PayRunStartTest, ARefusedStartRegistersNoHelpAndShowsNothing) {
  HandOver(4, 0);
  const Start s = RunPayRun("");
  EXPECT_EQ(s.result.outcome, term::RunResult::Outcome::Ended);
  EXPECT_FALSE(HelpRegistered(s));
  EXPECT_TRUE(s.boxes.empty());
  EXPECT_EQ(Control().menuChoice, 4);
}

// ---- SelectEE for codes 4 and 6 ----

TEST_F(PayRunStartTest, ProcessingOffersTheGroupsThenTheUsedEmployeesAndCancelHandsBack) {
  HandOver(4);
  const Start s = RunPayRun("{SNAP}{ALT-c}");
  EXPECT_TRUE(HandedBack(s));
  EXPECT_TRUE(s.boxes.empty());  // nothing processed
  EXPECT_EQ(Control().menuChoice, common::kHandedBack);
  ASSERT_EQ(s.snapshots.size(), 1u);
  const std::vector<std::string> rows = Rows(s.snapshots[0]);
  // The form at Left 27, Top 4, 26 x 16; the list's lines from row 6, column 29.
  EXPECT_TRUE(Contains(rows[4], "Select Employee(s)")) << rows[4];
  const char* lines[] = {"All Employees",        "Weekly Pays",           "Fortnightly Pays",
                         "Monthly Pays",         "01.  A.  . Brown     ", "07.  J. A. Citizen   ",
                         "23.  M. K. Abercrombi"};
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(rows[static_cast<std::size_t>(6 + i)].substr(29, std::string(lines[i]).size()), lines[i]) << i;
  }
  EXPECT_FALSE(Contains(s.snapshots[0], "02."));
}

TEST_F(PayRunStartTest, TheBankFileOffersTheFourGroupsOnly) {
  HandOver(6);
  const Start s = RunPayRun("{SNAP}{ALT-c}");
  EXPECT_TRUE(HandedBack(s));
  EXPECT_TRUE(s.boxes.empty());  // no bank file written
  EXPECT_FALSE(fs::exists(dir / "drives" / "c" / "PAY" / "EFTDATA.DAT"));
  const std::vector<std::string> rows = Rows(s.snapshots[0]);
  EXPECT_EQ(rows[9].substr(29, 12), "Monthly Pays");
  EXPECT_EQ(rows[10].substr(29, 3), "   ");
  EXPECT_FALSE(Contains(s.snapshots[0], "01."));
}

TEST_F(PayRunStartTest, AKeyWithNoHighlightedLineDoesNotStartProcessing) {
  HandOver(4);
  const Start s = RunPayRun("x{ENTER}{SNAP}{ALT-c}");
  EXPECT_TRUE(HandedBack(s));
  EXPECT_TRUE(s.boxes.empty());
  EXPECT_TRUE(Contains(s.snapshots[0], "Select Employee(s)"));
}

TEST_F(PayRunStartTest, APickForProcessingUnloadsTheListRunsTheProcessingAndHandsBack) {
  HandOver(4);
  const Start s = RunPayRun("{DOWN}{ENTER}{SNAP}{ENTER}{ENTER}{ENTER}{ENTER}");
  EXPECT_TRUE(HandedBack(s));
  ASSERT_FALSE(s.boxes.empty());  // the processing's own messages
  ASSERT_FALSE(s.snapshots.empty());
  EXPECT_FALSE(Contains(s.snapshots[0], "Select Employee(s)")) << s.snapshots[0];
}

TEST_F(PayRunStartTest, APickForTheBankFileHidesTheFormsRunsItAndHandsBack) {
  HandOver(6);
  term::HeadlessSystem::Options o;
  o.programDir = dir;
  o.keys = "{DOWN}{DOWN}{ENTER}{SNAP}{ESC}";
  term::HeadlessSystem system(o);
  const term::RunResult result = system.Run(&PayRunMain);
  EXPECT_EQ(result.outcome, term::RunResult::Outcome::Chained);
  EXPECT_EQ(result.program, "dorvi32.exe");
  // The bank file's first question, over the plain text screen, cancelled.
  ASSERT_FALSE(system.InputBoxes().empty());
  EXPECT_TRUE(system.InputBoxes()[0].cancelled);
  ASSERT_EQ(system.Snapshots().size(), 1u);
  EXPECT_FALSE(Contains(system.Snapshots()[0], "Select Employee(s)"));
}

// ---- the pick rule on the form ----

class SelectEEFormTest : public PayRunStartTest {
 protected:
  // Shows a SelectEE with the group lines and the employee lines of the fixture, modal;
  // returns the selection of the first pick (the pick unloads it), nothing after Cancel.
  std::optional<PaySelection> Pick(const std::string& keys, bool needsHighlight = false, bool startFrom = false) {
    term::HeadlessSystem::Options o;
    o.programDir = dir;
    o.keys = keys;
    term::HeadlessSystem system(o);
    std::optional<PaySelection> picked;
    SelectEE form(system.System().forms, startFrom ? "SelEEprn" : "SelectEE");
    form.pickNeedsHighlight = needsHighlight;
    form.onPick = [&](const PaySelection& s) {
      picked = s;
      form.Unload();
    };
    form.onCancel = [&] { form.Unload(); };
    form.Load();
    form.AddEmployeeLines({"01.  A.  . Brown     ", "07.  J. A. Citizen   ", "23.  M. K. Abercrombi"});
    form.InsertGroupLines(startFrom);
    form.Show(forms::kModal);
    return picked;
  }
};

TEST_F(SelectEEFormTest, APickGivesTheSelectionOfItsLine) {
  struct Case {
    const char* keys;
    int first;
    int last;
    const char* group;
  } cases[] = {
      {"{DOWN}{ENTER}", 1, 99, "ALL"},           // All Employees
      {"{DOWN}{DOWN}x", 1, 99, "W"},             // any key picks: Weekly Pays
      {"{DOWN}{DOWN}{DOWN}{SPACE}", 1, 99, "F"}, // Fortnightly Pays
      {"{HOME}{DOWN}{DOWN}{DOWN}{ESC}", 1, 99, "M"},
      {"{DCLICK 11,30}", 7, 7, "ALL"},           // double click on employee 7's line
      {"{END}{ENTER}", 23, 23, "ALL"},
      {"{ENTER}", 0, 0, "ALL"},                  // no line highlighted: the empty text
  };
  for (const Case& c : cases) {
    const std::optional<PaySelection> s = Pick(c.keys);
    ASSERT_TRUE(s.has_value()) << c.keys;
    EXPECT_EQ(s->firstEmployee, c.first) << c.keys;
    EXPECT_EQ(s->lastEmployee, c.last) << c.keys;
    EXPECT_EQ(s->groupCode, c.group) << c.keys;
  }
}

TEST_F(SelectEEFormTest, TheProcessingListWaitsForAHighlightedLine) {
  const std::optional<PaySelection> s = Pick("{ENTER}a{DOWN}{DOWN}{ENTER}", true);
  ASSERT_TRUE(s.has_value());
  EXPECT_EQ(s->groupCode, "W");
}

TEST_F(SelectEEFormTest, CancelPicksNothing) { EXPECT_FALSE(Pick("{DOWN}{ALT-c}").has_value()); }

TEST_F(SelectEEFormTest, TheReportsListPutsStartFromEmployeeOnTop) {
  const std::optional<PaySelection> s = Pick("{DOWN}{ENTER}", false, true);
  ASSERT_TRUE(s.has_value());
  EXPECT_EQ(s->picked, PickKind::kStartFrom);
  EXPECT_EQ(s->groupCode, "SA");
  EXPECT_EQ(s->lastEmployee, 99);
}

}  // namespace
}  // namespace payrun
