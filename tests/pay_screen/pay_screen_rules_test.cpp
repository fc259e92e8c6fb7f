// The pay screen's own rules, on the screen opened directly over the fixture's data directory
// (as the pay run's start-up opens it after the hand-over): what each employee's display shows,
// how the fields are read back, when the record is stored, and its help topics.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "common/records.h"
#include "payrun/pay_run.h"
#include "payrun/pay_screen.h"
#include "platform/dos/program.h"
#include "platform/help/help.h"
#include "tests/kit/headless_system.h"
#include "tests/kit/held_screen.h"
#include "tests/pay_screen/pay_screen_fixture.h"

namespace paysc {
namespace {

using payrun::dv32fm14;

// The pay run's state after an accepted hand-over, with the pay screen shown in the mode
// given. The keys answer what the first display asks.
class ScreenRun : public harness::HeldScreen<payrun::PayRun> {
 public:
  ScreenRun(const harness::Installation& inst, std::string keys, std::int16_t viewOnly = 0)
      : HeldScreen(inst.Dir(), std::move(keys)) {
    run_.dataPath = "C:\\PAY\\";
    run_.payrollDate = kPayrollDate;
    run_.displayDirectory = "\\PAY";
    run_.viewOnly = viewOnly;
    sys_.Help().HelpRegister("DORVI32.HLP", run_.helpRegistered);
    payrun::ShowPayScreen(run_);
  }

  dv32fm14& Screen() { return static_cast<dv32fm14&>(*run_.recordScreen); }
  payrun::PayRun& Run() { return run_; }

