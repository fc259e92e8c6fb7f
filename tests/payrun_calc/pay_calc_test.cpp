// The pay of one employee: earnings, allowances, gross, tax payable, net pay and its notes and
// coins, with the amounts worked out by hand.

#include <array>
#include <cstdint>

#include "common/text.h"
#include "pay_fixture.h"
#include "payrun/calc_pay.h"

namespace paytest {
namespace {

using Coins = std::array<std::int32_t, 11>;

class CalcPayTest : public PayFixture {};

TEST_F(CalcPayTest, WholeWeeklyPay) {
  employee.hourlyRate = M(15.50);
  pay.normalHoursAt[0] = M(38);
  pay.overtimeHoursAt[0] = M(2);
  SetAllowance(1, "MEALS", "$", 10.00);

  CalcPay();

  EXPECT_EQ(pay.normalPay, M(589.00));
  EXPECT_EQ(pay.overtimePay, M(46.50));
  EXPECT_EQ(pay.allowancePay[0], M(10.00));
  EXPECT_EQ(pay.grossPay, M(645.50));
  EXPECT_EQ(pay.taxPayable, M(143.80));  // RoundToFiveCents((645 + 0.99) x 0.3 - 50 = 143.797)
  EXPECT_EQ(pay.netPay, M(501.70));
  EXPECT_EQ(pay.coinCounts, (Coins{5, 0, 0, 0, 0, 0, 1, 1, 1, 0, 0}));
  EXPECT_EQ(pay.sickPay, Currency());
  EXPECT_EQ(pay.rdoPay, Currency());
  EXPECT_EQ(pay.holidayPay, Currency());
  EXPECT_EQ(pay.holidayLoadingPay, Currency());
  EXPECT_EQ(pay.publicHolidayPay, Currency());
  EXPECT_EQ(pay.hecsAmount, Currency());
  EXPECT_EQ(pay.enteredTax, Currency());

  EXPECT_EQ(work.PayFrequency, "W");
  EXPECT_EQ(work.LeaveFlag, "N");
  EXPECT_EQ(work.CountedHours, M(38));
  EXPECT_EQ(work.PeriodNormalHours, M(38));
  EXPECT_EQ(work.TaxableGross, M(645.50));
  EXPECT_EQ(work.CalculatedTax, M(143.80));
  EXPECT_EQ(work.OrdinaryTax, M(143.80));
  EXPECT_EQ(work.TerminationTotal, Currency());
  EXPECT_TRUE(dialogs.messages.empty()) << dialogs.messages.front().text;
  EXPECT_TRUE(dialogs.questions.empty());

  // The termination record is written whole even when it holds nothing to pay.
  EXPECT_EQ(StoredTermPayBytes(), common::TermPayRecord::Initial(kEmployee).Encode());
}

struct NormalPayCase {
  const char* payRdos;
  double hoursAtRate1;
  double hoursAtRate2;
  double storedNormalPay;
  double expected;
};

TEST_F(CalcPayTest, NormalPay) {
  const NormalPayCase cases[] = {
      {"Y", 8.07, 0, 0, 78.96},      // 78.9649 with the stored 0.95; an exact 0.95 gives 78.97
      {"N", 8.07, 0, 0, 83.12},      // 83.121
      {"N", 8.07, 4, 0, 144.92},     // 83.121 + (10.3 x 1.5 = 15.45) x 4
      {"Y", 8.07, 4, 0, 137.67},     // 78.9649 + CUR(10.3 x 1.5 x 4 x 0.95) = 58.71
      {"X", 8.07, 4, 12.345, 12.35}, // another value keeps the stored pay, rounded to cents
  };
  for (const NormalPayCase& c : cases) {
    employee.hourlyRate = M(10.30);
    employee.payRdos = c.payRdos;
    award.NormalRate(2) = M(1.5);
    pay.normalHoursAt[0] = M(c.hoursAtRate1);
    pay.normalHoursAt[1] = M(c.hoursAtRate2);
    pay.normalPay = M(c.storedNormalPay);
    CalcPay();
    EXPECT_EQ(pay.normalPay, M(c.expected)) << "payRdos " << c.payRdos << ", h2 " << c.hoursAtRate2;
  }
}

TEST_F(CalcPayTest, MonthlyEmployeeNeverHasRosteredDaysOff) {
  employee.payFrequency = "M";
  employee.payRdos = "Y";
  pay.payRdo = "Y";
  accum.rdoHours = M(7.2);
  accum.rdoCredit = M(7.2);
  pay.normalHoursAt[0] = M(160);
  pay.annualLeaveHours = M(16);

  CalcPay();

  EXPECT_EQ(employee.payRdos, "N");
  EXPECT_EQ(pay.normalPay, M(3200));  // 20 x 160, no 0.95 factor
  EXPECT_EQ(pay.rdoPay, Currency());
  EXPECT_EQ(work.MonthlyNormalHours, M(164.6667));  // CUR(38 x 4.333333)
  EXPECT_EQ(work.PeriodNormalHours, M(164.6667));
  EXPECT_EQ(work.HoursWithLeave, M(176));
  EXPECT_EQ(work.CountedHours, M(164.6667));  // leave beyond the period counts as the period
  EXPECT_EQ(work.LeaveFlag, "Y");
  EXPECT_TRUE(dialogs.messages.empty());
}

struct RdoCase {
  const char* what;
  const char* payRdo;
  double storedHours;
  double storedCredit;
  double hoursAtRate1;
  double eligibleTermPay;
  double expected;
};

TEST_F(CalcPayTest, RosteredDayOffPay) {
  const RdoCase cases[] = {
      // 1.9 + 7.2 = 9.1 hours is more than a day of 7.6: one day at the stored average.
      {"one day", "Y", 7.2, 7.2, 38, 0, 117.80},
      {"one day, lower case", "y", 7.2, 7.2, 38, 0, 117.80},
      // 1.9 + 5 = 6.9 hours is not: the whole credit of 1.9 + 5 = 6.9 x 15.50.
      {"whole credit", "Y", 5, 5, 38, 0, 106.95},
      {"not asked for", "N", 5, 5, 38, 0, 0},
      // A leaving employee takes the whole credit without asking.
      {"leaving", "N", 5, 5, 38, 100, 106.95},
      // No stored hours to average over: the day adds nothing.
      {"no stored hours", "Y", 0, 3, 160, 0, 0},
  };
  for (const RdoCase& c : cases) {
    employee.hourlyRate = M(15.50);
    employee.payRdos = "Y";
    pay.payRdo = c.payRdo;
    accum = common::AccumRecord::Initial(kEmployee);
    accum.rdoHours = M(c.storedHours);
    accum.rdoCredit = M(c.storedCredit);
    const common::AccumRecord before = accum;
    termPay = common::TermPayRecord::Initial(kEmployee);
    award.termFactor = common::ManualTermFactor;
    termPay.eligibleTermPay = M(c.eligibleTermPay);
    pay.normalHoursAt[0] = M(c.hoursAtRate1);

    CalcPay();

    EXPECT_EQ(pay.rdoPay, M(c.expected)) << c.what;
    EXPECT_EQ(accum, before) << c.what << ": the calculation accrues nothing";
  }
}

struct CasualCase {
  const char* fixed;
  double hoursAtRate2;
  const char* noCasualHolidayAt2;
  double expected;
};

TEST_F(CalcPayTest, CasualHolidayLoading) {
  const CasualCase cases[] = {
      {"N", 0, "N", 2.4998},  // 0.3333 x 7.5 = 2.49975, to even; not rounded to cents
      {"Y", 0, "N", 2.50},
      {"N", 2, "N", 3.4998},  // + (0.3333 x 1.5 = 0.5000) x 2
      {"N", 2, "Y", 2.4998},  // rate 2 earns no loading
      {"Y", 2, "N", 3.17},    // 2.4998 + 0.3333 x 2, a fixed amount per hour: 3.1664
      {"X", 2, "N", 0},
  };
  for (const CasualCase& c : cases) {
    employee.employmentType = "C";
    employee.holidayLoadRate = M(0.3333);
    award.casualHolidayFixed = c.fixed;
    award.NormalRate(2) = M(1.5);
    award.NoCasualHoliday(2) = c.noCasualHolidayAt2;
    award.leaveLoadingPercent = M(17.5);
    pay.normalHoursAt[0] = M(7.5);
    pay.normalHoursAt[1] = M(c.hoursAtRate2);
    CalcPay();
    EXPECT_EQ(pay.holidayPay, M(c.expected)) << "fixed " << c.fixed << ", h2 " << c.hoursAtRate2;
    EXPECT_EQ(pay.holidayLoadingPay, Currency());
  }
}

// A casual's holiday loading is taxed with the pay: the figure is the whole taxable gross.
TEST_F(CalcPayTest, CasualLoadingIsTaxedWithThePay) {
  WriteScale(7, {Bracket(1, 0, 0), Bracket(10000, 0.3, 50)});
  employee.employmentType = "C";
  employee.holidayLoadRate = M(2);
  award.casualHolidayFixed = "N";
  pay.normalHoursAt[0] = M(38);

  CalcPay();

  EXPECT_EQ(pay.holidayPay, M(76));
  EXPECT_EQ(pay.grossPay, M(836));
  EXPECT_EQ(pay.taxPayable, M(201.10));  // (836 + 0.99) x 0.3 - 50 = 201.097, not the 760's 178.30
}

TEST_F(CalcPayTest, HolidayPayAndLoading) {
  award.leaveLoadingPercent = M(17.5);
  pay.normalHoursAt[0] = M(30);
  pay.annualLeaveHours = M(8);
  SetAllowance(1, "TOOLS", "$", 38, "Y", "Y");  // paid pro rata with the leave: 38 x 8 / 38
  SetAllowance(2, "FARES", "$", 19, "Y", "N");

  CalcPay();

  EXPECT_EQ(pay.holidayPay, M(168));          // 8 x 20 + 8
  EXPECT_EQ(pay.holidayLoadingPay, M(29.40));  // 17.5 % of 168
  EXPECT_EQ(work.LeaveFlag, "Y");
  EXPECT_EQ(work.CountedHours, M(38));
  EXPECT_EQ(pay.grossPay, M(600 + 168 + 29.40 + 38 + 19));
}

class AllowanceUnitsTest : public PayFixture {
 protected:
  void SetUp() override {
    PayFixture::SetUp();
    SetAllowance(2, "TOOLS", "H", 12.50);
    pay.allowanceUnits[1] = M(2);
  }
  void Prompt(int k) {
    payrun::PayCalc calc = Calc();
    payrun::PromptAllowanceUnits(calc, k);
  }
};

TEST_F(AllowanceUnitsTest, InputBoxText) {
  dialogs.answers = {"3"};
  Prompt(2);
  ASSERT_EQ(dialogs.questions.size(), 1u);
  EXPECT_EQ(dialogs.questions[0].prompt,
            "Enter Number of Hours for\rAllowance 2 : TOOLS" + std::string(15 + 10, ' ') +
                "\r    ... OR ...\r\rClick OK or Cancel or Press Enter or Esc to accept default.");
  EXPECT_EQ(dialogs.questions[0].title, "Employee  7");
  EXPECT_EQ(dialogs.questions[0].defaultAnswer, " 2");
}

TEST_F(AllowanceUnitsTest, PromptLinesByType) {
  struct Case {
    const char* type;
    const char* name;
    const char* firstLine;
    std::string nameLine;
  };
  const Case cases[] = {
      {"K", "travel", "Enter Number of Km's for", "Allowance 2 : TRAVEL" + std::string(14 + 9, ' ')},
      {"D", "SITE", "Enter Number of Days for", "Allowance 2 : SITE" + std::string(16 + 11, ' ')},
      {"h", "TOOLS", "Enter Number of Hours for", "Allowance 2 : TOOLS" + std::string(15 + 10, ' ')},
      // 18 characters: the name and its field's two blanks, nothing further.
      {"H", "ABCDEFGHIJKLMNOPQR", "Enter Number of Hours for", "Allowance 2 : ABCDEFGHIJKLMNOPQR  "},
  };
  for (const Case& c : cases) {
    SetAllowance(2, c.name, c.type, 12.50);
    dialogs.questions.clear();
    dialogs.answers = {"1"};
    Prompt(2);
    ASSERT_EQ(dialogs.questions.size(), 1u) << c.type;
    EXPECT_EQ(dialogs.questions[0].prompt, std::string(c.firstLine) + "\r" + c.nameLine +
                                                "\r    ... OR ...\r\rClick OK or Cancel or Press "
                                                "Enter or Esc to accept default.")
        << c.type;
  }
}

TEST_F(AllowanceUnitsTest, Answers) {
  struct Case {
    std::optional<std::string> answer;
    double units;
    double allowance;
  };
  const Case cases[] = {
      {"3", 3, 37.50},      {"0", 0, 0},           {"", 0, 0},
      {"-2", -2, 0},        {"1.5", 1.5, 18.75},   {"2.5 hours", 2.5, 31.25},
      {std::nullopt, 2, 25},  // Cancel: the units stay and the allowance is worked from them
  };
  for (const Case& c : cases) {
    pay.allowanceUnits[1] = M(2);
    pay.allowancePay[1] = M(99);
    dialogs.answers = {c.answer};
    Prompt(2);
    EXPECT_EQ(pay.allowanceUnits[1], M(c.units)) << c.answer.value_or("(Cancel)");
    EXPECT_EQ(pay.allowancePay[1], M(c.allowance)) << c.answer.value_or("(Cancel)");
  }
}

TEST_F(AllowanceUnitsTest, AnswerTooLargeForAnAmountKeepsTheUnits) {
  dialogs.answers = {"1E30"};
  Prompt(2);
  EXPECT_EQ(pay.allowanceUnits[1], M(2));
  EXPECT_EQ(pay.allowancePay[1], M(25));
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].text, "Overflow");
}

