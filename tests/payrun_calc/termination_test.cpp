// Termination payments taken into the pay: the once-only step (the last period's leave, its
// loading, the processed mark), the termination tax, and the termpay record written.

#include "pay_fixture.h"

namespace paytest {
namespace {

// Weekly, rate 20, 38 hours: normal pay 760, whose period tax is 178.30 (760.99 x 0.3 - 50).
class TerminationTest : public PayFixture {
 protected:
  void SetUp() override {
    PayFixture::SetUp();
    pay.normalHoursAt[0] = M(38);
  }
  common::TermPayRecord Stored() { return common::TermPayRecord::Decode(StoredTermPayBytes()); }
};

TEST_F(TerminationTest, LeaveAccruedFromTheAccumulatedHours) {
  award.termFactor = Currency();
  award.annualLeaveHours = M(152);
  award.leaveLoadingPercent = M(17.5);
  accum.hoursSinceUpdate = M(1000);
  termPay.payAlBonus = "Y";
  termPay.alPayPost93 = M(1);  // any amount opens the step; factor 0 replaces it

  CalcPay();

  // (1000 + 38) x 152 / (38 x 52) = 79.8462 hours, in the buffer only.
  EXPECT_EQ(accum.annualLeaveCredit, M(79.8462));
  EXPECT_EQ(termPay.alPayPost93, M(1596.92));    // 20 x 79.8462 = 1596.924
  EXPECT_EQ(termPay.alBonusPost93, M(279.46));   // 17.5 % of 1596.924
  EXPECT_EQ(termPay.processedFlag, 1);
  EXPECT_EQ(work.TerminationTotal, M(1876.38));
  EXPECT_EQ(work.TaxableGross, M(760));
  EXPECT_EQ(work.OrdinaryTax, M(178.30));
  // The lump sum 1596.92 over 52 pays: 790.71 a week is taxed 187.30; 9.00 more x 52.
  EXPECT_EQ(termPay.termPayTax, M(468));
  EXPECT_EQ(work.CalculatedTax, M(646.30));
  EXPECT_EQ(pay.enteredTax, M(646.30));
  EXPECT_EQ(pay.taxPayable, M(646.30));
  EXPECT_EQ(pay.grossPay, M(2636.38));
  EXPECT_EQ(pay.netPay, M(1990.08));
  EXPECT_EQ(Stored(), termPay);

  // A second calculation adds nothing again, and a typed tax does not stand.
  pay.enteredTax = M(100);
  CalcPay();
  EXPECT_EQ(accum.annualLeaveCredit, M(79.8462));
  EXPECT_EQ(termPay.alPayPost93, M(1596.92));
  EXPECT_EQ(termPay.alBonusPost93, M(279.46));
  EXPECT_EQ(termPay.termPayTax, M(468));
  EXPECT_EQ(pay.taxPayable, M(646.30));
  EXPECT_EQ(Stored(), termPay);
}

struct OnceOnlyCase {
  const char* what;
  double termFactor;
  double alPayPost93;
  const char* payAlBonus;
  double expectedPay;
  double expectedBonus;
};

TEST_F(TerminationTest, OnceOnlyStepByTermFactor) {
  const OnceOnlyCase cases[] = {
      // Typed by hand: kept, rounded to cents; the loading from the amount before rounding.
      {"manual", 99.9999, 1000.028, "Y", 1000.03, 175.00},
      {"manual", 99.9999, 1234.565, "y", 1234.57, 216.05},
      {"manual, no loading", 99.9999, 1234.565, "N", 1234.57, 0},
      // A factor on the period's pay without overtime: (760 + 10) x 0.0769 = 59.213 added.
      {"factor", 0.0769, 100, "N", 159.21, 0},
  };
  for (const OnceOnlyCase& c : cases) {
    award.termFactor = M(c.termFactor);
    award.leaveLoadingPercent = M(17.5);
    termPay = common::TermPayRecord::Initial(kEmployee);
    termPay.alPayPost93 = M(c.alPayPost93);
    termPay.payAlBonus = c.payAlBonus;
    pay.overtimeHoursAt[0] = M(2);
    SetAllowance(1, "MEALS", "$", 10);
    CalcPay();
    EXPECT_EQ(termPay.alPayPost93, M(c.expectedPay)) << c.what << " " << c.alPayPost93;
    EXPECT_EQ(termPay.alBonusPost93, M(c.expectedBonus)) << c.what << " " << c.alPayPost93;
    EXPECT_EQ(termPay.processedFlag, 1);
    EXPECT_EQ(Stored(), termPay);
  }
}

struct TermTaxCase {
  const char* what;
  const char* bonaFide;
  double alPayPre93;
  double alBonusPre93;
  double alPayPost93;
  double alBonusPost93;
  double lslPayPre78;
  double eligibleTermPayTax;
  double termPayTax;
  double payTax;
};

TEST_F(TerminationTest, TerminationTax) {
  const TermTaxCase cases[] = {
      // Bona fide redundancy: the loadings beyond 320 and the leave at the rate, not rounded.
      {"loadings 320", "Y", 1000, 200, 0, 120, 0, 0, 314, 492.30},
      {"loadings 320.01", "Y", 1000, 200, 0, 120.01, 0, 0, 314.0031, 492.30},
      {"5 % of the pre-1978 LSL", "Y", 1000, 200, 0, 120, 1000, 50, 379.70, 558.00},
      // Not bona fide: a lump sum of 300 or less at 0.354 with its whole loading.
      {"S = 300.00", "N", 0, 0, 300, 0, 0, 0, 106.20, 284.50},
      {"S = 300.01", "N", 0, 0, 300.01, 0, 0, 0, 78, 256.30},
      {"pre-1993 at the rate", "N", 100, 0, 300.01, 0, 0, 0, 109.40, 287.70},
      {"loading beyond 320", "N", 0, 0, 0, 400, 0, 0, 141.60, 319.90},
  };
  for (const TermTaxCase& c : cases) {
    termPay = common::TermPayRecord::Initial(kEmployee);
    termPay.processedFlag = 1;  // taken in already: the amounts stand as given
    termPay.bonaFideRedundancy = c.bonaFide;
    termPay.alPayPre93 = M(c.alPayPre93);
    termPay.alBonusPre93 = M(c.alBonusPre93);
    termPay.alPayPost93 = M(c.alPayPost93);
    termPay.alBonusPost93 = M(c.alBonusPost93);
    termPay.lslPayPre78 = M(c.lslPayPre78);
    termPay.eligibleTermPayTax = M(c.eligibleTermPayTax);
    termPay.taxFreeRedundancy = M(5000);
    CalcPay();
    EXPECT_EQ(termPay.termPayTax, M(c.termPayTax)) << c.what;
    EXPECT_EQ(pay.taxPayable, M(c.payTax)) << c.what;
    EXPECT_EQ(work.TaxableGross, M(760)) << c.what;
    EXPECT_EQ(pay.grossPay, M(760) + work.TerminationTotal) << c.what;
    EXPECT_EQ(Stored(), termPay) << c.what;
  }
}

// The HECS of the pay is that of the last period tax run: the marginal one.
TEST_F(TerminationTest, HecsComesFromTheMarginalRun) {
  WriteScale(8, {Bracket(1, 0, 0), Bracket(10000, 0.05, 0)});
  employee.hecs = "Y";
  termPay.processedFlag = 1;
  termPay.alPayPost93 = M(300.01);
  CalcPay();
  EXPECT_EQ(work.OrdinaryTax, M(216.35));      // 178.30 + 760.99 x 0.05 = 38.05
  EXPECT_EQ(pay.hecsAmount, M(38.30));         // 765.99 x 0.05 on the figure with the lump sum
  EXPECT_EQ(termPay.termPayTax, M(91));        // (179.80 + 38.30 - 216.35) x 52
  EXPECT_EQ(pay.taxPayable, M(307.35));
}

// The rostered-day-off test for a leaving employee looks at the post-17/08/93 amount before the
// once-only step fills it: the first calculation pays no credit, the second the whole credit.
TEST_F(TerminationTest, LeavingEmployeesCreditFollowsTheOnceOnlyStep) {
  employee.payRdos = "Y";
  pay.payRdo = "N";
  accum.rdoHours = M(5);
  accum.rdoCredit = M(5);
  award.annualLeaveHours = M(152);
  termPay.alPayPre93 = M(100);  // factor 0: the post-17/08/93 amount is accrued from the hours

  CalcPay();
  EXPECT_EQ(pay.rdoPay, Currency());
  EXPECT_EQ(pay.normalPay, M(722));               // CUR(20 x 38 x 0.95) = 721.99999
  EXPECT_EQ(accum.annualLeaveCredit, M(2.9231));  // 38 x 152 / (38 x 52)
  EXPECT_EQ(termPay.alPayPost93, M(58.46));       // 20 x 2.9231
  EXPECT_EQ(termPay.processedFlag, 1);

  CalcPay();
  EXPECT_EQ(pay.rdoPay, M(138));  // (CUR(38 x 0.05) + 5) x 20
  EXPECT_EQ(accum.annualLeaveCredit, M(2.9231));
  EXPECT_EQ(termPay.alPayPost93, M(58.46));
  EXPECT_EQ(Stored(), termPay);
}

// A record whose amounts were cleared no longer charges the tax it still holds.
TEST_F(TerminationTest, ClearedRecordChargesNoOldTax) {
  termPay.processedFlag = 1;
  termPay.termPayTax = M(55);
  CalcPay();
  EXPECT_EQ(work.TerminationTotal, Currency());
  EXPECT_EQ(pay.taxPayable, M(178.30));
  EXPECT_EQ(termPay.termPayTax, M(55));
  EXPECT_EQ(Stored(), termPay);
}

}  // namespace
}  // namespace paytest
