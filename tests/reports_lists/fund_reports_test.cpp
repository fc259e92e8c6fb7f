// The month's contributions to the chosen fund or union (42, 45, 46) and the reconciliation of
// the employees' totals with the employer's (59).

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "common/records.h"
#include "common/text.h"
#include "reports/reports_run.h"
#include "tests/reports/fixture/reports_fixture.h"
#include "tests/reports_lists/lists_fixture.h"

namespace reports_test {
namespace {

using common::Currency;
using common::FieldText;
using common::TotalsRecord;
using Lines = std::vector<std::string>;

Currency Money(double value) { return ReportsFixture::Money(value); }

// Helpers write records through fx into the data files, and a test then builds a report from those
// files. GoogleTest makes a new fixture object for each test. Within one test a second write to
// the same number replaces the first, which the looped cases rely on.
class FundReportsTest : public ::testing::Test {
 protected:
  ReportsFixture fx;

  // An employee with a fund and a union, and month-to-date amounts.
  void Member(int n, std::string_view first, std::string_view surname, std::string_view fund, double super,
              std::string_view unionName = "", double dues = 0, double employerSuper = 0,
              std::int16_t award = 1) const {
    common::EmployeeRecord e = ReportsFixture::Employee(n, first, "", surname);
    // The width 10 is also the length of the padded choices the tests pass, such as "Alpha" with
    // five spaces after it.
    e.superFund = FieldText(fund, 10);
    e.unionName = FieldText(unionName, 10);
    e.awardNumber = award;
    fx.SetEmployee(n, e);
    // Starting from Initial means that a report picks up no amounts from this helper beyond the
    // three set below. Number n ties the totals to the employee record written under the same
    // number.
    TotalsRecord month = TotalsRecord::Initial(n);
    month.employeeSuper = Money(super);
    month.unionDues = Money(dues);
    month.employerSuper = Money(employerSuper);
    fx.SetTotals(common::kEmployeeMtdFile, n, month);
  }
  void Fund(int a, std::string_view name, std::string_view fund) const {
    // The employee's awardNumber points at record a. The company super report gets its fund
    // through that link, not from the employee's own superFund.
    common::AwardRecord award = common::AwardRecord::Initial(a);
    award.name = FieldText(name, 15);
    award.superFundName = FieldText(fund, 10);
    fx.SetAward(a, award);
  }
  // For the choice "Alpha" just employees 1 and 5 qualify, giving 45.50 + 30.00 = 75.50. Employee
  // 6 has another fund, 7 has the right fund but a zero amount, and 8 is a free number. Dropping
  // any one of these conditions from the report changes the total or the count.
  void WriteAlphaMembers() const {
    Member(1, "Kate", "Smith", "Alpha", 45.50);
    Member(5, "Ann", "Lee", " alpha ", 30.00);
    Member(6, "Ben", "Hur", "Beta", 99.00);
    Member(7, "Nil", "Super", "ALPHA", 0);
    // A free number with an amount is never listed.
    common::EmployeeRecord freed = common::EmployeeRecord::Initial(8);
    freed.superFund = FieldText("Alpha", 10);
    fx.SetEmployee(8, freed);
    TotalsRecord month = TotalsRecord::Initial(8);
    // Counting this amount would raise the Alpha total from 75.50 to 87.50.
    month.employeeSuper = Money(12);
    fx.SetTotals(common::kEmployeeMtdFile, 8, month);
  }
};

// ---- 42: personal super ----

TEST_F(FundReportsTest, PersonalSuperListsTheUsedSlotsOfEverySpellingOfTheChosenFund) {
  WriteAlphaMembers();
  // The stored spellings "Alpha", " alpha " and "ALPHA" differ in case and outer spaces, so the
  // match has to ignore both. The caption, by contrast, repeats the choice exactly as passed,
  // padding included.
  const ReportsFixture::Built b = fx.BuildReport(reports::kEmployeeSuper, "ALL", "Alpha     ");
  EXPECT_EQ(b.caption, "Personal Super to Alpha     ");
  EXPECT_EQ(b.heading, "ID  First Name  Middle Name   Surname                       Contribution");
  EXPECT_EQ(b.lines, (Lines{" 1  Kate                      Smith                                45.50",
                            " 5  Ann                       Lee                                  30.00", " ",
                            "Total contributions                                                75.50",
                            "(2 Employees)"}));
}

TEST_F(FundReportsTest, AnEmptyChosenNameMatchesTheBlankFundsOnly) {
  // The Alpha and Beta members are written so that an empty choice cannot pass by meaning "every
  // fund": their amounts must stay out of 10.25 + 1.00 = 11.25.
  WriteAlphaMembers();
  Member(9, "No", "Fund", "", 10.25);
  Member(10, "Also", "None", "   ", 1.00);
  const ReportsFixture::Built b = fx.BuildReport(reports::kEmployeeSuper, "ALL", "");
  EXPECT_EQ(b.caption, "Personal Super to ");
  EXPECT_EQ(b.lines, (Lines{" 9  No                        Fund                                 10.25",
                            "10  Also                      None                                  1.00", " ",
                            "Total contributions                                                11.25",
                            "(2 Employees)"}));
}

// ---- 45: company super, by the fund of the employee's award ----

TEST_F(FundReportsTest, CompanySuperListsTheEmployeesOfTheAwardsOfTheChosenFund) {
  // The employees below have a blank fund of their own, so a match can come only from their award.
  // Awards 1 and 2 name different funds, which keeps John's 60.00 out of the total: 50.00 + 20.25
  // = 70.25.
  Fund(1, "Clerks", "FUNDONE");
  Fund(2, "Metal Trades", "FUNDTWO");
  Member(1, "Kate", "Smith", "", 0, "", 0, 50.00, 1);
  Member(2, "John", "Citizen", "", 0, "", 0, 60.00, 2);
  Member(3, "Mary", "Jones", "", 0, "", 0, 0, 1);  // nothing this month
  Member(4, "Ann", "Lee", "", 0, "", 0, 20.25, 1);
  const ReportsFixture::Built b = fx.BuildReport(reports::kEmployerSuper, "ALL", "FUNDONE   ");
  EXPECT_EQ(b.caption, "Company Super to FUNDONE   ");
  EXPECT_EQ(b.heading, "ID  First Name  Middle Name   Surname                       Contribution");
  EXPECT_EQ(b.lines, (Lines{" 1  Kate                      Smith                                50.00",
                            " 4  Ann                       Lee                                  20.25", " ",
                            "Total contributions                                                70.25",
                            "(2 Employees)"}));
}

TEST_F(FundReportsTest, CompanySuperReadsTheAwardOnlyForAUsedSlotWithEmployerSuper) {
  Fund(1, "Clerks", "FUNDONE");
  // The cases differ only in employee 2. Award 0 cannot be read and raises the error, so a case
  // with award 0 and no error box shows that the award was not looked up at all.
  struct Case {
    const char* what;
    bool used;
    double employerSuper;
    std::int16_t award;
    std::string box;    // the build's error, or none
    std::size_t lines;  // employee 1's line, then the three totals lines unless stopped
  } cases[] = {
      {"no super, award 0", true, 0, 0, "", 4},
      {"free number, award 0", false, 40, 0, "", 4},
      {"listed by the other tests, award 0", true, 40, 0, "There has been a DOS 63 error.", 1},
      {"award beyond the file: an empty award, blank fund", true, 40, 30, "", 4},
  };
  // All cases share one fx, so both employees are written again on every pass and nothing carries
  // over from the case before.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Member(1, "Kate", "Smith", "", 0, "", 0, 50.00, 1);
    Member(2, "Odd", "One", "", 0, "", 0, c.employerSuper, c.award);
    if (!c.used) {
      // Member has already stored the month's 40.00 for number 2. Replacing just the employee
      // record leaves that amount behind in a free slot, and the award number is copied so that
      // being free is the sole difference.
      common::EmployeeRecord freed = common::EmployeeRecord::Initial(2);
      freed.awardNumber = c.award;
      fx.SetEmployee(2, freed);
    }
    const ReportsFixture::Built b = fx.BuildReport(reports::kEmployerSuper, "ALL", "FUNDONE   ", "c");
    if (c.box.empty()) {
      EXPECT_TRUE(b.boxes.empty());
    } else {
      // ASSERT rather than EXPECT, because boxes[0] must not be read when the build raised no box.
      ASSERT_EQ(b.boxes.size(), 1u);
      EXPECT_EQ(b.boxes[0].text, c.box);
    }
    // In the error case employee 1's line is already in the list when employee 2 stops the build,
    // so one line remains and the totals are missing.
    EXPECT_EQ(b.lines.size(), c.lines);
  }
}

TEST_F(FundReportsTest, AnAwardBeyondTheFileHasABlankFundThatOnlyAnEmptyChoiceMatches) {
  Fund(1, "Clerks", "FUNDONE");
  // Award 30 lies past the single award written above. It reads as an empty award and not as an
  // error, so its blank fund matches the empty choice.
  Member(2, "Odd", "One", "", 0, "", 0, 40.00, 30);
  const ReportsFixture::Built b = fx.BuildReport(reports::kEmployerSuper, "ALL", "");
  EXPECT_EQ(b.lines, (Lines{" 2  Odd                       One                                  40.00", " ",
                            "Total contributions                                                40.00",
                            "(1 Employees)"}));
}

TEST_F(FundReportsTest, AFundOrUnionNeverWrittenIsABlankNameThatOnlyAnEmptyChoiceMatches) {
  Member(1, "Kate", "Smith", "Alpha", 45.50, "Metal", 12.50);
  Member(2, "Cut", "Short", "Alpha", 20.00, "Metal", 8.00);
  // eefile cut inside record 2, just before its union and fund: both read as zero bytes.
  constexpr std::uintmax_t kUnionOffset = 191;
  // The file keeps record 1 whole and the first 191 bytes of record 2, enough for the name that
  // still shows in the list. The month's amounts are in another file and survive, so 20.00 and
  // 8.00 can be reported. Zero bytes must match an empty choice just as spaces do.
  std::filesystem::resize_file(fx.data / "eefile", common::EmployeeRecord::kLength + kUnionOffset);
  struct Case {
    std::int16_t code;
    const char* chosen;
    Lines expected;
  } cases[] = {
      {reports::kEmployeeSuper, "",
       {" 2  Cut                       Short                                20.00", " ",
        "Total contributions                                                20.00", "(1 Employees)"}},
      {reports::kEmployeeSuper, "Alpha     ",
       {" 1  Kate                      Smith                                45.50", " ",
        "Total contributions                                                45.50", "(1 Employees)"}},
      {reports::kUnionDues, "",
       {" 2  Cut                       Short                                 8.00", " ",
        "Total dues                                                          8.00", "(1 Employees)"}},
      {reports::kUnionDues, "Metal     ",
       {" 1  Kate                      Smith                                12.50", " ",
        "Total dues                                                         12.50", "(1 Employees)"}},
  };
  // Each report runs with both choices, so every employee is shown to appear under one choice and
  // to be absent under the other.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.code) + " '" + c.chosen + "'");
    const ReportsFixture::Built b = fx.BuildReport(c.code, "ALL", c.chosen);
    EXPECT_TRUE(b.boxes.empty());
    EXPECT_EQ(b.lines, c.expected);
  }
}

