// The long-service-leave screen CalcLSL over the fixture's data directory: the apportionment
// of typed inputs into the stored record byte for byte, what is stored when, Zero, and the
// day counts that contradict one another.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "payrun/calc_lsl.h"
#include "tests/payrun_lsl_term/lsl_term_fixture.h"

namespace lslterm {
namespace {

using payrun::CalcLSL;
using LslRun = ScreenRun<CalcLSL>;

constexpr const char* kLslTitle = "Apportion Long Service Leave";

// The seven entries as typed: P, U, T, S78, S93, D1, D2 (FieldBoxes 0 to 6).
struct Inputs {
  const char* text[7];
};

void Type(CalcLSL& f, const Inputs& in) {
  for (int i = 0; i < 7; ++i) f.FieldBoxes[i].Text = in.text[i];
}

class LslScreen : public LslTermData {};

// ---- the apportionment, through Record ----

TEST_F(LslScreen, RecordApportionsTheTypedInputsIntoTheRecord) {
  struct Case {
    const char* name;
    Inputs typed;
    // What is stored: the payment, the day counts in record order U, S78, S93, D1, D2, T.
    double payment;
    float days[6];
    double pre78, mid, post93;
    const char* shown[3];
  };
  const Case cases[] = {
      {"the worked example", {{"10000", "50", "3650", "3000", "1000", "10", "5"}},
       10000, {50, 3000, 1000, 10, 5, 3650}, 2400, 5200, 2400, {"$2400.00", "$5200.00", "$2400.00"}},
      // A = 35.9949937 prints as the single 35.995 and rounds to 36.00 (a double would give 35.99,
      // so 1000.00, 4600.00, 2400.00).
      {"single precision A", {{"8000", "40", "3196", "2876", "1000", "0", "0"}},
       8000, {40, 2876, 1000, 0, 0, 3196}, 800, 4800, 2400, {"$800.00", "$4800.00", "$2400.00"}},
      // The rate 100.70 is the single 100.69999695: 5 x rate = 503.49998 gives 503.
      {"the single rate", {{"1007", "10", "7300", "3650", "0", "0", "0"}},
       1007, {10, 3650, 0, 0, 0, 7300}, 504, 503, 0, {"$504.00", "$503.00", "$0.00"}},
      // The used days reach A: K is 0, the rate 0, the whole payment before 16/8/1978.
      {"used days beyond the share", {{"5000", "10", "3650", "2000", "1000", "40", "20"}},
       5000, {10, 2000, 1000, 40, 20, 3650}, 5000, 0, 0, {"$5000.00", "$0.00", "$0.00"}},
      // 12.9 is cut to 12 days, -3 becomes 0.
      {"days cut to whole days", {{"10000", "50", "3650", "3000", "1000", "12.9", "-3"}},
       10000, {50, 3000, 1000, 12, 0, 3650}, 2400, 4400, 3200, {"$2400.00", "$4400.00", "$3200.00"}},
      // P - K = 2400.265 rounds down to 2400.26 (the .265 half goes down).
      {"a payment of four decimals", {{"10000.265", "50", "3650", "3000", "1000", "10", "5"}},
       10000.265, {50, 3000, 1000, 10, 5, 3650}, 2400.26, 5200, 2400, {"$2400.26", "$5200.00", "$2400.00"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Write(common::kTermPayFile, 1, TermPayRecord::Initial(1));
    TermPayRecord expected = TermPayRecord::Initial(1);
    expected.unusedLslPayment = M(c.payment);
    expected.unusedLslDays = c.days[0];
    expected.serviceDaysPost78 = c.days[1];
    expected.serviceDaysPost93 = c.days[2];
    expected.lslDaysUsedPre93 = c.days[3];
    expected.lslDaysUsedPost93 = c.days[4];
    expected.serviceDaysTotal = c.days[5];
    expected.lslPayPre78 = M(c.pre78);
    expected.lslPay78To93 = M(c.mid);
    expected.lslPayPost93 = M(c.post93);

    LslRun s(Inst());
    CalcLSL& f = s.S();
    Type(f, c.typed);
    f.RecordAndShow();
    EXPECT_EQ(TermPayBytes(), expected.Encode());
    EXPECT_EQ(f.lblPre78Pay.Caption(), c.shown[0]);
    EXPECT_EQ(f.lbl78to93Pay.Caption(), c.shown[1]);
    EXPECT_EQ(f.lblPost93Pay.Caption(), c.shown[2]);
    EXPECT_TRUE(s.Messages().empty());
  }
}

TEST_F(LslScreen, APaymentOfFourDecimalsIsShownToCentsButStoredAsTyped) {
  LslRun s(Inst());
  CalcLSL& f = s.S();
  Type(f, {{"10000.265", "50", "3650", "3000", "1000", "10", "5"}});
  f.RecordAndShow();
  EXPECT_EQ(f.FieldBoxes[0].Text(), "10000.27");
  // The display reads 10000.27 back, which is its baseline: moving on stores nothing.
  f.StepToNextRecord();
  EXPECT_EQ(StoredTermPay().unusedLslPayment, M(10000.265));
  EXPECT_EQ(f.Caption(), "C:\\PAY\\TERMPAY : Employee  2  Apportion LSL Data @ 15/03/1996");
}

// ---- what is stored, and when ----

TEST_F(LslScreen, InvalidInputStoresNothingAndShowsTheStoredRecordAgain) {
  ChangeTermPay([](TermPayRecord& t) {
    t.unusedLslPayment = M(8000);
    t.unusedLslDays = 40;
    t.serviceDaysTotal = 3196;
    t.lslPayPre78 = M(800);
  });
  const std::string before = TermPayBytes();
  for (const char* unused : {"0", "abc", "-5", "0.5"}) {
    SCOPED_TRACE(unused);
    LslRun s(Inst());
    CalcLSL& f = s.S();
    EXPECT_EQ(f.Caption(), "C:\\PAY\\TERMPAY : Employee  1  Apportion LSL Data @ 15/03/1996");
    Type(f, {{"10000", unused, "3650", "3000", "1000", "10", "5"}});
    f.RecordAndShow();
    EXPECT_EQ(TermPayBytes(), before);
    EXPECT_TRUE(s.Messages().empty());
    // The typed entries are gone: the stored ones are shown.
    EXPECT_EQ(f.FieldBoxes[0].Text(), "8000.00");
    EXPECT_EQ(f.FieldBoxes[1].Text(), "40");
    EXPECT_EQ(f.FieldBoxes[2].Text(), "3196");
    EXPECT_EQ(f.FieldBoxes[5].Text(), "0");
    EXPECT_EQ(f.lblPre78Pay.Caption(), "$800.00");
  }
  // An empty payment or total service is no more valid.
  for (int field : {0, 2}) {
    LslRun s(Inst());
    CalcLSL& f = s.S();
    Type(f, {{"10000", "50", "3650", "3000", "1000", "10", "5"}});
    f.FieldBoxes[field].Text = "";
    f.RecordAndShow();
    EXPECT_EQ(TermPayBytes(), before) << field;
  }
}

TEST_F(LslScreen, DayCountsThatContradictOneAnotherStoreNothingAndSaySo) {
  struct Case {
    const char* name;
    Inputs typed;
  };
  const Case cases[] = {
      // Apportioned, these would give 7400.00, -5600.00 and 8200.00.
      {"more service after 1993 than after 1978", {{"10000", "50", "3650", "1000", "3000", "0", "0"}}},
      {"more service after 1978 than in all", {{"10000", "50", "3650", "4000", "1000", "0", "0"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string before = TermPayBytes();
    LslRun s(Inst(), "{ENTER}");
    CalcLSL& f = s.S();
    Type(f, c.typed);
    f.RecordAndShow();
    EXPECT_EQ(TermPayBytes(), before);
    ASSERT_EQ(s.Sys().MessageBoxes().size(), 1u);
    const term::LogEntry box = s.Sys().MessageBoxes()[0];
    EXPECT_EQ(box.title, kLslTitle);
    EXPECT_EQ(box.text,
              "Service days after 17/8/1993 cannot exceed those after 15/8/1978, which cannot exceed the total.");
    EXPECT_EQ(box.flags, forms::kOkOnly + forms::kExclamation);
    EXPECT_EQ(f.FieldBoxes[3].Text(), "0");  // the stored record shown again
    // Moving on stores nothing either, and says nothing.
    Type(f, c.typed);
    f.StepToNextRecord();
    EXPECT_EQ(TermPayBytes(), before);
    EXPECT_EQ(s.Sys().MessageBoxes().size(), 1u);
  }
  // Counts that agree at the limits apportion: all service after 1993.
  LslRun s(Inst());
  Type(s.S(), {{"10000", "50", "3650", "3650", "3650", "0", "0"}});
  s.S().RecordAndShow();
  EXPECT_TRUE(s.Messages().empty());
  EXPECT_EQ(StoredTermPay().lslPayPost93, M(10000));
  EXPECT_EQ(StoredTermPay().lslPay78To93, M(0));
  EXPECT_EQ(StoredTermPay().lslPayPre78, M(0));
}

TEST_F(LslScreen, AnUntouchedRecordIsNeverWrittenAndAChangedOneIsStoredOnMoving) {
  // The stored payment has four decimals: a write would leave the 10000.27 shown.
  ChangeTermPay([](TermPayRecord& t) {
    t.unusedLslPayment = M(10000.265);
    t.unusedLslDays = 50;
    t.serviceDaysTotal = 3650;
    t.lslPayPre78 = M(1);
  });
  const std::string before = TermPayBytes();
  {
    LslRun s(Inst());
    s.S().StepToNextRecord();
    s.S().StepToPreviousRecord();
    EXPECT_TRUE(s.Keys("{ALT-e}"));
    EXPECT_EQ(s.ChainedTo(), "dorvi32.exe");
  }
  EXPECT_EQ(TermPayBytes(), before);

  // A day count changed and Next: stored as typed, not apportioned.
  LslRun s(Inst());
  s.S().FieldBoxes[3].Text = "3000";
  s.S().StepToNextRecord();
  TermPayRecord expected = TermPayRecord::Decode(before);
  expected.unusedLslPayment = M(10000.27);
  expected.serviceDaysPost78 = 3000;
  EXPECT_EQ(TermPayBytes(), expected.Encode());
  // Record with only a day count changed works out all three portions.
  s.S().StepToPreviousRecord();
  s.S().FieldBoxes[4].Text = "1000";
  s.S().FieldBoxes[5].Text = "10";
  s.S().FieldBoxes[6].Text = "5";
  s.S().RecordAndShow();
  EXPECT_EQ(StoredTermPay().lslPayPre78, M(2400.27));
  EXPECT_EQ(StoredTermPay().lslPay78To93, M(5200));
  EXPECT_EQ(StoredTermPay().lslPayPost93, M(2400));
}

TEST_F(LslScreen, ADamagedDayCountThatIsNoNumberShowsAs0) {
  ChangeTermPay([](TermPayRecord& t) {
    t.serviceDaysPost78 = std::numeric_limits<float>::infinity();
    t.serviceDaysPost93 = std::numeric_limits<float>::quiet_NaN();
    t.lslDaysUsedPre93 = 7;
  });
  LslRun s(Inst());
  EXPECT_EQ(s.S().FieldBoxes[3].Text(), "0");
  EXPECT_EQ(s.S().FieldBoxes[4].Text(), "0");
  EXPECT_EQ(s.S().FieldBoxes[5].Text(), "7");
}

// ---- Zero ----

TEST_F(LslScreen, ZeroClearsTheApportionmentOnlyAndReadsNothingTyped) {
  for (std::int16_t flag : {0, 1}) {
    SCOPED_TRACE(flag);
    TermPayRecord stored = TermPayRecord::Initial(1);
    stored.bonaFideRedundancy = "Y";
    stored.alPayPre93 = M(1000);
    stored.alBonusPre93 = M(175);
    stored.termPayTax = M(12.34);
    stored.taxFreeRedundancy = M(500);
    stored.processedFlag = flag;
    PutApportionedExample(stored);
    Write(common::kTermPayFile, 1, stored);

    LslRun s(Inst());
    CalcLSL& f = s.S();
    Type(f, {{"777", "7", "77", "7", "7", "7", "7"}});  // typed but never stored
    f.ZeroLslData();

    const std::string bytes = TermPayBytes();
    const std::string before = stored.Encode();
    EXPECT_EQ(bytes.substr(0, 36), before.substr(0, 36));
    EXPECT_EQ(bytes.substr(36, 24), std::string(24, '\0'));
    EXPECT_EQ(bytes.substr(60, 42), before.substr(60, 42));
    EXPECT_EQ(bytes.substr(102, 32), std::string(32, '\0'));
    EXPECT_EQ(bytes.substr(134), "\r\n");
    EXPECT_EQ(f.FieldBoxes[0].Text(), "0.00");
    EXPECT_EQ(f.lblPre78Pay.Caption(), "$0.00");
    // Processed: Zero keeps the lock.
    EXPECT_EQ(f.cmdRecordChanges->Visible(), flag == 0);
    EXPECT_EQ(f.FieldBoxes[0].Enabled(), flag == 0);
    EXPECT_TRUE(f.cmdZero.Visible());
  }
}

// ---- the apportionment alone ----

TEST(ApportionLsl, LeavesTheRecordAloneWithoutItsThreeInputsOrWithContradictoryCounts) {
  TermPayRecord base = TermPayRecord::Initial(1);
  base.unusedLslPayment = M(10000);
  base.unusedLslDays = 50;
  base.serviceDaysTotal = 3650;
  base.serviceDaysPost78 = 3000;
  base.serviceDaysPost93 = 1000;
  base.lslPayPre78 = M(1);
  base.lslPay78To93 = M(2);
  base.lslPayPost93 = M(3);
  const std::function<void(TermPayRecord&)> changes[] = {
      [](TermPayRecord& t) { t.unusedLslPayment = M(0); },
      [](TermPayRecord& t) { t.unusedLslDays = 0; },
      [](TermPayRecord& t) { t.serviceDaysTotal = -1; },
      [](TermPayRecord& t) { t.serviceDaysPost93 = 3001; },
      [](TermPayRecord& t) { t.serviceDaysPost78 = 3651; },
  };
  for (const auto& change : changes) {
    TermPayRecord t = base;
    change(t);
    const TermPayRecord before = t;
    payrun::ApportionLsl(t);
    EXPECT_EQ(t, before);
  }
  // With no service after 17/8/1993 the post-1993 portion is 0 and K goes to the middle:
  // A = 50 x 3000 / 3650 = 41.10, K = 41 x 200.
  TermPayRecord t = base;
  t.serviceDaysPost93 = 0;
  payrun::ApportionLsl(t);
  EXPECT_EQ(t.lslPayPre78, M(1800));
  EXPECT_EQ(t.lslPay78To93, M(8200));
  EXPECT_EQ(t.lslPayPost93, M(0));
}

// Day counts whose leave share no single can hold: the number text of the share overflows.
TEST(ApportionLsl, ALeaveShareTooLargeForASingleRaisesOverflow) {
  TermPayRecord t = TermPayRecord::Initial(1);
  t.unusedLslPayment = M(10000);
  t.unusedLslDays = 3e38f;
  t.lslDaysUsedPre93 = 3e38f;
  t.serviceDaysTotal = 1;
  t.serviceDaysPost78 = 1;
  try {
    payrun::ApportionLsl(t);
    FAIL() << "no overflow";
  } catch (const dos::DosError& error) {
    EXPECT_EQ(error.Number(), dos::kOverflow);
  }
}

TEST_F(LslScreen, ALeaveShareTooLargeToWorkOutSaysOverflowAndKeepsThePortions) {
  ChangeTermPay([](TermPayRecord& t) { t.lslPayPre78 = M(1); });
  LslRun s(Inst(), "{ENTER}");
  Type(s.S(), {{"10000", "3E+38", "1", "1", "0", "3E+38", "0"}});
  s.S().RecordAndShow();
  EXPECT_EQ(s.Messages(), (std::vector<std::string>{std::string(kLslTitle) + "|Overflow"}));
  const TermPayRecord t = StoredTermPay();
  EXPECT_EQ(t.unusedLslPayment, M(10000));  // the valid input is stored
  EXPECT_EQ(t.unusedLslDays, 3e38f);
  EXPECT_EQ(t.lslPayPre78, M(1));
  EXPECT_EQ(t.lslPay78To93, M(0));
  EXPECT_EQ(t.lslPayPost93, M(0));
}

TEST_F(LslScreen, APaymentTooLargeForItsFieldSaysOverflowOnceAndKeepsThePayment) {
  ChangeTermPay([](TermPayRecord& t) {
    t.unusedLslPayment = M(8000);
    t.unusedLslDays = 40;
    t.serviceDaysTotal = 3196;
  });
  LslRun s(Inst(), "{ENTER}");
  s.S().FieldBoxes[0].Text = "1E16";
  // Record stores, apportions and stores again; the number is refused once.
  s.S().RecordAndShow();
  EXPECT_EQ(s.Messages(), (std::vector<std::string>{std::string(kLslTitle) + "|Overflow"}));
  EXPECT_EQ(StoredTermPay().unusedLslPayment, M(8000));
  EXPECT_EQ(s.S().FieldBoxes[0].Text(), "8000.00");
}

// More days than a single holds, in any of the six counts: "Overflow" once, the count as it was,
// and the other entries stored as typed.
TEST_F(LslScreen, ADayCountTooLargeForItsFieldSaysOverflowOnceAndKeepsTheCount) {
  ChangeTermPay([](TermPayRecord& t) { PutApportionedExample(t); });
  const Inputs stored = {{"10000", "50", "3650", "3000", "1000", "10", "5"}};
  for (int field = 1; field <= 6; ++field) {
    SCOPED_TRACE(field);
    Inputs typed = stored;
    typed.text[0] = "12000";
    typed.text[field] = "1E+39";
    LslRun s(Inst(), "{ENTER}");
    Type(s.S(), typed);
    s.S().RecordAndShow();
    EXPECT_EQ(s.Messages(), (std::vector<std::string>{std::string(kLslTitle) + "|Overflow"}));
    const TermPayRecord t = StoredTermPay();
    EXPECT_EQ(t.unusedLslPayment, M(12000));
    const float kept[] = {t.unusedLslDays,     t.serviceDaysTotal,  t.serviceDaysPost78,
                          t.serviceDaysPost93, t.lslDaysUsedPre93, t.lslDaysUsedPost93};
    for (int i = 1; i <= 6; ++i) {
      EXPECT_EQ(kept[i - 1], std::stof(stored.text[i])) << i;
      EXPECT_EQ(s.S().FieldBoxes[i].Text(), stored.text[i]) << i;
    }
    ChangeTermPay([](TermPayRecord& back) { PutApportionedExample(back); });
  }
}

}  // namespace
}  // namespace lslterm
