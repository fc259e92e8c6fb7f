// The report family's fields and the pay-group reports 21, 22, 41 and 48, each compared line
// for line.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/records.h"
#include "common/text.h"
#include "platform/dos/dos_error.h"
#include "reports/pay_group_reports.h"
#include "reports/report_fields.h"
#include "reports/reports_run.h"
#include "tests/reports/fixture/reports_fixture.h"

namespace reports_test {
namespace {

using common::Currency;
using common::FieldText;
using reports::AmountField;
using reports::CountField;
using reports::IdField;
using reports::NameField;
using reports::RightField;

Currency M(double v) { return ReportsFixture::Money(v); }

// ---- the fields ----

TEST(ReportFields, FieldsAreJustifiedToTheirWidths) {
  struct Case {
    std::string got;
    std::string expected;
  } cases[] = {
      {RightField("abc", 5), "  abc"},
      {RightField("abcde", 5), "abcde"},
      {RightField("", 2), "  "},
      {NameField("  Smith  ", 8), "Smith   "},
      {NameField("Smithsonian", 5), "Smithsonian"},
      {IdField(7), " 7"},
      {IdField(99), "99"},
      {AmountField(M(422.25), 11), "     422.25"},
      {AmountField(M(0), 9), "     0.00"},
      {AmountField(M(-5.5), 9), "    -5.50"},
      {AmountField(M(12345678.90), 11), "12345678.90"},
      {CountField(0, 5), "    0"},
      {CountField(12345, 5), "12345"},
      {reports::CountText(0), "0"},
      {reports::CountText(12), "12"},
      {reports::EmployeesCountLine(2), "(2 Employees)"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.expected);
}

TEST(ReportFields, ATextWiderThanItsFieldIsAnError) {
  struct Case {
    std::function<void()> field;
  } cases[] = {
      {[] { RightField("abcdef", 5); }},
      {[] { AmountField(M(123456789.00), 11); }},
      {[] { CountField(123456, 5); }},
      {[] { IdField(100); }},
  };
  for (const Case& c : cases) {
    try {
      c.field();
      ADD_FAILURE() << "no error";
    } catch (const dos::DosError& e) {
      EXPECT_EQ(e.Number(), 5);
    }
  }
}

TEST(ReportFields, InitialsTakeFiveOrEightCharactersAndNarrowTheNextColumn) {
  const common::EmployeeRecord kate = ReportsFixture::Employee(1, "Kate", "", "Smith");
  const common::EmployeeRecord john = ReportsFixture::Employee(2, "John", "Paul", "Citizen");
  common::EmployeeRecord blankFirst = ReportsFixture::Employee(3, " x", " y", "Lee");
  EXPECT_EQ(reports::Initials(kate), "K. S.");
  EXPECT_EQ(reports::Initials(john), "J. P. C.");
  // A middle name whose first character is a blank gives no middle initial.
  EXPECT_EQ(reports::Initials(blankFirst), " . L.");
  EXPECT_EQ(reports::WidthAfterInitials(kate, 15), 15);
  EXPECT_EQ(reports::WidthAfterInitials(john, 15), 12);
}

// ---- the pay-group rule ----

TEST(PayGroupFilter, AdmitsUsedActiveEmployeesOfTheGroupWithPay) {
  using E = common::EmployeeRecord;
  const E weekly = ReportsFixture::Employee(1, "Kate", "", "Smith", "A", "W");
  E bank = weekly;
  bank.bsb = "062-001";
  E zeroBsb = weekly;
  zeroBsb.bsb = "000-000";
  const common::PayRecord paid = ReportsFixture::Pay(1, 500, 0, 422.25);
  const common::PayRecord noGross = ReportsFixture::Pay(1, 0, 0, 0);
  const common::PayRecord noNet = ReportsFixture::Pay(1, 500, 0, 0);
  struct Case {
    E employee;
    common::PayRecord pay;
    const char* group;
    bool bank;
    bool admitted;
  } cases[] = {
      {weekly, paid, "W", false, true},
      {weekly, paid, "ALL", false, true},
      {weekly, paid, "F", false, false},
      {weekly, paid, "M", false, false},
      {ReportsFixture::Employee(1, "Kate", "", "Smith", "D", "W"), paid, "W", false, false},
      {ReportsFixture::Employee(1, "Kate", "", "Smith", "T", "W"), paid, "ALL", false, false},
      {ReportsFixture::Employee(1, "Kate", "", "Smith", "a", "W"), paid, "W", false, false},
      {ReportsFixture::Employee(1, "Kate", "", "Smith", "A", "w"), paid, "W", false, false},
      {common::EmployeeRecord::Initial(1), paid, "ALL", false, false},
      {weekly, noGross, "W", false, false},
      // The bank payment list: a BSB of value above 0 and a net pay above 0, the gross not looked at.
      {bank, paid, "W", true, true},
      {bank, noNet, "W", true, false},
      {zeroBsb, paid, "W", true, false},
      {bank, [] { common::PayRecord p = ReportsFixture::Pay(1, 0, 0, 10); return p; }(), "W", true, true},
  };
  int i = 0;
  for (const Case& c : cases) {
    EXPECT_EQ(reports::PayGroupFilter(c.employee, c.pay, c.group, c.bank), c.admitted) << "case " << i;
    ++i;
  }
}

TEST(PayGroupReports, TitlePrefixes) {
  struct Case {
    const char* group;
    int code;
    const char* prefix;
  } cases[] = {
      {"W", 21, "Weekly"},        {"F", 22, "Fortnightly"},   {"M", 41, "Monthly"},
      {"ALL", 21, "All Employees"}, {"ALL", 22, "All Employees"}, {"ALL", 41, "All Employee"},
      {"ALL", 48, "All Employee"},  {"W", 48, "Weekly"},
  };
  for (const Case& c : cases) EXPECT_EQ(reports::TitlePrefix(c.group, c.code), c.prefix) << c.group << c.code;
}

// ---- the reports over the three employees ----

class PayGroupReportTest : public ::testing::Test {
 protected:
  void SetUp() override { fx.WriteThreeEmployees(); }
  ReportsFixture fx;
};

TEST_F(PayGroupReportTest, CoinageListOfTheWeeklyGroup) {
  const ReportsFixture::Built b = fx.BuildReport(21, "W");
  EXPECT_EQ(b.caption, "Weekly Coinage List");
  EXPECT_EQ(b.heading, "ID  Initials   $100   $50   $20   $10   $5   $2   $1  50c  20c  10c   5c");
  const std::vector<std::string> expected = {
      " 1  K. S.         4     0     1     0    0    1    0    0    1    0    1",
      " 2  J. P. C.      7     0     0     1    1    0    0    0    0    0    0",
      " ",
      "Total            11     0     1     1    1    1    0    0    1    0    1",
      "(2 Employees)",
      " ",
      "Total Net Pay = $ 1137.25 and Total Coinage = $ 1137.25",
  };
  EXPECT_EQ(b.lines, expected);
  EXPECT_TRUE(b.boxes.empty());
}

TEST_F(PayGroupReportTest, TheCoinageTotalTakesTheSmallCoinsInSinglePrecision) {
  struct Case {
    std::array<std::int32_t, 11> coins;
    const char* total;
  } cases[] = {
      {{0, 0, 1, 0, 0, 1, 0, 0, 1, 0, 1}, "22.25"},
      {{0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0}, "0.50"},
      {{0, 0, 0, 0, 0, 0, 0, 0, 3, 1, 1}, "0.75"},
      {{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, "188.85"},
  };
  for (const Case& c : cases) {
    ReportsFixture one;
    one.SetEmployee(1, ReportsFixture::Employee(1, "Kate", "", "Smith"));
    common::PayRecord p = ReportsFixture::Pay(1, 100, 0, 22.25);
    p.coinCounts = c.coins;
    one.SetPay(1, p);
    const ReportsFixture::Built b = one.BuildReport(21, "ALL");
    ASSERT_EQ(b.lines.size(), 6u);
    EXPECT_EQ(b.lines[5], std::string("Total Net Pay = $ 22.25 and Total Coinage = $ ") + c.total);
    EXPECT_EQ(b.caption, "All Employees Coinage List");
  }
}

TEST_F(PayGroupReportTest, PayPeriodTotalsOfTheWeeklyGroup) {
  const ReportsFixture::Built b = fx.BuildReport(22, "W");
  EXPECT_EQ(b.caption, "Weekly Pay Period Totals");
  EXPECT_EQ(b.heading, "Total for              Total amount");
  ASSERT_EQ(b.lines.size(), 36u);
  for (std::size_t i = 0; i < 34; ++i) EXPECT_EQ(b.lines[i].size(), 35u) << b.lines[i];
  EXPECT_EQ(b.lines[0], "Normaltime 1 Hours            76.00");
  EXPECT_EQ(b.lines[1], "Normaltime 2 Hours             0.00");
  EXPECT_EQ(b.lines[5], "Overtime 1 Hours               4.00");
  EXPECT_EQ(b.lines[19], "Normal Pay                  1400.00");
  EXPECT_EQ(b.lines[23], "Overtime Pay                 100.00");
  // The bonus left out; the processed flag not looked at.
  EXPECT_EQ(b.lines[26], "Termination Pay              100.00");
  EXPECT_EQ(b.lines[28], "Gross Pay                   1500.00");
  EXPECT_EQ(b.lines[29], "Tax Payable                  327.75");
  EXPECT_EQ(b.lines[30], "Union Dues                    10.00");
  EXPECT_EQ(b.lines[31], "Employee Super                20.00");
  EXPECT_EQ(b.lines[32], "Other Deduction                5.00");
  EXPECT_EQ(b.lines[33], "Net Pay                     1137.25");
  EXPECT_EQ(b.lines[34], " ");
  EXPECT_EQ(b.lines[35], "Totals are for 2 Employees");
}

TEST_F(PayGroupReportTest, PayPeriodTotalsAddEverySourceOfItsLine) {
  // Every pay field 1 for employee 1 alone, and every termination amount 1: each line shows
  // what it sums, the public holiday hours two fields, the termination pay seven.
  ReportsFixture one;
  one.SetEmployee(1, ReportsFixture::Employee(1, "Kate", "", "Smith"));
  common::PayRecord p = common::PayRecord::Initial(1);
  for (auto* a : {&p.normalHoursAt, &p.overtimeHoursAt, &p.allowancePay, &p.allowanceUnits})
    for (Currency& c : *a) c = M(1);
  for (Currency* c : {&p.sickHours, &p.absentHours, &p.publicHolidayHours, &p.annualLeaveHours,
                      &p.alPublicHolidayHours, &p.normalPay, &p.sickPay, &p.rdoPay, &p.preCalcPay, &p.overtimePay,
                      &p.holidayPay, &p.holidayLoadingPay, &p.publicHolidayPay, &p.grossPay, &p.enteredTax,
                      &p.taxPayable, &p.hecsAmount, &p.unionDues, &p.employeeSuper, &p.otherDeductions, &p.netPay})
    *c = M(1);
  one.SetPay(1, p);
  common::TermPayRecord t = common::TermPayRecord::Initial(1);
  for (Currency* c : {&t.alPayPre93, &t.alBonusPre93, &t.alPayPost93, &t.alBonusPost93, &t.lslPayPre78,
                      &t.lslPay78To93, &t.lslPayPost93, &t.termTaxRate, &t.eligibleTermPay, &t.eligibleTermPayTax,
                      &t.termPayTax, &t.taxFreeRedundancy, &t.unusedLslPayment})
    *c = M(1);
  t.processedFlag = 1;
  one.SetTermPay(1, t);
  const ReportsFixture::Built b = one.BuildReport(22, "ALL");
  ASSERT_EQ(b.lines.size(), 36u);
  EXPECT_EQ(b.caption, "All Employees Pay Period Totals");
  for (std::size_t i = 0; i < 34; ++i) {
    const char* expected = i == 12 ? "2.00" : i == 26 ? "7.00" : "1.00";
    EXPECT_EQ(common::TrimBlanks(b.lines[i].substr(19)), expected) << b.lines[i];
  }
  EXPECT_EQ(b.lines[12].substr(0, 19), "Public Hol Hours   ");
  EXPECT_EQ(b.lines[35], "Totals are for 1 Employees");
}

TEST_F(PayGroupReportTest, BankPaymentListOfAllEmployees) {
  common::EmployeeRecord mary = fx.Read<common::EmployeeRecord>(common::kEmployeeFile, 3);
  mary.bsb = "062-002";
  mary.accountNumber = "000111222";
  mary.eftId = "000003";
  fx.SetEmployee(3, mary);
  fx.SetPay(3, ReportsFixture::Pay(3, 800, 0, 1234.50));
  const ReportsFixture::Built b = fx.BuildReport(41, "ALL");
  EXPECT_EQ(b.caption, "All Employee Bank Payment List");
  EXPECT_EQ(b.heading, "ID  Employee's Name              BSB No   Account No   EFT ID    Deposit");
  const std::vector<std::string> expected = {
      " 1  K. Smith                    062-001    000987654   000001     422.25",
      " 3  M. A. Jones                 062-002    000111222   000003    1234.50",
      " ",
      "Total deduction from account    062-000    123456789   012345    1656.75",
      "(2 Employees)",
  };
  EXPECT_EQ(b.lines, expected);
  for (const std::string& line : b.lines) {
    if (line.size() > 20) {
      EXPECT_EQ(line.size(), 72u) << line;
    }
  }
}

TEST_F(PayGroupReportTest, PayAnalysisOfTheWeeklyGroup) {
  const ReportsFixture::Built b = fx.BuildReport(48, "W");
  EXPECT_EQ(b.caption, "Weekly Pay Analysis");
  EXPECT_EQ(b.heading, "ID  Initials   Gross Pay        Tax    Union   Super    Other    Net Pay");
  const std::vector<std::string> expected = {
      " 1  K. S.         500.00      77.75     0.00    0.00     0.00     422.25",
      " 2  J. P. C.     1000.00     250.00    10.00   20.00     5.00     715.00",
      " ",
      "TOTAL            1500.00     327.75    10.00   20.00     5.00    1137.25",
      "(2 Employees)",
  };
  EXPECT_EQ(b.lines, expected);
}

TEST_F(PayGroupReportTest, NobodyAdmittedGivesTheTotalsOfNone) {
  const ReportsFixture::Built coinage = fx.BuildReport(21, "M");
  const std::vector<std::string> expected = {
      " ",
      "Total             0     0     0     0    0    0    0    0    0    0    0",
      "(0 Employees)",
      " ",
      "Total Net Pay = $ 0.00 and Total Coinage = $ 0.00",
  };
  EXPECT_EQ(coinage.lines, expected);
  EXPECT_EQ(coinage.caption, "Monthly Coinage List");

  const ReportsFixture::Built totals = fx.BuildReport(22, "M");
  ASSERT_EQ(totals.lines.size(), 36u);
  for (std::size_t i = 0; i < 34; ++i) EXPECT_EQ(totals.lines[i].substr(19), "            0.00") << totals.lines[i];
  EXPECT_EQ(totals.lines[35], "Totals are for 0 Employees");

  for (int code : {41, 48}) {
    const ReportsFixture::Built b = fx.BuildReport(code, "M");
    ASSERT_EQ(b.lines.size(), 3u) << code;
    EXPECT_EQ(b.lines[2], "(0 Employees)") << code;
  }
}

TEST_F(PayGroupReportTest, TheFortnightlyGroupTakesOnlyItsEmployees) {
  const ReportsFixture::Built b = fx.BuildReport(48, "F");
  ASSERT_EQ(b.lines.size(), 4u) << ::testing::PrintToString(b.lines);
  EXPECT_EQ(b.lines[0], " 3  M. A. J.      800.00       0.00     0.00    0.00     0.00       0.00");
  EXPECT_EQ(b.caption, "Fortnightly Pay Analysis");
}

}  // namespace
}  // namespace reports_test
