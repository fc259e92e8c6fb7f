// The pay screen in whole runs of the system (the in-process chain from the main program's
// start): Calc > Normal Pay, typing hours, Record, Next, Exit and back at the main menu; the
// screen drawn cell by cell against golden texts; Print > Employee > Pay Slips on the screen.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "common/records.h"
#include "platform/term/cp850.h"
#include "tests/kit/headless_system.h"
#include "tests/kit/harness.h"
#include "tests/pay_screen/pay_screen_fixture.h"

namespace paysc {
namespace {

using harness::WholeRun;
using Outcome = term::RunResult::Outcome;

const std::vector<std::string> kToPayRunAndBack{"dorvi32", "dv32_CAL", "dorvi32"};

// The 78 x 25 cells of the centred form (columns 1 to 78 of the screen), one line per row,
// as UTF-8 (the golden files are readable text).
std::string FormCells(const std::string& screenText) {
  std::istringstream rows(screenText);
  std::string row;
  std::string cells;
  while (std::getline(rows, row)) cells += term::Cp850ToUtf8(row.substr(1, 78)) + "\n";
  return cells;
}

std::string Golden(const std::string& name) {
  return FileBytes(fs::path(DORVI_SOURCE_DIR) / "tests" / "pay_screen" / "golden" / name);
}

// The row of the form (0 to 24) in a snapshot.
std::string FormRow(const std::string& snapshot, int row) {
  std::istringstream rows(snapshot);
  std::string line;
  for (int i = 0; i <= row && std::getline(rows, line); ++i) {
  }
  return line.substr(1, 78);
}

class PayScreenRun : public PayScreenData {};

TEST_F(PayScreenRun, NormalPayShowsRecalculatesStoresAndReturnsToTheMenu) {
  // From the menu to the pay screen: employee 1 with the pay calculated.
  // 40 hours and Record: the new pay (40 hours are not the week's 38: the hours warning).
  // Then 38 typed and Next: stored with the amounts of the 40-hour display.
  // Employee 2 (Tab from Next reaches the first field past Exit); 70 typed and Exit: the check
  // uses the figures shown (76 hours fit), so no warning, and 70 is stored. Back at the menu.
  const std::string keys =
      "{ENTER}{ALT-c}n{SNAP}"
      "40{ALT-r}{ENTER}{SNAP}"
      "{TAB}{TAB}{TAB}{TAB}38{ALT-n}{SNAP}"
      "{TAB}{TAB}70{ALT-e}{SNAP}"
      "{ALT-q}e";
  WholeRun run(Inst(), keys);
  const harness::ChainResult result = run.Chain();
  ASSERT_EQ(result.programs, kToPayRunAndBack) << result.exhaustedScreen;
  EXPECT_EQ(result.Last().outcome, Outcome::Ended);
  const auto& snaps = run.System().Snapshots();
  ASSERT_EQ(snaps.size(), 4u);

  // Employee 1 as stored: 38 + 2 hours of overtime.
  EXPECT_TRUE(Contains(FormRow(snaps[0], 0), "C:\\PAY\\PAYPDATA : Employee  1  Weekly Pay Data @ 15/03/1996"))
      << snaps[0];
  EXPECT_TRUE(Contains(FormRow(snaps[0], 19), "$645.50")) << snaps[0];
  EXPECT_TRUE(Contains(FormRow(snaps[0], 21), "$501.70")) << snaps[0];
  // Record with 40 hours: 620.00 + 46.50 + 10.00; tax ((676 + 0.99) x 0.3 - 50) to 5 cents.
  EXPECT_TRUE(Contains(FormRow(snaps[1], 17), "$620.00")) << snaps[1];
  EXPECT_TRUE(Contains(FormRow(snaps[1], 19), "$676.50")) << snaps[1];
  EXPECT_TRUE(Contains(FormRow(snaps[1], 12), "Tax Calculated = $153.10")) << snaps[1];
  EXPECT_TRUE(Contains(FormRow(snaps[1], 21), "$523.40")) << snaps[1];
  // Next: employee 2.
  EXPECT_TRUE(Contains(FormRow(snaps[2], 0), "Employee  2  Fortnightly Pay Data @")) << snaps[2];
  EXPECT_TRUE(Contains(FormRow(snaps[2], 19), "$1520.00")) << snaps[2];
  // Back at the main menu.
  EXPECT_TRUE(Contains(snaps[3], "Dorvi Payroll System V 3.2")) << snaps[3];

  // One hours warning: the 40-hour display of employee 1.
  std::vector<std::string> warnings;
  for (const term::LogEntry& box : run.System().MessageBoxes()) warnings.push_back(box.title);
  EXPECT_EQ(warnings, (std::vector<std::string>{"Employee   1 : Total Hours Error"}));

  // Record 1 holds the 38 hours typed last and exactly the amounts of the 40-hour display.
  common::PayRecord expected = FixturePay(1);
  expected.normalHoursAt[0] = M(38);
  expected.payRdo = "N";
  expected.allowancePay[0] = M(10);
  expected.normalPay = M(620);
  expected.overtimePay = M(46.5);
  expected.grossPay = M(676.5);
  expected.taxPayable = M(153.1);
  expected.enteredTax = M(153.1);  // the tax box as shown
  expected.netPay = M(523.4);
  expected.coinCounts = {5, 0, 1, 0, 0, 1, 1, 0, 2, 0, 0};
  dos::RecordFile paypdata(Inst().DataDir() / "paypdata", common::PayRecord::kLength);
  EXPECT_EQ(paypdata.Read(1), expected.Encode());

  // Record 2: the 70 hours typed before Exit with the pay of the 76 hours shown.
  const common::PayRecord two = StoredPay(2);
  EXPECT_EQ(two.normalHoursAt[0], M(70));
  EXPECT_EQ(two.normalPay, M(1520));
  EXPECT_EQ(two.grossPay, M(1520));
  EXPECT_EQ(two.taxPayable, M(356.6));
  EXPECT_EQ(two.netPay, M(1163.4));
  // Record 3 was never shown.
  EXPECT_EQ(StoredPay(3), FixturePay(3));
}

TEST_F(PayScreenRun, ExitWarnsOnTheHoursOfTheLastDisplayAndStillStores) {
  // 30 hours recorded: the display warns; Exit warns again on those figures and stores.
  WholeRun run(Inst(), "{ENTER}{ALT-c}n30{ALT-r}{ENTER}{ALT-e}{ENTER}{SNAP}{ALT-q}e");
  const harness::ChainResult result = run.Chain();
  ASSERT_EQ(result.programs, kToPayRunAndBack) << result.exhaustedScreen;
  const auto boxes = run.System().MessageBoxes();
  ASSERT_EQ(boxes.size(), 2u);
  for (const term::LogEntry& box : boxes) {
    EXPECT_EQ(box.title, "Employee   1 : Total Hours Error");
    EXPECT_EQ(box.text, "Normal + Sick + Absent + Public Holiday +\rAnnual Leave + A/L PubHol hours not 38.00");
  }
  EXPECT_EQ(StoredPay(1).normalHoursAt[0], M(30));
  EXPECT_EQ(StoredPay(1).normalPay, M(465));
  ASSERT_EQ(run.System().Snapshots().size(), 1u);
  EXPECT_TRUE(Contains(run.System().Snapshots()[0], "Dorvi Payroll System V 3.2"));
}

TEST_F(PayScreenRun, TheWeeklyEmployeeIsDrawnAsTheGoldenScreen) {
  WholeRun run(Inst(), "{ENTER}{ALT-c}n{SNAP}{ALT-e}{ALT-q}e");
  const harness::ChainResult result = run.Chain();
  ASSERT_EQ(result.programs, kToPayRunAndBack) << result.exhaustedScreen;
  ASSERT_EQ(run.System().Snapshots().size(), 1u);
  const std::string cells = FormCells(run.System().Snapshots()[0]);
  EXPECT_EQ(cells, Golden("weekly_edit.txt"));
  // Nothing typed: the stored record now holds the calculated pay.
  EXPECT_EQ(StoredPay(1).grossPay, M(645.5));
  EXPECT_EQ(StoredPay(1).taxPayable, M(143.8));
  EXPECT_EQ(StoredPay(1).netPay, M(501.7));
}

TEST_F(PayScreenRun, PaySlipsOnTheScreenShowTheTradingNameAndStoreNoPay) {
  // The termination pay still open for employee 1, to see the calculation write termpay.
  common::TermPayRecord term = ReadRecord<common::TermPayRecord>(Inst(), common::kTermPayFile, 1);
  term.taxFreeRedundancy = M(100);
  WriteRecord(Inst(), common::kTermPayFile, 1, term);
  const std::string paypdataBefore = FileBytes(Inst().DataDir() / "paypdata");

  // Print > Employee > Pay Slips, answered "S": the screen in view mode; Next, Exit.
  WholeRun run(Inst(), "{ENTER}{ALT-p}eis{ENTER}{SNAP}{ALT-n}{SNAP}{ALT-e}{SNAP}{ALT-q}e");
  const harness::ChainResult result = run.Chain();
  ASSERT_EQ(result.programs, kToPayRunAndBack) << result.exhaustedScreen;
  const auto& snaps = run.System().Snapshots();
  ASSERT_EQ(snaps.size(), 3u);
  EXPECT_TRUE(Contains(FormRow(snaps[0], 0), "Riverside Joinery : Employee  1  Weekly Pay Slip @ 15/03/1996"))
      << snaps[0];
  // Term Pay: the redundancy and the annual leave the calculation added (15.50 x 2.9231 hours).
  EXPECT_TRUE(Contains(FormRow(snaps[0], 19), "$0.00        $0.00        $145.31")) << snaps[0];
  EXPECT_FALSE(Contains(snaps[0], "Record")) << snaps[0];
  EXPECT_FALSE(Contains(snaps[0], "Tax Calculated")) << snaps[0];
  EXPECT_TRUE(Contains(FormRow(snaps[1], 0), "Riverside Joinery : Employee  2  Fortnightly Pay Slip @")) << snaps[1];
  EXPECT_FALSE(Contains(snaps[1], "Record")) << snaps[1];
  EXPECT_TRUE(Contains(snaps[2], "Dorvi Payroll System V 3.2")) << snaps[2];

  // Nothing of the PayRecords was stored, but the calculation wrote the termination pay.
  EXPECT_EQ(FileBytes(Inst().DataDir() / "paypdata"), paypdataBefore);
  EXPECT_EQ(ReadRecord<common::TermPayRecord>(Inst(), common::kTermPayFile, 1).processedFlag, 1);
}

TEST_F(PayScreenRun, ThePaySlipViewOfTheWeeklyEmployeeIsDrawnAsTheGoldenScreen) {
  WholeRun run(Inst(), "{ENTER}{ALT-p}eis{ENTER}{SNAP}{ALT-e}{ALT-q}e");
  const harness::ChainResult result = run.Chain();
  ASSERT_EQ(result.programs, kToPayRunAndBack) << result.exhaustedScreen;
  ASSERT_EQ(run.System().Snapshots().size(), 1u);
  const std::string cells = FormCells(run.System().Snapshots()[0]);
  EXPECT_EQ(cells, Golden("weekly_view.txt"));
  EXPECT_EQ(StoredPay(1), FixturePay(1));
}

}  // namespace
}  // namespace paysc