// ---- 46: union dues ----

TEST_F(FundReportsTest, UnionDuesAfterCancelOnTheNameListShowTheDuesWithoutAUnion) {
  Member(1, "Kate", "Smith", "", 0, "", 12.50);
  Member(2, "John", "Citizen", "", 0, "Metal", 8.00);
  Member(3, "Mary", "Jones", "", 0, "", 0);
  // This goes through the whole program instead of BuildReport, because the test compares the
  // screen with the printed page. Both must show Kate's 12.50 alone: John has a union, and Mary
  // has no dues.
  const ReportsFixture::Run r = RunReportsOn(fx, reports::kUnionDues, {1996, 3, 15}, "{ALT-c}{SNAP}{ALT-p}{ALT-e}");
  ASSERT_TRUE(r.HandedBack()) << r.result.errorText;
  // The next line takes a reference to the first snapshot, so the test has to stop here if none
  // was taken.
  ASSERT_EQ(r.snapshots.size(), 1u);
  const std::string& screen = r.snapshots[0];
  EXPECT_NE(screen.find("Union Dues to "), std::string::npos) << screen;
  EXPECT_NE(screen.find("ID  First Name  Middle Name   Surname                               Dues"),
            std::string::npos)
      << screen;
  // The printed page heads its amounts "Contribution", as the super reports do.
  EXPECT_EQ(PrintedLines(fx.Printed()),
            (Lines{" Acme Traders : Union Dues to  @ 15/03/1996  (Page 1)", "", "",
                   " ID  First Name  Middle Name   Surname                       Contribution", "",
                   "  1  Kate                      Smith                                12.50", "  ",
                   " Total dues                                                         12.50", " (1 Employees)"}));
}