TEST_F(AllowanceUnitsTest, FixedAmountOtherTypesAndNumbers) {
  SetAllowance(1, "MEALS", "$", 10);
  SetAllowance(3, "ODD", "X", 5);
  pay.allowanceUnits[0] = M(4);
  pay.allowancePay[2] = M(99);
  Prompt(1);
  Prompt(3);
  Prompt(0);
  Prompt(6);
  EXPECT_TRUE(dialogs.questions.empty());
  EXPECT_EQ(pay.allowancePay[0], M(10));
  EXPECT_EQ(pay.allowanceUnits[0], M(4));  // a fixed amount leaves the units alone
  EXPECT_EQ(pay.allowancePay[2], M(99));   // an unknown type changes nothing
}

TEST_F(AllowanceUnitsTest, AskedAtEveryCalculationInTheCalculateModeOnly) {
  SetAllowance(1, "MEALS", "$", 10);
  SetAllowance(4, "UNUSED", "H", 0);  // no amount: paid 0 without a question
  pay.allowancePay[3] = M(99);
  pay.normalHoursAt[0] = M(38);
  dialogs.answers = {"3", std::nullopt};

  CalcPay();
  EXPECT_EQ(pay.allowancePay[1], M(37.50));
  EXPECT_EQ(pay.allowancePay[3], Currency());
  EXPECT_EQ(pay.grossPay, M(760 + 10 + 37.50));
  CalcPay();
  ASSERT_EQ(dialogs.questions.size(), 2u);
  EXPECT_EQ(dialogs.questions[1].defaultAnswer, " 3");
  EXPECT_EQ(pay.allowancePay[1], M(37.50));

  // The pay-slip view keeps the stored allowances and asks nothing.
  viewOnly = -1;
  SetAllowance(2, "TOOLS", "H", 20);
  CalcPay();
  EXPECT_EQ(dialogs.questions.size(), 2u);
  EXPECT_EQ(pay.allowancePay[1], M(37.50));
}

