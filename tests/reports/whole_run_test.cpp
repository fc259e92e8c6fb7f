// The pay-group reports reached from the main menu on the in-process chain: Print > Pay >
// Coinage and Totals, Print > Lists > Bank Payment and Pay Analysis.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/records.h"
#include "common/text.h"
#include "tests/kit/harness.h"
#include "tests/kit/headless_system.h"

namespace {

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

common::Currency M(double v) { return common::Currency::From(v); }

void WriteWeeklyEmployee(const harness::Installation& inst) {
  common::EmployeeRecord e = common::EmployeeRecord::Initial(1);
  e.firstName = common::FieldText("Kate", 10);
  e.middleName = common::FieldText("", 10);
  e.surname = common::FieldText("Smith", 20);
  e.status = "A";
  e.payFrequency = "W";
  e.bsb = "062-001";
  e.accountNumber = "000987654";
  e.eftId = "000001";
  harness::WriteRecord(inst.DataDir(), common::kEmployeeFile, 1, e);
  common::PayRecord p = common::PayRecord::Initial(1);
  p.grossPay = M(500);
  p.taxPayable = M(77.75);
  p.netPay = M(422.25);
  p.coinCounts = {4, 0, 1, 0, 0, 1, 0, 0, 1, 0, 1};
  harness::WriteRecord(inst.DataDir(), common::kPayFile, 1, p);
}

TEST(ReportsWholeRun, ThePrintMenuReachesThePayGroupReports) {
  ASSERT_NE(harness::Entry("dorvi32"), nullptr);
  ASSERT_NE(harness::Entry("dv32_PRN"), nullptr);
  struct Case {
    const char* menuKeys;
    const char* title;
    const char* shown;  // on the report screen
    const char* line;   // printed
  } cases[] = {
      {"{ALT-p}pc", "Weekly Coinage List", " 1  K. S.         4     0     1", " 1  K. S.         4     0     1"},
      {"{ALT-p}pt", "Weekly Pay Period Totals", "Total for              Total amount",
       "Gross Pay                    500.00"},
      {"{ALT-p}lb", "Weekly Bank Payment List", " 1  K. Smith                    062-001",
       " 1  K. Smith                    062-001"},
      {"{ALT-p}ly", "Weekly Pay Analysis", " 1  K. S.         500.00      77.75", " 1  K. S.         500.00      77.75"},
  };
  for (const Case& c : cases) {
    harness::Installation inst;
    WriteWeeklyEmployee(inst);
    // The payroll date, the menu path, "Weekly Pays", the report, Print, Exit, the menu, Quit.
    harness::WholeRun run(inst, std::string("15031996{ENTER}") + c.menuKeys +
                                    "{DOWN}{DOWN}{ENTER}{SNAP}{ALT-p}{ALT-e}{SNAP}{ALT-q}e");
    const harness::ChainResult result = run.Chain();
    ASSERT_EQ(result.programs, (std::vector<std::string>{"dorvi32", "dv32_PRN", "dorvi32"}))
        << c.title << result.exhaustedScreen;
    const auto& snaps = run.System().Snapshots();
    ASSERT_EQ(snaps.size(), 2u) << c.title;
    EXPECT_TRUE(Contains(snaps[0], c.title)) << snaps[0];
    EXPECT_TRUE(Contains(snaps[0], c.shown)) << snaps[0];
    EXPECT_TRUE(Contains(snaps[1], "Date = 15/03/1996")) << snaps[1];
    EXPECT_TRUE(run.System().MessageBoxes().empty()) << c.title;
    const std::string printed = harness::FileBytes(inst.Dir() / "ports" / "lpt1");
    EXPECT_TRUE(Contains(printed, " : " + std::string(c.title) + " @ 15/03/1996  (Page 1)\r\n")) << printed;
    EXPECT_TRUE(Contains(printed, std::string(" ") + c.line)) << printed;
  }
}

}  // namespace