TEST_F(FundReportsTest, UnionDuesOfTheChosenUnionInAnySpelling) {
  Member(1, "Kate", "Smith", "", 0, "", 12.50);
  Member(2, "John", "Citizen", "", 0, "Metal", 8.00);
  // Leading spaces and capitals still count as "Metal", so the total is 8.00 + 4.25 = 12.25.
  // Kate's blank union does not match a chosen name.
  Member(3, "Mary", "Jones", "", 0, "  METAL", 4.25);
  const ReportsFixture::Built b = fx.BuildReport(reports::kUnionDues, "ALL", "Metal     ");
  EXPECT_EQ(b.caption, "Union Dues to Metal     ");
  EXPECT_EQ(b.heading, "ID  First Name  Middle Name   Surname                               Dues");
  EXPECT_EQ(b.lines, (Lines{" 2  John                      Citizen                               8.00",
                            " 3  Mary                      Jones                                 4.25", " ",
                            "Total dues                                                         12.25",
                            "(2 Employees)"}));
}

// ---- 59: the reconciliation ----

class ReconciliationTest : public FundReportsTest {};

// Each label is padded to 19 characters, the width of the first column. The order must stay the
// same as in ThirtyFields, because the tests pair label i with field i.
constexpr std::array<const char*, 30> kLabels{
    "Normal Hours       ", "Overtime Hours     ", "Off Sick Hours     ", "Abs/Unworked Hours ",
    "Public Hol Hours   ", "Holiday Hours      ", "Allowance 1 Pay    ", "Allowance 2 Pay    ",
    "Allowance 3 Pay    ", "Allowance 4 Pay    ", "Allowance 5 Pay    ", "Normal Pay         ",
    "Sick Pay           ", "RDO Pay            ", "Pre-calc Pay       ", "Overtime Pay       ",
    "Holiday Pay        ", "Hol Loading Pay    ", "LS Term Pay        ", "AL Term Pay        ",
    "Eligible Term Pay  ", "Public Hol Pay     ", "Gross Pay          ", "Tax Payable        ",
    "Union Dues         ", "Employee Super     ", "Company Super      ", "Other Deduction    ",
    "Net Pay            ", "Award Other        "};