TEST_F(CalcPayTest, TypedTaxStandsUntilTheGrossChanges) {
  employee.hourlyRate = M(15.50);
  pay.normalHoursAt[0] = M(38);
  pay.overtimeHoursAt[0] = M(2);
  SetAllowance(1, "MEALS", "$", 10.00);
  CalcPay();
  ASSERT_EQ(pay.taxPayable, M(143.80));

  // Stored, then a tax typed and stored again.
  pay.enteredTax = M(120);
  CalcPay(M(645.50 + 501.70));
  EXPECT_EQ(pay.taxPayable, M(120));
  EXPECT_EQ(pay.netPay, M(525.50));
  CalcPay(M(645.50 + 525.50));
  EXPECT_EQ(pay.taxPayable, M(120));

  // The same gross with a stored pair that does not match: the calculated tax.
  CalcPay(M(645.50 + 501.70));
  EXPECT_EQ(pay.taxPayable, M(143.80));

  // Fewer hours change the gross: the calculated tax replaces the typed one.
  pay.enteredTax = M(120);
  const Currency stored = pay.grossPay + pay.netPay;
  pay.normalHoursAt[0] = M(37);
  CalcPay(stored);
  EXPECT_EQ(pay.grossPay, M(573.50 + 46.50 + 10));
  EXPECT_EQ(pay.taxPayable, M(139.30));  // (630 + 0.99) x 0.3 - 50 = 139.297
}