  std::vector<std::string> MessageTitles() const { return harness::MessageBoxTexts(sys_); }
};

class PayScreenRules : public PayScreenData {
 protected:
  void Employee(int n, const std::function<void(common::EmployeeRecord&)>& change) {
    common::EmployeeRecord e = ReadRecord<common::EmployeeRecord>(Inst(), common::kEmployeeFile, n);
    change(e);
    WriteRecord(Inst(), common::kEmployeeFile, n, e);
  }
  void Award(const std::function<void(common::AwardRecord&)>& change) {
    common::AwardRecord a = ReadRecord<common::AwardRecord>(Inst(), common::kAwardFile, 1);
    change(a);
    WriteRecord(Inst(), common::kAwardFile, 1, a);
  }
  void Pay(int n, const std::function<void(common::PayRecord&)>& change) {
    common::PayRecord p = StoredPay(n);
    change(p);
    WriteRecord(Inst(), common::kPayFile, n, p);
  }
  void TermPay(int n, const std::function<void(common::TermPayRecord&)>& change) {
    common::TermPayRecord t = ReadRecord<common::TermPayRecord>(Inst(), common::kTermPayFile, n);
    change(t);
    WriteRecord(Inst(), common::kTermPayFile, n, t);
  }
};

// ---- reading the form back ----

TEST_F(PayScreenRules, TypedTextsAreStoredByTheFieldsRules) {
  ScreenRun s(Inst(), "");
  dv32fm14& f = s.Screen();
  const common::PayRecord& p = s.Run().pay;
  struct Case {
    int field;
    const char* text;
    Currency common::PayRecord::*member;
    double stored;
  };
  const Case cases[] = {
      {13, "7.5", &common::PayRecord::sickHours, 7.5},
      {13, "-3", &common::PayRecord::sickHours, 0},        // not above 0
      {13, "abc", &common::PayRecord::sickHours, 0},       // no number
      {13, "", &common::PayRecord::sickHours, 0},
      {13, "  2.5 hours", &common::PayRecord::sickHours, 2.5},
      {13, "1.23456", &common::PayRecord::sickHours, 1.2346},  // to four decimals
      {14, "4", &common::PayRecord::absentHours, 4},
      {15, "8", &common::PayRecord::publicHolidayHours, 8},
      {18, "12.5", &common::PayRecord::preCalcPay, 12.5},
      {19, "3.25", &common::PayRecord::unionDues, 3.25},
      {0, "20", &common::PayRecord::employeeSuper, 20},
      {1, "5", &common::PayRecord::otherDeductions, 5},
      {2, "99.95", &common::PayRecord::enteredTax, 99.95},  // the tax box is read as the typed tax
      {2, "0", &common::PayRecord::enteredTax, 0},
  };
  for (const Case& c : cases) {
    f.FieldBoxes[c.field].Text = c.text;
    f.PayFormToRecord();
    EXPECT_EQ(p.*c.member, M(c.stored)) << "field " << c.field << " text \"" << c.text << "\"";
  }
  // The tax shown is not the tax payable once read back: only enteredTax takes it.
  EXPECT_EQ(p.taxPayable, M(143.8));

  f.FieldBoxes[4].Text = "1.5";
  f.FieldBoxes[12].Text = "2.25";
  f.PayFormToRecord();
  EXPECT_EQ(p.normalHoursAt[1], M(1.5));
  EXPECT_EQ(p.overtimeHoursAt[4], M(2.25));

  // Public holidays within annual leave only with annual leave hours.
  f.FieldBoxes[16].Text = "0";
  f.FieldBoxes[17].Text = "8";
  f.PayFormToRecord();
  EXPECT_EQ(p.alPublicHolidayHours, M(0));
  f.FieldBoxes[16].Text = "30";
  f.PayFormToRecord();
  EXPECT_EQ(p.annualLeaveHours, M(30));
  EXPECT_EQ(p.alPublicHolidayHours, M(8));

  // The RDO option.
  f.optRDOYes.Value = true;
  f.PayFormToRecord();
  EXPECT_EQ(p.payRdo, "Y");
  f.optRDONo.Value = true;
  f.PayFormToRecord();
  EXPECT_EQ(p.payRdo, "N");
}

TEST_F(PayScreenRules, ACasualsAnnualLeaveIsStoredAs0) {
  Employee(1, [](common::EmployeeRecord& e) { e.employmentType = "c"; });  // upper-cased for the rule
  ScreenRun s(Inst(), "");
  s.Screen().FieldBoxes[16].Text = "16";
  s.Screen().FieldBoxes[17].Text = "8";
  s.Screen().PayFormToRecord();
  EXPECT_EQ(s.Run().pay.annualLeaveHours, M(0));
  EXPECT_EQ(s.Run().pay.alPublicHolidayHours, M(0));
}

// ---- what a display shows ----

TEST_F(PayScreenRules, TheLabelsFollowTheEmploymentType) {
  Award([](common::AwardRecord& a) {
    a.casualHolidayFixed = "y";
    a.NoCasualHoliday(2) = "Y";
  });
  ScreenRun s(Inst(), "");
  dv32fm14& f = s.Screen();
  EXPECT_EQ(f.lblFullPartCas.Caption(), "Full Time");
  EXPECT_EQ(f.lblAbsentUnworked.Caption(), "Absent Hrs");
  EXPECT_FALSE(f.lblCasHolRate.Visible());
  EXPECT_TRUE(f.lblHolLoadPay.Visible());
  EXPECT_EQ(f.lblNormRate2.Caption(), "@ 1.25");  // flat only for a casual

  s.Screen().StepToNextRecord();
  EXPECT_EQ(f.lblFullPartCas.Caption(), "Part Time");
  EXPECT_EQ(f.lblAbsentUnworked.Caption(), "Unworked Hrs");
  EXPECT_FALSE(f.lblCasHolRate.Visible());
  EXPECT_TRUE(f.lblHolLoadPayName.Visible());
  EXPECT_EQ(f.lblAward.Caption(), "Award  1 ie. 76 Hrs.");

  s.Screen().StepToNextRecord();
  EXPECT_EQ(f.lblFullPartCas.Caption(), "Casual");
  EXPECT_EQ(f.lblAbsentUnworked.Caption(), "Unworked Hrs");
  EXPECT_FALSE(f.lblHolLoadPay.Visible());
  EXPECT_FALSE(f.lblHolLoadPayName.Visible());
  EXPECT_TRUE(f.lblCasHolRate.Visible());
  EXPECT_EQ(f.lblCasHolRate.Caption(), "Hol Load Rate $ 2.50  (Fixed).");
  EXPECT_EQ(f.lblCasHolRate.ForeColor(), dv32fm14::kRed);
  EXPECT_EQ(f.lblNormRate2.Caption(), "@ 1.25 (Flat)");
  EXPECT_EQ(f.lblNormRate2.ForeColor(), dv32fm14::kRed);
  EXPECT_EQ(f.lblNormRate3.ForeColor(), dv32fm14::kBlack);
  EXPECT_EQ(f.lblAward.Caption(), "Award  1 ie. 164.6667 Hrs.");

  // A full-time employee after the casual reads "Absent Hrs" again.
  s.Screen().StepToPreviousRecord();
  s.Screen().StepToPreviousRecord();
  EXPECT_EQ(f.lblAbsentUnworked.Caption(), "Absent Hrs");
  EXPECT_FALSE(f.lblCasHolRate.Visible());
  EXPECT_TRUE(s.Sys().MessageBoxes().empty());
}

TEST_F(PayScreenRules, AnUnknownEmploymentTypeOrStatusKeepsWhatTheLabelsShowed) {
  Employee(2, [](common::EmployeeRecord& e) {
    e.employmentType = "X";
    e.status = "Q";
  });
  Employee(1, [](common::EmployeeRecord& e) { e.status = "d"; });
  ScreenRun s(Inst(), "");
  dv32fm14& f = s.Screen();
  EXPECT_EQ(f.lblStatus.Caption(), "De-Activated");
  EXPECT_EQ(f.lblStatus.ForeColor(), dv32fm14::kMagenta);
  f.StepToNextRecord();
  EXPECT_EQ(f.lblFullPartCas.Caption(), "Full Time");
  EXPECT_EQ(f.lblStatus.Caption(), "De-Activated");
}

TEST_F(PayScreenRules, ATerminatedEmployeeCanOnlyBeLookedAt) {
  Employee(2, [](common::EmployeeRecord& e) { e.status = "T"; });
  ScreenRun s(Inst(), "");
  dv32fm14& f = s.Screen();
  EXPECT_EQ(f.lblStatus.Caption(), "Active");
  EXPECT_EQ(f.lblStatus.ForeColor(), dv32fm14::kBlack);
  f.StepToNextRecord();
  EXPECT_EQ(f.lblStatus.Caption(), "Terminated");
  EXPECT_EQ(f.lblStatus.ForeColor(), dv32fm14::kRed);
  EXPECT_FALSE(f.cmdRecordChanges->Visible());
  for (int i = 0; i <= 19; ++i) EXPECT_FALSE(f.FieldBoxes[i].Enabled()) << i;
  f.StepToNextRecord();
  EXPECT_TRUE(f.cmdRecordChanges->Visible());
  for (int i = 0; i <= 19; ++i) EXPECT_TRUE(f.FieldBoxes[i].Enabled()) << i;
}

TEST_F(PayScreenRules, ATypedTaxStandsInRedWhileTheGrossIsAsStored) {
  Pay(1, [](common::PayRecord& p) {
    p.grossPay = M(645.5);
    p.netPay = M(501.7);
    p.enteredTax = M(100);
  });
  ScreenRun s(Inst(), "");
  dv32fm14& f = s.Screen();
  EXPECT_EQ(f.FieldBoxes[2].Text(), "100.00");
  EXPECT_EQ(f.FieldBoxes[2].ForeColor(), dv32fm14::kRed);
  EXPECT_EQ(f.lblCalculatedTax.Caption(), "Tax Calculated = $143.80");
  EXPECT_EQ(f.lblDeductions.Caption(), "$100.00");
  EXPECT_EQ(f.lblNetPay.Caption(), "$545.50");

  // New hours change the gross: the calculated tax takes over, in black.
  f.FieldBoxes[3].Text = "40";
  s.Sys().Type("{ENTER}");  // the hours warning of the 40-hour display
  f.RecordAndShow();
  EXPECT_EQ(f.FieldBoxes[2].Text(), "153.10");
  EXPECT_EQ(f.FieldBoxes[2].ForeColor(), dv32fm14::kBlack);
}

TEST_F(PayScreenRules, TheRdoOptionShowsYesOnlyWhenAnRdoPayWasCalculated) {
  Employee(1, [](common::EmployeeRecord& e) { e.payRdos = "Y"; });
  Pay(1, [](common::PayRecord& p) {
    p.payRdo = "Y";
    p.normalHoursAt[0] = M(0);
    p.overtimeHoursAt[0] = M(0);
  });
  // No hours: nothing accrues, so nothing is paid; the warning (at least 30.40) is answered.
  ScreenRun s(Inst(), "{ENTER}");
  dv32fm14& f = s.Screen();
  EXPECT_TRUE(f.fraPayRDO.Visible());
  EXPECT_TRUE(f.lblRDOPayName.Visible());
  EXPECT_TRUE(f.optRDONo.Value());
  EXPECT_EQ(s.Run().pay.payRdo, "N");
  EXPECT_EQ(s.Run().pay.rdoPay, M(0));

  // 38 hours with Yes: the week's credit is paid and Yes stays.
  f.FieldBoxes[3].Text = "38";
  f.optRDOYes.Value = true;
  f.RecordAndShow();
  EXPECT_TRUE(f.optRDOYes.Value());
  EXPECT_EQ(s.Run().pay.payRdo, "Y");
  EXPECT_EQ(f.lblRDOPay.Caption(), "$29.45");  // 1.9 hours accrued x 15.50
  EXPECT_EQ(StoredPay(1).payRdo, "Y");

  // An employee not on rostered days off: the frame and the RDO pay are hidden.
  f.StepToNextRecord();
  EXPECT_FALSE(f.fraPayRDO.Visible());
  EXPECT_FALSE(f.lblRDOPay.Visible());
  EXPECT_TRUE(f.optRDONo.Value());
}

TEST_F(PayScreenRules, ALeavingEmployeeOnRdosCannotChooseNoAndTheTaxIsLocked) {
  Employee(1, [](common::EmployeeRecord& e) { e.payRdos = "Y"; });
  Employee(2, [](common::EmployeeRecord& e) { e.payRdos = "Y"; });
  TermPay(1, [](common::TermPayRecord& t) { t.eligibleTermPay = M(100); });
  ScreenRun s(Inst(), "");
  dv32fm14& f = s.Screen();
  EXPECT_FALSE(f.optRDONo.Enabled());
  EXPECT_TRUE(f.optRDOYes.Value());
  // The termination pay was taken into this pay: the tax box is locked.
  EXPECT_EQ(ReadRecord<common::TermPayRecord>(Inst(), common::kTermPayFile, 1).processedFlag, 1);
  EXPECT_FALSE(f.FieldBoxes[2].Enabled());
  EXPECT_TRUE(f.FieldBoxes[3].Enabled());

  f.StepToNextRecord();
  EXPECT_TRUE(f.optRDONo.Enabled());
  EXPECT_TRUE(f.FieldBoxes[2].Enabled());
  // Back to employee 1: still locked, processed once.
  f.StepToPreviousRecord();
  EXPECT_FALSE(f.optRDONo.Enabled());
  EXPECT_FALSE(f.FieldBoxes[2].Enabled());
}

TEST_F(PayScreenRules, TheEmployerSuperNoteAndHecs) {
  Award([](common::AwardRecord& a) { a.superDollars = M(5); });
  Employee(1, [](common::EmployeeRecord& e) { e.hecs = "Y"; });
  common::TaxScaleRecord hecs = common::TaxScaleRecord::Initial(8);
  hecs.brackets[0] = common::TaxBracket{M(2000), M(0.02), M(0)};
  WriteRecord(Inst(), common::kTaxScaleFile, 8, hecs);
  Employee(3, [](common::EmployeeRecord& e) { e.companySuper = "N"; });
  ScreenRun s(Inst(), "");
  dv32fm14& f = s.Screen();
  // (645.50 - 10 - 46.50 + 10 superable) x 9 % + 5.
  EXPECT_EQ(f.lblEmployerSuper.Caption(), "If months earnings $450.00 Co Super to SUPERFUND this pay is $58.91");
  // HECS of (645 + 0.99) x 0.02, inside the tax.
  EXPECT_EQ(f.lblHECS.Caption(), "HECS = $12.90");
  EXPECT_EQ(f.lblCalculatedTax.Caption(), "Tax Calculated = $156.70");

  // Fortnightly: twice the weekly super dollars, at every display (the award is read again).
  f.StepToNextRecord();
  EXPECT_EQ(f.lblEmployerSuper.Caption(), "If months earnings $450.00 Co Super to SUPERFUND this pay is $146.80");
  EXPECT_EQ(f.lblHECS.Caption(), " ");
  f.RecordAndShow();
  EXPECT_EQ(f.lblEmployerSuper.Caption(), "If months earnings $450.00 Co Super to SUPERFUND this pay is $146.80");
  // No company super: a blank.
  f.StepToNextRecord();
  EXPECT_EQ(f.lblEmployerSuper.Caption(), " ");
  // An unused allowance entry keeps the name label it had.
  EXPECT_EQ(f.lblAllow1Label.Caption(), "TOOLS               ");
  EXPECT_EQ(f.lblAllow1.Caption(), "$0.00");
}

// ---- storing ----

TEST_F(PayScreenRules, SelectStoresBeforeTheListOpensAndThePickDoesNot) {
  ScreenRun s(Inst(), "");
  dv32fm14& f = s.Screen();
  f.FieldBoxes[3].Text = "39";
  f.cmdSelect->Press();
  EXPECT_EQ(StoredPay(1).normalHoursAt[0], M(39));
  EXPECT_TRUE(f.lstList->Visible());
  EXPECT_EQ(f.lstList->ListCount(), 3);
  EXPECT_EQ(f.lstList->List(1), "02.  M. B. SMITH     ");
  // A typed change then a pick: not stored.
  f.FieldBoxes[13].Text = "4";
  f.lstList->ListIndex = 2;
  f.PickListedEmployee();
  EXPECT_EQ(s.Run().currentEmployee, 3);
  EXPECT_EQ(StoredPay(1).sickHours, M(0));
  EXPECT_FALSE(f.lstList->Visible());
}

TEST_F(PayScreenRules, PreviousOnTheFirstEmployeeStoresThenSaysSo) {
  ScreenRun s(Inst(), "{ENTER}");
  dv32fm14& f = s.Screen();
  f.FieldBoxes[3].Text = "36";
  f.FieldBoxes[13].Text = "2";
  f.StepToPreviousRecord();
  EXPECT_EQ(s.MessageTitles(), (std::vector<std::string>{"Calculate Normal Pay|This is the first employee."}));
  EXPECT_EQ(StoredPay(1).sickHours, M(2));
  // Shown again from the file, recalculated with the stored sick hours.
  EXPECT_EQ(f.FieldBoxes[13].Text(), "2.00");
  EXPECT_EQ(f.lblSickPay.Caption(), "$31.00");
}

TEST_F(PayScreenRules, ViewModeStoresNothingAndExitLeavesIt) {
  const std::string before = FileBytes(Inst().DataDir() / "paypdata");
  ScreenRun s(Inst(), "", -1);
  dv32fm14& f = s.Screen();
  EXPECT_FALSE(f.cmdRecordChanges->Visible());
  EXPECT_FALSE(f.optRDOYes.Enabled());
  EXPECT_FALSE(f.optRDONo.Enabled());
  for (int i = 0; i <= 19; ++i) EXPECT_FALSE(f.FieldBoxes[i].Enabled()) << i;
  EXPECT_EQ(f.lblCalculatedTax.Caption(), " ");
  EXPECT_EQ(f.Caption(), "Riverside Joinery : Employee  1  Weekly Pay Slip @ 15/03/1996");
  // The stored allowance is shown as stored, nothing asked.
  EXPECT_EQ(f.lblAllow1.Caption(), "$10.00");
  f.cmdSelect->Press();
  f.PickListedEmployee();  // no line: employee 1
  f.StepToNextRecord();
  // Every display keeps the view mode's state, though the employee is active.
  EXPECT_FALSE(f.cmdRecordChanges->Visible());
  for (int i = 0; i <= 19; ++i) EXPECT_FALSE(f.FieldBoxes[i].Enabled()) << i;
  f.StepToNextRecord();
  EXPECT_EQ(f.lblCasHolRate.Caption(), "Hol Load Rate $ 2.50");  // a casual keeps the rate
  f.StepToPreviousRecord();
  EXPECT_EQ(f.lblCasHolRate.Caption(), " ");
  EXPECT_TRUE(s.Keys("{ALT-e}"));
  EXPECT_EQ(s.ChainedTo(), "dorvi32.exe");
  EXPECT_EQ(s.Run().viewOnly, 0);
  EXPECT_EQ(FileBytes(Inst().DataDir() / "paypdata"), before);
  EXPECT_TRUE(s.Sys().MessageBoxes().empty());
}

TEST_F(PayScreenRules, TheControlBoxStoresNothing) {
  const std::string before = FileBytes(Inst().DataDir() / "paypdata");
  ScreenRun s(Inst(), "");
  s.Screen().FieldBoxes[3].Text = "12";
  EXPECT_THROW(s.Screen().Unload(), dos::ChainRequest);
  EXPECT_EQ(FileBytes(Inst().DataDir() / "paypdata"), before);
}

TEST_F(PayScreenRules, DataNotInitialisedHandsBackWithoutWriting) {
  fs::resize_file(Inst().DataDir() / "eefile", 0);
  const std::string before = FileBytes(Inst().DataDir() / "termpay");
  term::HeadlessSystem sys({Inst().Dir(), {1996, 3, 15}, "{ENTER}"});
  payrun::PayRun run(sys.System());
  run.dataPath = "C:\\PAY\\";
  run.payrollDate = kPayrollDate;
  EXPECT_THROW(payrun::ShowPayScreen(run), dos::ChainRequest);
  ASSERT_EQ(sys.MessageBoxes().size(), 1u);
  EXPECT_EQ(sys.MessageBoxes()[0].title, "Initialization Check");
  EXPECT_EQ(sys.MessageBoxes()[0].text, "Data file not Initialized.");
  EXPECT_EQ(FileBytes(Inst().DataDir() / "termpay"), before);
}

TEST_F(PayScreenRules, HoursTooLargeForThePaySayOverflowAndTheScreenCarriesOn) {
  ScreenRun s(Inst(), "{ENTER}");
  dv32fm14& f = s.Screen();
  // 999999999 hours: the net pay's notes no longer fit a count.
  f.FieldBoxes[3].Text = "999999999";
  f.RecordAndShow();
  EXPECT_EQ(s.MessageTitles(), (std::vector<std::string>{"Calculate Normal Pay|Overflow"}));
  // The inputs stay as typed; no part-calculated pay is left to store.
  EXPECT_EQ(f.FieldBoxes[3].Text(), "999999999.00");
  EXPECT_EQ(StoredPay(1).normalHoursAt[0], M(999999999));
  EXPECT_EQ(s.Run().pay.grossPay, M(0));
  EXPECT_EQ(s.Run().pay.netPay, M(0));
  EXPECT_EQ(f.lblGrossPay.Caption(), "$0.00");
  // Put right and recorded: the pay is calculated again.
  f.FieldBoxes[3].Text = "38";
  f.RecordAndShow();
  EXPECT_EQ(f.lblGrossPay.Caption(), "$645.50");
  EXPECT_EQ(StoredPay(1).normalHoursAt[0], M(38));
}

TEST_F(PayScreenRules, ANumberNoAmountCanHoldKeepsWhatTheFieldHeld) {
  Pay(1, [](common::PayRecord& p) { p.unionDues = M(4.5); });
  ScreenRun s(Inst(), "{ENTER}");
  dv32fm14& f = s.Screen();
  f.FieldBoxes[19].Text = "99999999999999999999";
  f.SavePayRecord();
  EXPECT_EQ(s.MessageTitles(), (std::vector<std::string>{"Calculate Normal Pay|Overflow"}));
  EXPECT_EQ(StoredPay(1).unionDues, M(4.5));
}

TEST_F(PayScreenRules, ADisplayCutShortByAnOverflowShowsAndStoresTheEmployeesOwnInputs) {
  // Employee 2's termination amounts are too large to add up (a damaged termpay).
  Employee(2, [](common::EmployeeRecord& e) { e.payRdos = "Y"; });
  TermPay(2, [](common::TermPayRecord& t) {
    t.eligibleTermPay = M(5e14);
    t.lslPayPost93 = M(5e14);
  });
  ScreenRun s(Inst(), "{ENTER}");
  dv32fm14& f = s.Screen();
  f.StepToNextRecord();
  EXPECT_EQ(s.MessageTitles(), (std::vector<std::string>{"Calculate Normal Pay|Overflow"}));
  // Employee 2's own hours and rate, not employee 1's left on the form.
  EXPECT_EQ(f.FieldBoxes[3].Text(), "76.00");
  EXPECT_EQ(f.FieldBoxes[8].Text(), "0.00");
  EXPECT_EQ(f.lblBaseRate.Caption(), "Base Rate $ 20.00");
  EXPECT_EQ(f.lblGrossPay.Caption(), "$0.00");
  EXPECT_EQ(f.lblNormPay.Caption(), "$0.00");
  // The figures that cannot be added up show blank, not the last employee's.
  EXPECT_EQ(f.lblTermPay.Caption(), " ");
  EXPECT_EQ(f.lblEmployerSuper.Caption(), " ");
  f.StepToNextRecord();
  EXPECT_EQ(StoredPay(2).normalHoursAt[0], M(76));
  EXPECT_EQ(StoredPay(2).overtimeHoursAt[0], M(0));
  EXPECT_EQ(StoredPay(1).normalHoursAt[0], M(38));
}

TEST_F(PayScreenRules, AnOverflowInTheHoursCheckOfExitStillStoresAndHandsBack) {
  // A damaged award: twice its weekly hours cannot be held.
  Award([](common::AwardRecord& a) { a.normalHours = M(5e14); });
  Employee(1, [](common::EmployeeRecord& e) {
    e.payFrequency = "F";
    e.payRdos = "Y";
  });
  ScreenRun s(Inst(), "{ENTER}");
  dv32fm14& f = s.Screen();
  f.FieldBoxes[3].Text = "40";
  EXPECT_TRUE(s.Keys("{ALT-e}{ENTER}"));
  EXPECT_EQ(s.ChainedTo(), "dorvi32.exe");
  EXPECT_EQ(s.MessageTitles(),
            (std::vector<std::string>{"Calculate Normal Pay|Overflow", "Calculate Normal Pay|Overflow"}));
  EXPECT_EQ(StoredPay(1).normalHoursAt[0], M(40));
}

// ---- help ----

TEST_F(PayScreenRules, EveryFieldAndTheRdoOptionsHaveTheirTopicInTheHelpFile) {
  const std::vector<help::Topic> topics =
      help::Help::Parse(FileBytes(fs::path(DORVI_SOURCE_DIR) / "help" / "dorvi32.HLP"));
  auto has = [&](const std::string& name) {
    for (const help::Topic& t : topics)
      if (t.name == name) return true;
    return false;
  };
  Employee(1, [](common::EmployeeRecord& e) { e.payRdos = "Y"; });  // the RDO options shown
  ScreenRun s(Inst(), "");
  dv32fm14& f = s.Screen();
  for (int i = 0; i <= 19; ++i) {
    // Shift+F1 on each field opens its topic; Esc closes the help window.
    f.FieldBoxes[i].SetFocus();
    s.Keys("{S-F1}{ESC}");
  }
  f.optRDOYes.SetFocus();
  s.Keys("{S-F1}{ESC}{F1}{C-S-F1}");  // F1 alone and Ctrl+Shift+F1 open nothing
  std::vector<std::string> shown;
  for (const term::LogEntry& call : s.Sys().HelpCalls()) {
    if (call.answer == "HelpShowTopic") shown.push_back(call.text);
  }
  const std::vector<std::string> expected{
      "EE Super Cont", "Other Deduct",   "Tax Payable",    "Normal Hrs",          "Normal Hrs @",
      "Normal Hrs @",  "Normal Hrs @",   "Normal Hrs @",   "O/T @",               "O/T @",
      "O/T @",         "O/T @",          "O/T @",          "Off Sick Hrs",        "Absent/Unworked Hrs",
      "Public Hol Hrs", "Ann Leave Hrs", "AL Pub Hol Hrs", "Pre-Calc Pay",        "Union Dues",
      "Pay RDO's"};
  EXPECT_EQ(shown, expected);
  for (const std::string& topic : expected) EXPECT_TRUE(has(topic)) << topic;
}

}  // namespace
}  // namespace paysc