// Every one of the thirty fields set to base + its line number, in the order of the lines.
TotalsRecord Numbered(TotalsRecord t, double base) {
  // The pointers lead into the local copy t, so they are valid only until the function returns.
  // Different values per field expose swapped lines: with base 1000, "Gross Pay" at index 22 gets
  // 1023.
  const std::array<Currency*, 30> fields = ThirtyFields(t);
  for (std::size_t i = 0; i < std::size(fields); ++i) *fields[i] = Money(base + static_cast<double>(i + 1));
  t.paysProcessed = 7;  // not one of the thirty
  return t;
}

// Right-aligns the amount: 1001 in width 13 gives six spaces and "1001.00". The formatted text
// must fit the width, since the unsigned subtraction would otherwise wrap to a huge count.
std::string Amount(double v, int width) {
  std::string text = common::FormatNumber(Money(v), "#####0.00");
  return std::string(static_cast<std::size_t>(width) - text.size(), ' ') + text;
}

TEST_F(ReconciliationTest, EachOfTheThirtyFieldsHasItsLineWithTheFourColumns) {
  fx.SetEmployee(1, ReportsFixture::Employee(1, "Kate", "", "Smith"));
  // The four bases keep the columns apart. The first line must read 1.00, 1001.00, 101.00 and
  // 2001.00, so a value taken from the wrong file shows at once.
  fx.SetTotals(common::kEmployeeMtdFile, 1, Numbered(TotalsRecord::Initial(1), 0));
  fx.SetTotals(common::kEmployeeYtdFile, 1, Numbered(TotalsRecord::Initial(1), 100));
  fx.SetTotals(common::kEmployerMtdFile, 1, Numbered(TotalsRecord::InitialEmployer(), 1000));
  fx.SetTotals(common::kEmployerYtdFile, 1, Numbered(TotalsRecord::InitialEmployer(), 2000));
  const ReportsFixture::Built b = fx.BuildReport(reports::kReconciliation);
  EXPECT_EQ(b.caption, "Reconciliation Report");
  EXPECT_EQ(b.heading, "Total for          Employee MTD  Company MTD  Employee YTD  Company YTD");
  // Thirty field lines, a blank line and the employee count. The loop and the two checks after it
  // index into the list, so a wrong size must end the test here.
  ASSERT_EQ(b.lines.size(), 32u);
  for (std::size_t i = 0; i < kLabels.size(); ++i) {
    const double k = static_cast<double>(i + 1);
    // The widths 12, 13, 14 and 13 follow the heading's columns. The order is month before year,
    // with the employees before the company in each pair.
    EXPECT_EQ(b.lines[i], std::string(kLabels[i]) + Amount(k, 12) + Amount(1000 + k, 13) + Amount(100 + k, 14) +
                              Amount(2000 + k, 13));
  }
  EXPECT_EQ(b.lines[30], " ");
  EXPECT_EQ(b.lines[31], "Employee totals are for 1 Employees");
}