struct CoinCase {
  double preCalcPay;
  double otherDeductions;
  double net;
  Coins counts;
};

TEST_F(CalcPayTest, NotesAndCoinsOfTheNetPay) {
  WriteScale(2, std::vector<common::TaxBracket>{});  // an empty scale: no tax
  const CoinCase cases[] = {
      {187.37, 0, 187.37, {1, 1, 1, 1, 1, 1, 0, 0, 1, 1, 1}},  // rounded to 187.35
      {501.70, 0, 501.70, {5, 0, 0, 0, 0, 0, 1, 1, 1, 0, 0}},
      {0.07, 0, 0.07, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}},
      {0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      // -12.35: dollars -13 and 65 cents above them.
      {10, 22.35, -12.35, {0, 0, 0, -1, 0, -1, -1, 1, 0, 1, 1}},
  };
  for (const CoinCase& c : cases) {
    pay.preCalcPay = M(c.preCalcPay);
    pay.otherDeductions = M(c.otherDeductions);
    CalcPay();
    EXPECT_EQ(pay.netPay, M(c.net)) << c.net;
    EXPECT_EQ(pay.coinCounts, c.counts) << c.net;
  }
}

TEST_F(CalcPayTest, FreeSlotIsLeftAlone) {
  const char* names[] = {"          ", "\xEA" "Blank    ", "  \xEA" "Blank  ", "\xEA         "};
  SetAllowance(1, "TOOLS", "H", 12.50);
  pay.normalHoursAt[0] = M(10);
  pay.grossPay = M(1);
  for (const char* name : names) {
    employee.firstName = name;
    const common::EmployeeRecord employeeBefore = employee;
    const common::PayRecord payBefore = pay;
    const common::TermPayRecord termBefore = termPay;
    work.PayFrequency = "?";
    CalcPay();
    EXPECT_EQ(pay, payBefore);
    EXPECT_EQ(termPay, termBefore);
    EXPECT_EQ(employee, employeeBefore);
    EXPECT_EQ(work.PayFrequency, "?");
  }
  EXPECT_TRUE(dialogs.questions.empty());
  EXPECT_TRUE(dialogs.messages.empty());
  EXPECT_EQ(TermPayFileSize(), 0u);
}

