// The list reports as the printer port receives them, byte for byte against golden files:
// lines end CR LF, a page eject is a form feed, every list line printed one blank in.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "common/records.h"
#include "common/text.h"
#include "reports/reports_run.h"
#include "tests/reports/fixture/reports_fixture.h"
#include "tests/reports_lists/lists_fixture.h"

namespace reports_test {
namespace {

using common::FieldText;

std::string Golden(std::string_view name) {
  const std::filesystem::path path = std::filesystem::path(DORVI_SOURCE_DIR) / "tests" / "reports_lists" / "golden" /
                                     std::string(name);
  std::ifstream in(path, std::ios::binary);
  EXPECT_TRUE(in.good()) << path;
  return std::string((std::istreambuf_iterator<char>(in)), {});
}

class PrintedListsTest : public ::testing::Test {
 protected:
  ReportsFixture fx;
};

TEST_F(PrintedListsTest, PersonalSuperPickedOnTheNameListPrintsTheChosenNameWithItsFillingBlanks) {
  const char* funds[] = {"Alpha", " alpha ", "Beta"};
  const double supers[] = {45.50, 30.00, 99.00};
  const int numbers[] = {1, 5, 6};
  const char* names[][2] = {{"Kate", "Smith"}, {"Ann", "Lee"}, {"Ben", "Hur"}};
  for (int i = 0; i < 3; ++i) {
    common::EmployeeRecord e = ReportsFixture::Employee(numbers[i], names[i][0], "", names[i][1]);
    e.superFund = FieldText(funds[i], 10);
    fx.SetEmployee(numbers[i], e);
    common::TotalsRecord month = common::TotalsRecord::Initial(numbers[i]);
    month.employeeSuper = ReportsFixture::Money(supers[i]);
    fx.SetTotals(common::kEmployeeMtdFile, numbers[i], month);
  }
  // The name list offers Alpha and Beta; a double click on its first line picks "Alpha     ".
  const ReportsFixture::Run r =
      RunReportsOn(fx, reports::kEmployeeSuper, {1996, 3, 15}, "{DCLICK 9,32}{SNAP}{ALT-p}{ALT-e}");
  ASSERT_TRUE(r.HandedBack()) << r.result.errorText;
  ASSERT_EQ(r.snapshots.size(), 1u);
  EXPECT_NE(r.snapshots[0].find("Personal Super to Alpha"), std::string::npos) << r.snapshots[0];

  const std::string printed = fx.Printed();
  const std::vector<std::string> lines = PrintedLines(printed);
  ASSERT_GE(lines.size(), 4u);
  EXPECT_EQ(lines[0], " Acme Traders : Personal Super to Alpha      @ 15/03/1996  (Page 1)");
  EXPECT_EQ(lines[3], " ID  First Name  Middle Name   Surname                       Contribution");
  EXPECT_EQ(printed, Golden("personal_super_alpha.prn"));
}

TEST_F(PrintedListsTest, FiftyOneLinesFillPageOneAndTheEjectBringsAnEmptyPageTwoHeader) {
  // 49 used employees: 49 lines, the blank line and the count make 51.
  for (int n = 1; n <= 49; ++n) {
    const std::string first = "Emp" + std::to_string(n);
    fx.SetEmployee(n, ReportsFixture::Employee(n, first, n % 2 == 0 ? "Middle" : "", "Loyee", n % 3 == 0 ? "D" : "A"));
  }
  const ReportsFixture::Built b = fx.BuildReport(reports::kEmployeeIdNames, "ALL", "", "", true);
  ASSERT_EQ(b.lines.size(), 51u);
  const std::string printed = fx.Printed();
  const std::string tail =
      "(49 Employees)\r\n\f Acme Traders : Employee ID-Name List @ 15/03/1996  (Page 2)\r\n\r\n\r\n"
      " ID  First Name  Middle Name   Surname                             Status\r\n\r\n";
  ASSERT_GE(printed.size(), tail.size());
  EXPECT_EQ(printed.substr(printed.size() - tail.size()), tail);
  EXPECT_EQ(printed, Golden("employee_id_names_49.prn"));
}

TEST_F(PrintedListsTest, TheReconciliationPrintsItsThirtyLinesUnderItsOwnHeading) {
  fx.SetEmployee(1, ReportsFixture::Employee(1, "Kate", "", "Smith"));
  common::TotalsRecord month = common::TotalsRecord::Initial(1);
  month.normalHours = ReportsFixture::Money(152);
  month.grossPay = ReportsFixture::Money(3040);
  month.netPay = ReportsFixture::Money(2431.25);
  common::TotalsRecord year = month;
  year.normalHours = ReportsFixture::Money(1976);
  fx.SetTotals(common::kEmployeeMtdFile, 1, month);
  fx.SetTotals(common::kEmployeeYtdFile, 1, year);
  fx.SetTotals(common::kEmployerMtdFile, 1, month);
  fx.SetTotals(common::kEmployerYtdFile, 1, year);
  const ReportsFixture::Built b = fx.BuildReport(reports::kReconciliation, "ALL", "", "", true);
  EXPECT_EQ(fx.Printed(), Golden("reconciliation.prn"));
}

}  // namespace
}  // namespace reports_test
