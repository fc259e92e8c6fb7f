// The termination-pay screen dv32fm15 over the fixture's data directory: the annual leave
// after 17/8/1993 by the award's factor and the bonuses at Record, what each store writes, the
// bona fide redundancy's tax-free amount, the processed display and Zero.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "payrun/term_pay_screen.h"
#include "tests/payrun_lsl_term/lsl_term_fixture.h"

namespace lslterm {
namespace {

using payrun::dv32fm15;
using TermRun = ScreenRun<dv32fm15>;

// The design caption of the leave after 17/8/1993, which an award with the typed factor shows.
constexpr const char* kDesignCaption = "AL Term Pay accrued after 17/8/93                        ($)";

class TermPayScreen : public LslTermData {};

TEST_F(TermPayScreen, RecordWorksOutTheLeaveAfter1993ByTheAwardsFactor) {
  struct Case {
    const char* name;
    Currency factor;
    Currency leaveCredit, paySinceUpdate;
    const char* field1;
    const char* field2;  // nullptr: left as shown
    bool bonus;
    // Stored right after Record, and after Next.
    double post93AtRecord, post93AfterMove, bonusPre, bonusPost;
    const char* field2Shown;
    const char* post93Caption;
    const char* bonusPreShown;
    const char* bonusPostShown;
    const char* gross;
  };
  const Case cases[] = {
      {"factor 0: the hourly rate times the leave credit", M(0), M(119.8462), M(0), "1000", nullptr, true,
       2396.924, 2396.92, 175, 419.46, "2396.92", "AL Term Pay after 17/8/93 (ACCUMED)", "Bonus $175.00",
       "Bonus $419.46", "$3991.38"},
      {"another factor: the factor times the pay since the update", M(0.0833), M(0), M(20000), "0", nullptr, false,
       1666, 1666, 0, 0, "1666.00", "AL Term Pay after 17/8/93 (FACTOR)", " ", " ", "$1666.00"},
      // The bonus comes from the rounded 1234.57: CUR(216.04975) = 216.0498, to cents 216.05.
      {"the typed factor: the amount as typed", common::ManualTermFactor, M(50), M(20000), "0", "1234.565", true,
       1234.565, 1234.57, 0, 216.05, "1234.57", kDesignCaption, "Bonus $0.00", "Bonus $216.05",
       "$1450.62"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Write(common::kTermPayFile, 1, TermPayRecord::Initial(1));
    ChangeAward([&](common::AwardRecord& a) { a.termFactor = c.factor; });
    ChangeAccum([&](common::AccumRecord& a) {
      a.annualLeaveCredit = c.leaveCredit;
      a.normalPaySinceUpdate = c.paySinceUpdate;
    });
    TermRun s(Inst());
    dv32fm15& f = s.S();
    EXPECT_EQ(f.Caption(), "C:\\PAY\\TERMPAY : Employee  1  Termination Pay Data @ 15/03/1996");
    if (c.bonus) f.optALBonusYes.Value = true;
    f.FieldBoxes[1].Text = c.field1;
    if (c.field2) f.FieldBoxes[2].Text = c.field2;
    f.RecordAndShow();

    const TermPayRecord t = StoredTermPay();
    EXPECT_EQ(t.alPayPost93, M(c.post93AtRecord));
    EXPECT_EQ(t.alBonusPre93, M(c.bonusPre));
    EXPECT_EQ(t.alBonusPost93, M(c.bonusPost));
    EXPECT_EQ(t.payAlBonus, c.bonus ? "Y" : "N");
    EXPECT_EQ(f.FieldBoxes[2].Text(), c.field2Shown);
    EXPECT_EQ(f.lblPost93ALTermPay.Caption(), c.post93Caption);
    EXPECT_EQ(f.lblALbefore93Bonus.Caption(), c.bonusPreShown);
    EXPECT_EQ(f.lblALafter93Bonus.Caption(), c.bonusPostShown);
    EXPECT_EQ(f.lblGrossTermPay.Caption(), c.gross);
    EXPECT_EQ(f.lblTermPayTax.Caption(), " ");
    EXPECT_EQ(f.lblNetTermPay.Caption(), " ");
    EXPECT_EQ(f.lblTermPayTaxName.Caption(), " ");
    EXPECT_EQ(f.lblNetTermPayName.Caption(), " ");

    // Leaving stores what the display normalised.
    f.StepToNextRecord();
    EXPECT_EQ(StoredTermPay().alPayPost93, M(c.post93AfterMove));
  }
}

TEST_F(TermPayScreen, TheTypedAmountIsStoredAtRecordAndRoundedAtExit) {
  TermRun s(Inst());
  dv32fm15& f = s.S();
  f.optALBonusYes.Value = true;
  f.FieldBoxes[2].Text = "1234.565";
  f.RecordAndShow();
  EXPECT_EQ(StoredTermPay().alPayPost93, M(1234.565));
  EXPECT_EQ(StoredTermPay().alBonusPost93, M(216.05));
  EXPECT_EQ(f.FieldBoxes[2].Text(), "1234.57");
  EXPECT_TRUE(s.Keys("{ALT-e}"));
  EXPECT_EQ(s.ChainedTo(), "dorvi32.exe");
  EXPECT_EQ(StoredTermPay().alPayPost93, M(1234.57));
}

TEST_F(TermPayScreen, TheTypedFactorShowsTheLabelsOwnCaptionAfterAnotherAward) {
  // Employee 2 on award 2 (factor 0), between two showings of employee 1 (the typed factor).
  common::EmployeeRecord two = FixtureEmployee();
  two.key = "02";
  two.awardNumber = 2;
  Write(common::kEmployeeFile, 2, two);
  TermRun s(Inst());
  dv32fm15& f = s.S();
  EXPECT_EQ(f.lblPost93ALTermPay.Caption(), kDesignCaption);
  f.StepToNextRecord();
  EXPECT_EQ(f.lblPost93ALTermPay.Caption(), "AL Term Pay after 17/8/93 (ACCUMED)");
  f.StepToPreviousRecord();
  EXPECT_EQ(f.lblPost93ALTermPay.Caption(), kDesignCaption);
  EXPECT_EQ(f.lblPost93ALTermPay.ForeColor(), dv32fm15::kBlack);
}

TEST_F(TermPayScreen, EverySaveWritesAndTheDisplayNormalisesTheRecord) {
  ChangeTermPay([](TermPayRecord& t) {
    t.bonaFideRedundancy = "N";
    t.taxFreeRedundancy = M(500);  // not kept without a bona fide redundancy
    t.alPayPre93 = M(100.295);
    t.lslPayPre78 = M(2400.265);
    t.eligibleTermPay = M(10.005);
    t.termPayTax = M(3845.975);
  });
  TermRun s(Inst());
  dv32fm15& f = s.S();
  EXPECT_EQ(f.FieldBoxes[1].Text(), "100.29");
  EXPECT_EQ(f.Label1.Caption(), "$2400.26");
  EXPECT_EQ(f.FieldBoxes[4].Text(), "10.01");
  EXPECT_EQ(f.FieldBoxes[3].Text(), "31.40");
  // Merely browsing writes the normalised record.
  f.StepToNextRecord();
  const TermPayRecord t = StoredTermPay();
  EXPECT_EQ(t.taxFreeRedundancy, M(0));
  EXPECT_EQ(t.alPayPre93, M(100.29));
  EXPECT_EQ(t.lslPayPre78, M(2400.26));
  EXPECT_EQ(t.eligibleTermPay, M(10.01));
  EXPECT_EQ(t.termPayTax, M(3845.98));
  // A cleared tax rate is stored as 0; entries that are no number or not above 0 store 0.
  f.StepToPreviousRecord();
  f.FieldBoxes[3].Text = "";
  f.FieldBoxes[4].Text = "-5";
  f.FieldBoxes[5].Text = "abc";
  f.RecordAndShow();
  EXPECT_EQ(StoredTermPay().termTaxRate, M(0));
  EXPECT_EQ(StoredTermPay().eligibleTermPay, M(0));
  EXPECT_EQ(StoredTermPay().eligibleTermPayTax, M(0));
  EXPECT_EQ(f.FieldBoxes[3].Text(), "0.00");
}

TEST_F(TermPayScreen, TheTaxFreeAmountIsKeptOnlyForABonaFideRedundancy) {
  TermRun s(Inst());
  dv32fm15& f = s.S();
  EXPECT_FALSE(f.FieldBoxes[0].Visible());
  EXPECT_FALSE(f.lblTaxFree.Visible());
  f.optTermTypeYes.Value = true;
  f.RecordAndShow();
  EXPECT_TRUE(f.FieldBoxes[0].Visible());
  EXPECT_TRUE(f.lblTaxFree.Visible());
  f.FieldBoxes[0].Text = "5000";
  f.RecordAndShow();
  EXPECT_EQ(StoredTermPay().bonaFideRedundancy, "Y");
  EXPECT_EQ(StoredTermPay().taxFreeRedundancy, M(5000));
  EXPECT_EQ(f.FieldBoxes[0].Text(), "5000.00");
  // The gross leaves the tax-free amount out.
  EXPECT_EQ(f.lblGrossTermPay.Caption(), "$0.00");

  // No and Record: 0 stored at once, the entry hidden (though it still holds its text).
  f.optTermTypeNo.Value = true;
  f.RecordAndShow();
  EXPECT_FALSE(f.FieldBoxes[0].Visible());
  EXPECT_FALSE(f.lblTaxFree.Visible());
  const std::string bytes = TermPayBytes();
  EXPECT_EQ(bytes.substr(2, 1), "N");
  EXPECT_EQ(bytes.substr(92, 8), std::string(8, '\0'));

  // Whatever the hidden entry holds, No reads it back as 0, so no store can keep it.
  f.optTermTypeYes.Value = true;
  f.FieldBoxes[0].Text = "7000";
  f.optTermTypeNo.Value = true;
  f.TermPayFormToRecord();
  EXPECT_EQ(s.Run().termPay.taxFreeRedundancy, M(0));
  f.optTermTypeYes.Value = true;
  f.TermPayFormToRecord();
  EXPECT_EQ(s.Run().termPay.taxFreeRedundancy, M(7000));
}

TEST_F(TermPayScreen, AProcessedTerminationShowsItsTaxAndNetInRed) {
  ChangeTermPay([](TermPayRecord& t) {
    t.alPayPre93 = M(1000);
    t.alBonusPre93 = M(175);
    t.alPayPost93 = M(1500);
    t.alBonusPost93 = M(262.5);
    t.lslPayPre78 = M(2400);
    t.lslPay78To93 = M(5200);
    t.lslPayPost93 = M(2400);
    t.termPayTax = M(3794.45);
    t.payAlBonus = "Y";
    t.processedFlag = 1;
  });
  TermRun s(Inst());
  dv32fm15& f = s.S();
  EXPECT_EQ(f.lblGrossTermPay.Caption(), "$12937.50");
  EXPECT_EQ(f.lblTermPayTax.Caption(), "$3794.45");
  EXPECT_EQ(f.lblNetTermPay.Caption(), "$9143.05");
  EXPECT_EQ(f.lblTermPayTaxName.Caption(), "TAX PAYABLE");
  EXPECT_EQ(f.lblNetTermPayName.Caption(), "NET TERMINATION PAY");
  for (forms::Label* red : {&f.lblGrossTermPay, &f.lblTermPayTax, &f.lblNetTermPay}) {
    EXPECT_EQ(red->ForeColor(), dv32fm15::kRed) << red->Name();
  }
  // The typed factor turns the post-1993 label black again.
  EXPECT_EQ(f.lblPost93ALTermPay.ForeColor(), dv32fm15::kBlack);
  EXPECT_EQ(f.Label2.Caption(), "$5200.00");
  EXPECT_EQ(f.lblALafter93Bonus.Caption(), "Bonus $262.50");

  // An open record goes back to black; with another factor a processed one keeps the red.
  ChangeAward([](common::AwardRecord& a) { a.termFactor = M(0.0833); });
  f.StepToNextRecord();
  EXPECT_EQ(f.lblGrossTermPay.ForeColor(), dv32fm15::kBlack);
  EXPECT_EQ(f.lblPost93ALTermPay.ForeColor(), dv32fm15::kBlack);
  EXPECT_EQ(f.lblTermPayTax.Caption(), " ");
  f.StepToPreviousRecord();
  EXPECT_EQ(f.lblPost93ALTermPay.ForeColor(), dv32fm15::kRed);
  EXPECT_EQ(f.lblPost93ALTermPay.Caption(), "AL Term Pay after 17/8/93 (FACTOR)");
}

TEST_F(TermPayScreen, ZeroPutsBackTheInitialRecord) {
  TermPayRecord stored = TermPayRecord::Initial(1);
  stored.bonaFideRedundancy = "Y";
  stored.payAlBonus = "Y";
  stored.alPayPre93 = M(1000);
  stored.alBonusPre93 = M(175);
  stored.alPayPost93 = M(1500);
  stored.alBonusPost93 = M(262.5);
  PutApportionedExample(stored);
  stored.termTaxRate = M(20);
  stored.eligibleTermPay = M(300);
  stored.eligibleTermPayTax = M(30);
  stored.termPayTax = M(3794.45);
  stored.taxFreeRedundancy = M(5000);
  stored.processedFlag = 1;
  Write(common::kTermPayFile, 1, stored);

  TermRun s(Inst());
  dv32fm15& f = s.S();
  EXPECT_FALSE(f.cmdRecordChanges->Visible());
  f.ZeroTermPay();
  EXPECT_EQ(TermPayBytes(), TermPayRecord::Initial(1).Encode());
  const std::string bytes = TermPayBytes();
  EXPECT_EQ(bytes.substr(2, 2), "NN");
  EXPECT_EQ(StoredTermPay().termTaxRate, M(31.4));
  EXPECT_EQ(bytes.substr(100, 2), std::string(2, '\0'));
  EXPECT_EQ(bytes.substr(102, 32), std::string(32, '\0'));
  EXPECT_TRUE(f.optTermTypeNo.Value());
  EXPECT_TRUE(f.optALBonusNo.Value());
  EXPECT_TRUE(f.cmdRecordChanges->Visible());
  EXPECT_TRUE(f.FieldBoxes[1].Enabled());
  EXPECT_EQ(f.FieldBoxes[3].Text(), "31.40");

  // A record whose key and end were damaged keeps them.
  dos::RecordFile termpay(DataDir() / "termpay", TermPayRecord::kLength);
  std::string damaged = stored.Encode();
  damaged.replace(0, 2, "xy");
  damaged.replace(134, 2, "zz");
  termpay.Write(1, damaged);
  TermRun again(Inst());
  again.S().ZeroTermPay();
  std::string expected = TermPayRecord::Initial(1).Encode();
  expected.replace(0, 2, "xy");
  expected.replace(134, 2, "zz");
  EXPECT_EQ(TermPayBytes(), expected);
}

TEST_F(TermPayScreen, FiguresTooLargeToCalculateSayOverflowAndKeepTheTypedRecord) {
  ChangeAward([](common::AwardRecord& a) { a.termFactor = M(0); });
  ChangeEmployee([](common::EmployeeRecord& e) { e.hourlyRate = M(900000000); });
  ChangeAccum([](common::AccumRecord& a) { a.annualLeaveCredit = M(9000000); });
  TermRun s(Inst(), "{ENTER}");
  dv32fm15& f = s.S();
  f.FieldBoxes[1].Text = "900000000000000";
  f.FieldBoxes[4].Text = "900000000000000";
  f.RecordAndShow();
  EXPECT_EQ(s.Messages(), (std::vector<std::string>{"Calculate Termination Pay|Overflow"}));
  EXPECT_EQ(StoredTermPay().alPayPre93, M(900000000000000.0));
  EXPECT_EQ(StoredTermPay().alPayPost93, M(0));
  // The gross cannot be added up: it is left blank, the screen carries on.
  EXPECT_EQ(f.lblGrossTermPay.Caption(), " ");
  EXPECT_TRUE(s.Keys("{ALT-e}"));
}

TEST_F(TermPayScreen, AnAmountTooLargeForItsFieldSaysOverflowOnceAndKeepsTheAmount) {
  ChangeTermPay([](TermPayRecord& t) { t.alPayPre93 = M(1500); });
  TermRun s(Inst(), "{ENTER}");
  dv32fm15& f = s.S();
  f.FieldBoxes[1].Text = "1E16";
  f.FieldBoxes[4].Text = "250";
  // Record stores twice; the number is refused once.
  f.RecordAndShow();
  EXPECT_EQ(s.Messages(), (std::vector<std::string>{"Calculate Termination Pay|Overflow"}));
  EXPECT_EQ(StoredTermPay().alPayPre93, M(1500));
  EXPECT_EQ(StoredTermPay().eligibleTermPay, M(250));
  EXPECT_EQ(f.FieldBoxes[1].Text(), "1500.00");
}

}  // namespace
}  // namespace lslterm