// A first name of zero bytes (a record never written) is not blank: the slot counts as used.
TEST_F(CalcPayTest, NeverWrittenNameCountsAsUsed) {
  employee.firstName = std::string(10, '\0');
  pay.normalHoursAt[0] = M(38);
  CalcPay();
  EXPECT_EQ(pay.normalPay, M(760));
  EXPECT_EQ(StoredTermPayBytes(), termPay.Encode());
}

// An award without normal hours divides nothing: the pro-rata parts are 0.
TEST_F(CalcPayTest, AwardWithoutNormalHours) {
  award.normalHours = Currency();
  award.leaveLoadingPercent = M(10);
  pay.normalHoursAt[0] = M(10);
  pay.annualLeaveHours = M(8);
  SetAllowance(1, "TOOLS", "$", 50, "Y", "Y");
  termPay.alPayPre93 = M(100);
  accum.annualLeaveCredit = M(10);

  ASSERT_NO_THROW(CalcPay());

  EXPECT_EQ(pay.holidayPay, M(160));  // the allowance's share per normal hour adds 0
  EXPECT_EQ(pay.holidayLoadingPay, M(16));
  EXPECT_EQ(accum.annualLeaveCredit, M(10));
  EXPECT_EQ(termPay.alPayPost93, M(200));  // 20 x the credit as it stood
  EXPECT_EQ(termPay.processedFlag, 1);
}

TEST(PayAwardNumber, DamagedNumbersReadAsAwardOne) {
  common::EmployeeRecord e;
  const std::pair<std::int16_t, int> cases[] = {{0, 1}, {-3, 1}, {1, 1}, {5, 5}, {29, 29}};
  for (auto [stored, read] : cases) {
    e.awardNumber = stored;
    EXPECT_EQ(payrun::PayAwardNumber(e), read) << stored;
  }
}

}  // namespace
}  // namespace paytest
