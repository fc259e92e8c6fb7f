// The lists of employees and awards on the report screen: birthdays and anniversaries of the
// coming month (24, 25, 64), the ID-name list with the status (43), the leave liability of
// the permanent employees (44) and the awards in use (47).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/records.h"
#include "common/text.h"
#include "reports/reports_run.h"
#include "tests/reports/fixture/reports_fixture.h"
#include "tests/reports_lists/lists_fixture.h"

namespace reports_test {
namespace {

using common::FieldText;
using Lines = std::vector<std::string>;

class EmployeeListsTest : public ::testing::Test {
 protected:
  ReportsFixture fx;

  void WriteStatusTrio() const {
    fx.SetEmployee(1, ReportsFixture::Employee(1, "Kate", "", "Smith", "A"));
    fx.SetEmployee(2, ReportsFixture::Employee(2, "John", "Paul", "Citizen", "D"));
    fx.SetEmployee(3, ReportsFixture::Employee(3, "Mary", "Anne", "Jones", "T"));
  }
};

// ---- 24, 25 and 64: the coming month ----

TEST_F(EmployeeListsTest, BirthdaysOfTheComingMonthInEmployeeOrderWithTheDatesAsStored) {
  WriteStatusTrio();
  common::EmployeeRecord john = ReportsFixture::Employee(2, "John", "Paul", "Citizen", "D");
  john.birthDate = "03/07/1970";
  fx.SetEmployee(2, john);
  common::EmployeeRecord li = ReportsFixture::Employee(9, "Li", "", "Wu");
  li.birthDate = "28/07/1981";
  li.startDate = "01/08/1999";
  fx.SetEmployee(9, li);
  common::EmployeeRecord june = ReportsFixture::Employee(4, "June", "", "Early");
  june.birthDate = "30/06/1980";  // this month, not the coming one
  fx.SetEmployee(4, june);
  common::EmployeeRecord freed = common::EmployeeRecord::Initial(5);
  freed.birthDate = "01/07/1960";  // a free number is never listed
  fx.SetEmployee(5, freed);

  const ReportsFixture::Run r = RunReportsOn(fx, reports::kBirthdays, {1996, 6, 15}, "{SNAP}{ALT-p}{ALT-e}");
  ASSERT_TRUE(r.HandedBack()) << r.result.errorText;
  ASSERT_EQ(r.snapshots.size(), 1u);
  EXPECT_EQ(PrintedList(fx.Printed()),
            (Lines{" 2  John        Paul          Citizen                         03/07/1970",
                   " 9  Li                        Wu                              28/07/1981", " ",
                   "(2 Employees)"}));
  EXPECT_NE(r.snapshots[0].find("Employee Birthdays"), std::string::npos) << r.snapshots[0];
  EXPECT_NE(r.snapshots[0].find("ID  First Name  Middle Name   Surname                         Date"),
            std::string::npos)
      << r.snapshots[0];
}

TEST_F(EmployeeListsTest, TheMonthAfterDecemberIsJanuaryAndTheNoDateTextCountsAsJanuary) {
  common::EmployeeRecord kate = ReportsFixture::Employee(1, "Kate", "", "Smith");
  kate.birthDate = "14/01/1970";
  kate.startDate = "02/12/1990";
  fx.SetEmployee(1, kate);
  // Employee 2 keeps the no-date text in both dates.
  fx.SetEmployee(2, ReportsFixture::Employee(2, "John", "Paul", "Citizen"));
  common::EmployeeRecord mary = ReportsFixture::Employee(3, "Mary", "Anne", "Jones");
  mary.birthDate = "09/12/1975";
  mary.startDate = "20/01/1995";
  fx.SetEmployee(3, mary);

  struct Case {
    std::int16_t code;
    Lines expected;
  } cases[] = {
      {reports::kBirthdays,
       {" 1  Kate                      Smith                           14/01/1970",
        " 2  John        Paul          Citizen                         01/01/1753", " ", "(2 Employees)"}},
      {reports::kAnniversaries,
       {" 2  John        Paul          Citizen                         01/01/1753",
        " 3  Mary        Anne          Jones                           20/01/1995", " ", "(2 Employees)"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    fx.ClearPrinted();
    const ReportsFixture::Run r = RunReportsOn(fx, c.code, {1996, 12, 2}, "{ALT-p}{ALT-e}");
    ASSERT_TRUE(r.HandedBack()) << r.result.errorText;
    EXPECT_EQ(PrintedList(fx.Printed()), c.expected);
  }
}

TEST_F(EmployeeListsTest, TheMonthIsTheValueOfTheDatesFourthAndFifthCharacters) {
  // PayrollDate 15/03/1996: the coming month is April.
  const char* dates[] = {
      "01/04/1970",  // listed
      "01/ 4/1970",  // listed: the value of " 4" is 4
      "1/4/1970  ",  // characters 4 and 5 are "/1"
      "          ",  // no date: month 0
      "xx/ab/1970",
      "01/03/1970",  // this month
      "01/05/1970",
  };
  int n = 0;
  for (const char* date : dates) {
    common::EmployeeRecord e = ReportsFixture::Employee(++n, "Emp", "", "Loyee");
    e.birthDate = FieldText(date, 10);
    fx.SetEmployee(n, e);
  }
  const ReportsFixture::Built b = fx.BuildReport(reports::kBirthdays);
  EXPECT_EQ(b.lines, (Lines{" 1  Emp                       Loyee                           01/04/1970",
                            " 2  Emp                       Loyee                           01/ 4/1970", " ",
                            "(2 Employees)"}));
}

TEST_F(EmployeeListsTest, CodeSixtyFourShowsTheBirthdaysThenTheAnniversariesThenHandsBack) {
  common::EmployeeRecord kate = ReportsFixture::Employee(1, "Kate", "", "Smith");
  kate.birthDate = "14/04/1970";
  kate.startDate = "02/12/1990";
  fx.SetEmployee(1, kate);
  common::EmployeeRecord john = ReportsFixture::Employee(2, "John", "Paul", "Citizen");
  john.birthDate = "03/07/1970";
  john.startDate = "30/04/1988";
  fx.SetEmployee(2, john);

  // Each showing printed once: the two printouts follow each other in the port.
  const ReportsFixture::Run r =
      RunReportsOn(fx, reports::kBirthdaysThenAnniversaries, {1996, 3, 15}, "{SNAP}{ALT-p}{ALT-e}{SNAP}{ALT-p}{ALT-e}");
  ASSERT_TRUE(r.HandedBack()) << r.result.errorText;
  ASSERT_EQ(r.snapshots.size(), 2u);
  EXPECT_NE(r.snapshots[0].find("Employee Birthdays"), std::string::npos) << r.snapshots[0];
  EXPECT_NE(r.snapshots[1].find("Employment Anniversaries"), std::string::npos) << r.snapshots[1];
  EXPECT_EQ(PrintedLines(fx.Printed()),
            (Lines{" Acme Traders : Employee Birthdays @ 15/03/1996  (Page 1)", "", "",
                   " ID  First Name  Middle Name   Surname                         Date", "",
                   "  1  Kate                      Smith                           14/04/1970", "  ", " (1 Employees)",
                   " Acme Traders : Employment Anniversaries @ 15/03/1996  (Page 1)", "", "",
                   " ID  First Name  Middle Name   Surname                         Date", "",
                   "  2  John        Paul          Citizen                         30/04/1988", "  ",
                   " (1 Employees)"}));
  // The control record is not written between the two reports: the hand-back writes it once.
  EXPECT_EQ(fx.Control().menuChoice, -1);
}

TEST_F(EmployeeListsTest, NoOneInTheComingMonthLeavesTheBlankLineAndACountOfNothing) {
  WriteStatusTrio();
  const ReportsFixture::Built b = fx.BuildReport(reports::kAnniversaries);
  EXPECT_EQ(b.caption, "Employment Anniversaries");
  EXPECT_EQ(b.heading, "ID  First Name  Middle Name   Surname                         Date");
  EXPECT_EQ(b.lines, (Lines{" ", "(0 Employees)"}));
}

// ---- 43: every used slot with its status ----

TEST_F(EmployeeListsTest, TheIdNameListShowsEveryUsedSlotWithItsStatusText) {
  WriteStatusTrio();
  // A status the editor never stores (a damaged record) keeps the line's columns with blanks.
  fx.SetEmployee(6, ReportsFixture::Employee(6, "Odd", "", "Status", "t"));
  common::EmployeeRecord freed = common::EmployeeRecord::Initial(7);
  freed.firstName = FieldText(std::string(1, common::EmptyRecordMark), 10);
  fx.SetEmployee(7, freed);
  const ReportsFixture::Built b = fx.BuildReport(reports::kEmployeeIdNames);
  EXPECT_EQ(b.caption, "Employee ID-Name List");
  EXPECT_EQ(b.heading, "ID  First Name  Middle Name   Surname                             Status");
  EXPECT_EQ(b.lines, (Lines{" 1  Kate                      Smith                               Active",
                            " 2  John        Paul          Citizen                       De-activated",
                            " 3  Mary        Anne          Jones                           TERMINATED",
                            " 6  Odd                       Status                                    ",
                            " ", "(4 Employees)"}));
}

TEST_F(EmployeeListsTest, ASlotReadPastTheEndOfAShortFileIsListedWithBlanksForItsStatus) {
  // eefile cut after record 1: records 2 to 99 read as zero bytes, whose first name is not
  // blank, so they count as used; their status is a zero byte.
  fx.SetEmployee(1, ReportsFixture::Employee(1, "Kate", "", "Smith"));
  std::filesystem::resize_file(fx.data / "eefile", common::EmployeeRecord::kLength);
  const ReportsFixture::Built b = fx.BuildReport(reports::kEmployeeIdNames);
  ASSERT_EQ(b.lines.size(), 101u);
  EXPECT_EQ(b.lines[0], " 1  Kate                      Smith                               Active");
  EXPECT_EQ(b.lines[1].size(), 72u);
  EXPECT_EQ(b.lines[1].substr(60), std::string(12, ' '));
  EXPECT_EQ(b.lines[100], "(99 Employees)");
  EXPECT_TRUE(b.boxes.empty());
}

// ---- 44: the leave liability ----

class LeaveLiabilityTest : public EmployeeListsTest {
 protected:
  void SetUp() override {
    common::AwardRecord award = common::AwardRecord::Initial(1);
    award.name = FieldText("Clerks", 15);
    award.normalHours = ReportsFixture::Money(38);
    award.annualLeaveHours = ReportsFixture::Money(152);
    award.leaveLoadingPercent = ReportsFixture::Money(17.5);
    fx.SetAward(1, award);
  }
  void Permanent(int n, std::string_view first, std::string_view middle, std::string_view surname, double hours,
                 double credit, std::string_view type = "F", std::string_view status = "A") const {
    common::EmployeeRecord e = ReportsFixture::Employee(n, first, middle, surname, status);
    e.employmentType = FieldText(type, 1);
    e.hourlyRate = ReportsFixture::Money(20);
    e.awardNumber = 1;
    fx.SetEmployee(n, e);
    common::AccumRecord a = common::AccumRecord::Initial(n);
    a.hoursSinceUpdate = ReportsFixture::Money(hours);
    a.absentHoursSinceUpdate = common::Currency();
    a.annualLeaveCredit = ReportsFixture::Money(credit);
    fx.SetAccum(n, a);
  }
};

TEST_F(LeaveLiabilityTest, TheCreditAndItsPayLoadingAndTotalRoundedToCentsWithTheirTotals) {
  Permanent(1, "Kate", "", "Smith", 1976, 10);
  Permanent(2, "John", "Paul", "Citizen", 1000, 0, "P", "D");
  const ReportsFixture::Built b = fx.BuildReport(reports::kLeaveLiability);
  EXPECT_EQ(b.caption, "Leave Liability List");
  EXPECT_EQ(b.heading, "ID  Initials  Hrs Credit   Pay Rate  Holiday Pay Loading Pay       Total");
  EXPECT_EQ(b.lines, (Lines{" 1  K. S.         162.00      20.00      3240.00      567.00     3807.00",
                            " 2  J. P. C.       76.92      20.00      1538.40      269.22     1807.62", " ",
                            "TOTAL             238.92                 4778.40      836.22     5614.62",
                            "(2 Employees)"}));
}

TEST_F(LeaveLiabilityTest, CasualsAndTerminatedEmployeesAreLeftOutInEitherCase) {
  Permanent(1, "Kate", "", "Smith", 1976, 10);
  Permanent(2, "Cas", "", "Ual", 1976, 10, "C");
  Permanent(3, "Low", "", "Case", 1976, 10, "c");
  Permanent(4, "Term", "", "Inated", 1976, 10, "F", "t");
  Permanent(5, "Term", "", "Upper", 1976, 10, "P", "T");
  const ReportsFixture::Built b = fx.BuildReport(reports::kLeaveLiability);
  EXPECT_EQ(b.lines, (Lines{" 1  K. S.         162.00      20.00      3240.00      567.00     3807.00", " ",
                            "TOTAL             162.00                 3240.00      567.00     3807.00",
                            "(1 Employees)"}));
}

TEST_F(LeaveLiabilityTest, ACreditOfNothingIsNeitherListedNorCountedButABelowZeroOneIs) {
  Permanent(1, "Kate", "", "Smith", 0, 0);
  Permanent(2, "John", "Paul", "Citizen", 0, -2.004);  // rounds to -2.00
  Permanent(3, "Tiny", "", "Bit", 0, 0.004);           // rounds to 0.00: left out
  const ReportsFixture::Built b = fx.BuildReport(reports::kLeaveLiability);
  EXPECT_EQ(b.lines, (Lines{" 2  J. P. C.       -2.00      20.00       -40.00       -7.00      -47.00", " ",
                            "TOTAL              -2.00                  -40.00       -7.00      -47.00",
                            "(1 Employees)"}));
}

TEST_F(LeaveLiabilityTest, ThePartYearShareIsRoundedToCentsBeforeThePayIsWorkedOut) {
  // 100 hours less 7.6 absent: 92.4 x 152 / 1976 = 7.10769...; with a credit of 0.001
  // 7.1087 rounds to 7.11, whose pay at 20.00 is 142.20 (not 142.17 from the unrounded
  // credit), loading 24.885 to 24.89 (floating, rounded), total 167.09.
  Permanent(1, "Kate", "", "Smith", 100, 0.001);
  common::AccumRecord a = fx.Read<common::AccumRecord>(common::kAccumFile, 1);
  a.absentHoursSinceUpdate = ReportsFixture::Money(7.6);
  fx.SetAccum(1, a);
  const ReportsFixture::Built b = fx.BuildReport(reports::kLeaveLiability);
  ASSERT_FALSE(b.lines.empty());
  EXPECT_EQ(b.lines[0], " 1  K. S.           7.11      20.00       142.20       24.89      167.09");
}

TEST_F(LeaveLiabilityTest, AListedEmployeeOnAnAwardOfNoNormalHoursStopsTheBuild) {
  Permanent(1, "Kate", "", "Smith", 1976, 10);
  Permanent(2, "John", "Paul", "Citizen", 1000, 0);
  common::EmployeeRecord john = fx.Read<common::EmployeeRecord>(common::kEmployeeFile, 2);
  john.awardNumber = 2;  // the initial award 2: no normal hours
  fx.SetEmployee(2, john);
  const ReportsFixture::Built b = fx.BuildReport(reports::kLeaveLiability, "ALL", "", "c");
  ASSERT_EQ(b.boxes.size(), 1u);
  EXPECT_EQ(b.boxes[0].title, "Create Report");
  EXPECT_EQ(b.boxes[0].text, "There has been a DOS 11 error.");
  EXPECT_EQ(b.lines, (Lines{" 1  K. S.         162.00      20.00      3240.00      567.00     3807.00"}));
}

TEST_F(LeaveLiabilityTest, AnAwardOfNoNormalHoursStopsNothingWhenItsEmployeesAreLeftOut) {
  Permanent(1, "Kate", "", "Smith", 1976, 10);
  Permanent(2, "Cas", "", "Ual", 1976, 10, "C");
  common::EmployeeRecord casual = fx.Read<common::EmployeeRecord>(common::kEmployeeFile, 2);
  casual.awardNumber = 2;
  fx.SetEmployee(2, casual);
  const ReportsFixture::Built b = fx.BuildReport(reports::kLeaveLiability);
  EXPECT_TRUE(b.boxes.empty());
  EXPECT_EQ(b.lines.back(), "(1 Employees)");
}

TEST_F(LeaveLiabilityTest, TheAwardOfEveryNumberIsReadSoAnAwardNumberOfNoughtStopsTheBuild) {
  Permanent(1, "Kate", "", "Smith", 1976, 10);
  common::EmployeeRecord freed = common::EmployeeRecord::Initial(5);
  freed.awardNumber = 0;  // a free number, but its award is read all the same
  fx.SetEmployee(5, freed);
  const ReportsFixture::Built b = fx.BuildReport(reports::kLeaveLiability, "ALL", "", "c");
  ASSERT_EQ(b.boxes.size(), 1u);
  EXPECT_EQ(b.boxes[0].text, "There has been a DOS 63 error.");
  EXPECT_EQ(b.lines.size(), 1u);
}

TEST_F(LeaveLiabilityTest, RetryAfterTheErrorBuildsAgainFromNoughtWithoutTheFailedLines) {
  Permanent(1, "Kate", "", "Smith", 1976, 10);
  Permanent(2, "John", "Paul", "Citizen", 1000, 0);
  common::EmployeeRecord john = fx.Read<common::EmployeeRecord>(common::kEmployeeFile, 2);
  john.awardNumber = 2;
  fx.SetEmployee(2, john);
  // Retry fails the same way; then Cancel.
  const ReportsFixture::Built b = fx.BuildReport(reports::kLeaveLiability, "ALL", "", "{ENTER}c");
  EXPECT_EQ(b.boxes.size(), 2u);
  EXPECT_EQ(b.lines, (Lines{" 1  K. S.         162.00      20.00      3240.00      567.00     3807.00"}));
}

// ---- 47: the awards in use ----

TEST_F(EmployeeListsTest, TheAwardListShowsTheNamedAwardsTrimmedAndTheirCount) {
  common::AwardRecord clerks = common::AwardRecord::Initial(1);
  clerks.name = FieldText("  Clerks", 15);
  fx.SetAward(1, clerks);
  common::AwardRecord unused = common::AwardRecord::Initial(2);
  unused.name = FieldText(std::string(1, common::EmptyRecordMark) + "Old award", 15);
  fx.SetAward(2, unused);
  common::AwardRecord metal = common::AwardRecord::Initial(3);
  metal.name = FieldText("Metal Trades", 15);
  fx.SetAward(3, metal);
  common::AwardRecord blank = common::AwardRecord::Initial(4);
  blank.name = FieldText("", 15);
  fx.SetAward(4, blank);
  const ReportsFixture::Built b = fx.BuildReport(reports::kAwardIdNames);
  EXPECT_EQ(b.caption, "Award ID-Name List");
  EXPECT_EQ(b.heading, "ID  Award Name");
  EXPECT_EQ(b.lines, (Lines{" 1  Clerks", " 3  Metal Trades", " ", "(2 Awards)"}));
}

}  // namespace
}  // namespace reports_test
