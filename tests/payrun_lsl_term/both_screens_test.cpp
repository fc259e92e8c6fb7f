// What the long-service-leave and termination screens share: the lock by the employee's
// status and the processed flag, the printed form image of a terminated employee, the header,
// the damaged award number, and their Shift+F1 help topics (every one in the help file).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "payrun/calc_lsl.h"
#include "payrun/term_pay_screen.h"
#include "platform/help/help.h"
#include "tests/payrun_lsl_term/lsl_term_fixture.h"

namespace lslterm {
namespace {

using payrun::CalcLSL;
using payrun::dv32fm15;

class BothScreens : public LslTermData {
 protected:
  void SetStatus(const char* status, std::int16_t flag, int n = 1) {
    ChangeEmployee([&](common::EmployeeRecord& e) { e.status = status; }, n);
    ChangeTermPay([&](TermPayRecord& t) { t.processedFlag = flag; }, n);
  }
};

// The state the lock leaves: Print, Zero and Record shown, the entries enabled.
struct Lock {
  bool print, zero, record, entries;
  friend bool operator==(const Lock&, const Lock&) = default;
};
std::ostream& operator<<(std::ostream& out, const Lock& l) {
  return out << "print " << l.print << " zero " << l.zero << " record " << l.record << " entries " << l.entries;
}

// The entries of each screen: every FieldBoxes element, and the termination screen's options.
bool AllEnabled(CalcLSL& f, bool enabled) {
  for (int i = 0; i <= 6; ++i)
    if (f.FieldBoxes[i].Enabled() != enabled) return false;
  return true;
}
bool AllEnabled(dv32fm15& f, bool enabled) {
  for (int i = 0; i <= 5; ++i)
    if (f.FieldBoxes[i].Enabled() != enabled) return false;
  for (forms::OptionButton* o : {&f.optTermTypeYes, &f.optTermTypeNo, &f.optALBonusYes, &f.optALBonusNo})
    if (o->Enabled() != enabled) return false;
  return true;
}

template <class Screen>
Lock LockOf(Screen& f) {
  const bool enabled = AllEnabled(f, true);
  EXPECT_TRUE(enabled || AllEnabled(f, false)) << "entries partly enabled";
  return {f.cmdPrint->Visible(), f.cmdZero.Visible(), f.cmdRecordChanges->Visible(), enabled};
}

template <class Screen>
void CheckLockTable(const std::function<void(const char*, std::int16_t)>& set, const harness::Installation& inst) {
  struct Case {
    const char* status;
    std::int16_t flag;
    Lock lock;
    const char* shown;
    int colour;
  };
  const Case cases[] = {
      {"A", 0, {false, true, true, true}, "Active", 0},
      {"A", 1, {false, true, false, false}, "Active", 0},
      {"D", 0, {false, true, true, true}, "De-Activated", 5},
      {"D", 1, {false, true, false, false}, "De-Activated", 5},
      {"T", 0, {true, false, false, false}, "Terminated", 4},
      {"T", 1, {true, false, false, false}, "Terminated", 4},
      {"t", 0, {true, false, false, false}, "Terminated", 4},
      {"d", 1, {false, true, false, false}, "De-Activated", 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.status) + " " + std::to_string(c.flag));
    set(c.status, c.flag);
    ScreenRun<Screen> s(inst);
    EXPECT_EQ(LockOf(s.S()), c.lock);
    EXPECT_EQ(s.S().lblStatus.Caption(), c.shown);
    EXPECT_EQ(s.S().lblStatus.ForeColor(), c.colour);
  }
}

TEST_F(BothScreens, TheLockFollowsTheStatusAndTheProcessedFlag) {
  auto set = [this](const char* status, std::int16_t flag) { SetStatus(status, flag); };
  {
    SCOPED_TRACE("CalcLSL");
    CheckLockTable<CalcLSL>(set, Inst());
  }
  {
    SCOPED_TRACE("dv32fm15");
    CheckLockTable<dv32fm15>(set, Inst());
  }
}

// A status the system does not know keeps the employee shown before's buttons and entries,
// unless the termination pay is processed: then only Zero (and Print as before) remain.
template <class Screen>
void CheckUnknownStatus(const harness::Installation& inst) {
  ScreenRun<Screen> s(inst);
  Screen& f = s.S();
  EXPECT_EQ(LockOf(f), (Lock{true, false, false, false}));  // employee 1 is terminated
  f.StepToNextRecord();                                      // employee 2: "X", open
  EXPECT_EQ(LockOf(f), (Lock{true, false, false, false}));
  EXPECT_EQ(f.lblStatus.Caption(), "Terminated");
  f.StepToNextRecord();  // employee 3: "X", processed
  EXPECT_EQ(LockOf(f), (Lock{true, true, false, false}));
}

TEST_F(BothScreens, AnUnknownStatusKeepsTheLockOfTheEmployeeShownBefore) {
  SetStatus("T", 0);
  for (int n : {2, 3}) {
    common::EmployeeRecord e = FixtureEmployee();
    e.key = n == 2 ? "02" : "03";
    Write(common::kEmployeeFile, n, e);
    SetStatus("X", n == 2 ? 0 : 1, n);
  }
  CheckUnknownStatus<CalcLSL>(Inst());
  CheckUnknownStatus<dv32fm15>(Inst());
}

// ---- the header and the award ----

TEST_F(BothScreens, TheHeaderShowsTheEmployeeAndADamagedAwardNumberReadsAward1) {
  ChangeEmployee([](common::EmployeeRecord& e) {
    e.awardNumber = 0;
    e.employmentType = "P";
  });
  {
    ScreenRun<CalcLSL> s(Inst());
    EXPECT_EQ(s.S().lblFirstName.Caption(), "John      ");
    EXPECT_EQ(s.S().lblMiddleName.Caption(), "A.");
    EXPECT_EQ(s.S().lblSurname.Caption(), "Citizen             ");
    EXPECT_EQ(s.S().lblAward.Caption(), "Award  0");
    EXPECT_EQ(s.S().lblFullPartCas.Caption(), "Part Time");
    EXPECT_EQ(s.Run().award.leaveLoadingPercent, M(17.5));
  }
  ChangeEmployee([](common::EmployeeRecord& e) {
    e.awardNumber = -3;
    e.employmentType = "C";
  });
  ChangeAccum([](common::AccumRecord& a) { a.annualLeaveCredit = M(10); });
  ChangeAward([](common::AwardRecord& a) { a.termFactor = M(0); });
  ScreenRun<dv32fm15> s(Inst());
  EXPECT_EQ(s.S().lblFullPartCas.Caption(), "Casual");
  EXPECT_EQ(s.S().lblPost93ALTermPay.Caption(), "AL Term Pay after 17/8/93 (ACCUMED)");
  s.S().RecordAndShow();
  EXPECT_EQ(StoredTermPay().alPayPost93, M(200));  // award 1's factor 0: 20.00 x 10 hours
}

// ---- printing ----

std::string Golden(const char* name) {
  std::ifstream in(std::string(DORVI_SOURCE_DIR) + "/tests/payrun_lsl_term/golden/" + name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST_F(BothScreens, ATerminatedEmployeesScreensPrintAsTheirGoldenImages) {
  ChangeEmployee([](common::EmployeeRecord& e) { e.status = "T"; });
  ChangeTermPay([](TermPayRecord& t) {
    PutApportionedExample(t);
    t.payAlBonus = "Y";
    t.alPayPre93 = M(1000);
    t.alBonusPre93 = M(175);
    t.alPayPost93 = M(1500);
    t.alBonusPost93 = M(262.5);
    t.termPayTax = M(3794.45);
    t.processedFlag = 1;
  });
  {
    ScreenRun<CalcLSL> s(Inst());
    ASSERT_TRUE(s.S().cmdPrint->Visible());
    s.S().cmdPrint->Press();
    const std::string printed = PrinterOutput();
    EXPECT_EQ(printed, Golden("lsl_terminated_print.txt"));
    // The buttons come back after the print.
    EXPECT_TRUE(s.S().cmdExitButton->Visible());
    EXPECT_TRUE(s.S().cmdPrint->Visible());
  }
  const std::size_t lslLength = PrinterOutput().size();
  ScreenRun<dv32fm15> s(Inst());
  s.S().cmdPrint->Press();
  EXPECT_EQ(PrinterOutput().substr(lslLength), Golden("term_terminated_print.txt"));
}

// ---- the pattern's files, messages and list on each screen ----

// The files open in the screen's order; Previous on employee 1 says so under the screen's
// title; Select lists the used employees and a pick shows one; a printer that is not there
// asks under the screen's printer title, and Cancel brings the buttons back.
template <class Screen>
void CheckPattern(const harness::Installation& inst, const std::function<void(const char*)>& setStatus,
                  const std::string& title, const std::string& printerTitle) {
  setStatus("A");
  {
    ScreenRun<Screen> s(inst);
    Screen& f = s.S();
    std::vector<std::string> names;
    for (const common::DataFile& file : f.Settings().files) names.emplace_back(file.name);
    EXPECT_EQ(names, (std::vector<std::string>{"eefile", "eecumdat", "termpay", "awards", "eeytddat"}));
    for (std::size_t i = 1; i < names.size(); ++i) {
      EXPECT_LT(f.FileNumber(names[i - 1]), f.FileNumber(names[i])) << names[i];
    }

    EXPECT_FALSE(s.Keys("{ALT-p}{ENTER}"));
    EXPECT_EQ(s.Messages(), (std::vector<std::string>{title + "|This is the first employee."}));
    EXPECT_TRUE(Contains(f.Caption(), ": Employee  1  ")) << f.Caption();

    EXPECT_FALSE(s.Keys("{ALT-n}{ALT-s}"));
    EXPECT_EQ(f.lstList->Items(), (std::vector<std::string>{"01.  J. A. Citizen   ", "03.  J. A. Citizen   "}));
    EXPECT_FALSE(f.cmdRecordChanges->Enabled());
    EXPECT_FALSE(s.Keys("{DOWN}{DOWN}{ENTER}"));
    EXPECT_TRUE(Contains(f.Caption(), ": Employee  3  ")) << f.Caption();
    EXPECT_FALSE(f.lstList->Visible());
    EXPECT_TRUE(f.cmdRecordChanges->Enabled());
  }

  setStatus("T");
  ScreenRun<Screen> s(inst, "r{ESC}");
  Screen& f = s.S();
  ASSERT_TRUE(f.cmdPrint->Visible());
  f.cmdPrint->Press();
  const auto boxes = s.Sys().MessageBoxes();
  ASSERT_EQ(boxes.size(), 2u);
  for (const term::LogEntry& box : boxes) {
    EXPECT_EQ(box.title, printerTitle);
    EXPECT_EQ(box.text, "There is a problem with the printer.");
    EXPECT_EQ(box.flags, forms::kRetryCancel);
  }
  EXPECT_EQ(boxes[0].answer, "Retry");
  EXPECT_EQ(boxes[1].answer, "Cancel");
  for (forms::CommandButton* shown : {&*f.cmdSelect, &*f.cmdPrevious, &*f.cmdNext, &*f.cmdPrint, &*f.cmdExitButton}) {
    EXPECT_TRUE(shown->Visible()) << shown->Name();
  }
}

TEST_F(BothScreens, ThePatternsFilesMessagesListAndPrinterQuestionUseEachScreensTexts) {
  common::EmployeeRecord three = FixtureEmployee();
  three.key = "03";
  Write(common::kEmployeeFile, 3, three);
  std::filesystem::remove(Inst().Dir() / "ports" / "lpt1");
  auto set = [this](const char* status) { SetStatus(status, 0); };
  {
    SCOPED_TRACE("CalcLSL");
    CheckPattern<CalcLSL>(Inst(), set, "Apportion Long Service Leave", "Print Apportion LSL Data");
  }
  {
    SCOPED_TRACE("dv32fm15");
    CheckPattern<dv32fm15>(Inst(), set, "Calculate Termination Pay", "Print Termination Pay Data");
  }
}

// ---- help ----

std::set<std::string> HelpFileTopics() {
  std::ifstream in(std::string(DORVI_SOURCE_DIR) + "/help/dorvi32.HLP", std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::set<std::string> names;
  for (const help::Topic& topic : help::Help::Parse(text)) names.insert(topic.name);
  return names;
}

// Shift+F1 on each control gives its topic; every topic is in the help file.
template <class Screen>
void CheckHelp(const harness::Installation& inst, const std::vector<std::pair<std::string, std::string>>& expected,
               const std::function<forms::Control&(Screen&, const std::string&)>& control) {
  const std::set<std::string> inFile = HelpFileTopics();
  std::string keys;
  for (std::size_t i = 0; i < expected.size(); ++i) keys += "{ESC}";
  ScreenRun<Screen> s(inst, keys);
  for (const auto& [name, topic] : expected) {
    control(s.S(), name).RaiseKeyUp(forms::key::F1, forms::kShiftMask);
    EXPECT_EQ(inFile.count(topic), 1u) << topic;
  }
  auto shown = [&s] {
    std::vector<std::string> topics;
    for (const term::LogEntry& call : s.Sys().HelpCalls())
      if (call.answer == "HelpShowTopic") topics.push_back(call.text);
    return topics;
  };
  std::vector<std::string> topics;
  for (const auto& [name, topic] : expected) topics.push_back(topic);
  EXPECT_EQ(shown(), topics);
  // F1 alone or with Ctrl opens nothing.
  control(s.S(), expected.front().first).RaiseKeyUp(forms::key::F1, 0);
  control(s.S(), expected.front().first).RaiseKeyUp(forms::key::F1, forms::kShiftMask | forms::kCtrlMask);
  EXPECT_EQ(shown(), topics);
}

TEST_F(BothScreens, ShiftF1OpensEachControlsTopic) {
  CheckHelp<CalcLSL>(Inst(),
                     {{"0", "Total Payment for Unused LSL"},
                      {"1", "Whole days of Unused LSL"},
                      {"2", "Total Days in Elig Serv Period"},
                      {"3", "Days Elig Serv after 15/08/78"},
                      {"4", "Days Elig Serv after 17/08/93"},
                      {"5", "Days of LSL used before 18/08/93"},
                      {"6", "Days of LSL used after 17/08/93"},
                      {"cmdZero", "Zero Command Button"},
                      {"cmdSelect", "Select Command Button"},
                      {"cmdExitButton", "Exit Command Button"}},
                     [](CalcLSL& f, const std::string& name) -> forms::Control& {
                       if (name == "cmdZero") return f.cmdZero;
                       if (name == "cmdSelect") return *f.cmdSelect;
                       if (name == "cmdExitButton") return *f.cmdExitButton;
                       return f.FieldBoxes[std::stoi(name)];
                     });
  CheckHelp<dv32fm15>(Inst(),
                      {{"0", "Tax Free Redundancy Amount"},
                       {"1", "AL Pay accrued before 18/08/93"},
                       {"2", "AL Pay accrued after 17/08/93"},
                       {"3", "AL+LSL Termination Pay Tax Rate"},
                       {"4", "Eligible Termination Pay"},
                       {"5", "Eligible Term Pay Tax Amount"},
                       {"optTermTypeYes", "Bona Fide Redundancy"},
                       {"optTermTypeNo", "Bona Fide Redundancy"},
                       {"optALBonusYes", "Pay AL Bonus"},
                       {"optALBonusNo", "Pay AL Bonus"},
                       {"cmdZero", "Zero Command Button"},
                       {"cmdRecordChanges", "Record Command Button"}},
                      [](dv32fm15& f, const std::string& name) -> forms::Control& {
                        if (name == "cmdZero") return f.cmdZero;
                        if (name == "cmdRecordChanges") return *f.cmdRecordChanges;
                        if (name == "optTermTypeYes") return f.optTermTypeYes;
                        if (name == "optTermTypeNo") return f.optTermTypeNo;
                        if (name == "optALBonusYes") return f.optALBonusYes;
                        if (name == "optALBonusNo") return f.optALBonusNo;
                        return f.FieldBoxes[std::stoi(name)];
                      });
}

}  // namespace
}  // namespace lslterm