TEST_F(ReconciliationTest, EveryNumberIsSummedButOnlyTheUsedSlotsAreCounted) {
  // One period processed into empty totals for two employees, and totals left behind in a
  // number that is free again.
  for (int n : {1, 2, 4}) {
    // Number 4 gets totals but no employee record. Its 10 and 100 hours enter the sums, while the
    // count stays at 2.
    if (n != 4) fx.SetEmployee(n, ReportsFixture::Employee(n, n == 1 ? "Kate" : "John", "", "Smith"));
    TotalsRecord month = TotalsRecord::Initial(n);
    month.normalHours = Money(n == 4 ? 10 : 76);
    TotalsRecord year = TotalsRecord::Initial(n);
    year.normalHours = Money(n == 4 ? 100 : 988);
    fx.SetTotals(common::kEmployeeMtdFile, n, month);
    fx.SetTotals(common::kEmployeeYtdFile, n, year);
  }
  TotalsRecord employerMonth = TotalsRecord::InitialEmployer();
  employerMonth.normalHours = Money(152);
  TotalsRecord employerYear = TotalsRecord::InitialEmployer();
  employerYear.normalHours = Money(1976);
  fx.SetTotals(common::kEmployerMtdFile, 1, employerMonth);
  fx.SetTotals(common::kEmployerYtdFile, 1, employerYear);

  const ReportsFixture::Built b = fx.BuildReport(reports::kReconciliation);
  ASSERT_EQ(b.lines.size(), 32u);
  // Month: 76 + 76 + 10 = 162 against the employer's 152. Year: 988 + 988 + 100 = 2076 against
  // 1976. The gaps of 10 and 100 are exactly the hours left under number 4.
  EXPECT_EQ(b.lines[0], "Normal Hours             162.00       152.00       2076.00      1976.00");
  EXPECT_EQ(b.lines[29], "Award Other                0.00         0.00          0.00         0.00");
  EXPECT_EQ(b.lines[31], "Employee totals are for 2 Employees");
}

TEST_F(ReconciliationTest, EqualTotalsGiveEqualColumns) {
  fx.SetEmployee(1, ReportsFixture::Employee(1, "Kate", "", "Smith"));
  TotalsRecord month = TotalsRecord::Initial(1);
  month.normalHours = Money(152);
  TotalsRecord year = TotalsRecord::Initial(1);
  year.normalHours = Money(1976);
  fx.SetTotals(common::kEmployeeMtdFile, 1, month);
  fx.SetTotals(common::kEmployeeYtdFile, 1, year);
  // The employer files receive the very records written for the employee, so any difference
  // between the paired columns would come from the report itself.
  fx.SetTotals(common::kEmployerMtdFile, 1, month);
  fx.SetTotals(common::kEmployerYtdFile, 1, year);
  const ReportsFixture::Built b = fx.BuildReport(reports::kReconciliation);
  ASSERT_FALSE(b.lines.empty());
  EXPECT_EQ(b.lines[0], "Normal Hours             152.00       152.00       1976.00      1976.00");
}

TEST_F(ReconciliationTest, ASumTooWideForItsColumnStopsTheBuild) {
  // 1000000000.00 takes 13 characters; the employees' month column has 12.
  for (int n : {1, 2}) {
    TotalsRecord month = TotalsRecord::Initial(n);
    // Either amount alone fits the column; only the sum is too wide. No employee record is needed,
    // because totals are summed for free numbers too.
    month.grossPay = Money(500000000);
    fx.SetTotals(common::kEmployeeMtdFile, n, month);
  }
  const ReportsFixture::Built b = fx.BuildReport(reports::kReconciliation, "ALL", "", "c");
  ASSERT_EQ(b.boxes.size(), 1u);
  EXPECT_EQ(b.boxes[0].text, "There has been a DOS 5 error.");
  EXPECT_EQ(b.lines.size(), 22u);  // the lines before "Gross Pay"
}

TEST_F(ReconciliationTest, ASumBeyondTheCurrencyRangeStopsTheBuild) {
  for (int n : {1, 2}) {
    TotalsRecord year = TotalsRecord::Initial(n);
    // Each raw value is valid by itself, but adding the second passes the 64-bit maximum.
    year.netPay = Currency::FromRaw(std::numeric_limits<std::int64_t>::max() - 5);
    fx.SetTotals(common::kEmployeeYtdFile, n, year);
  }
  const ReportsFixture::Built b = fx.BuildReport(reports::kReconciliation, "ALL", "", "c");
  ASSERT_EQ(b.boxes.size(), 1u);
  EXPECT_EQ(b.boxes[0].title, "Create Report");
  EXPECT_EQ(b.boxes[0].text, "There has been a DOS 6 error.");
  // Net Pay is the 29th line, yet not even the first is present. The sums are therefore finished
  // before any line is written, unlike the width error, which strikes at the line being laid out.
  EXPECT_TRUE(b.lines.empty());
}

}  // namespace
}  // namespace reports_test
