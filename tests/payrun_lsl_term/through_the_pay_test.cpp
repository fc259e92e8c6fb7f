// The two screens in whole runs of the system from the main menu (the in-process chain): the
// long-service-leave payment apportioned, the termination pay entered, the next pay taking it
// in and taxing it, and the screens locked after it; the stale termination tax; the start-up's
// dispatch of codes 1 and 2.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "common/control.h"
#include "payrun/calc_lsl.h"
#include "payrun/term_pay_screen.h"
#include "tests/payrun_lsl_term/lsl_term_fixture.h"

namespace lslterm {
namespace {

using harness::WholeRun;
using payrun::CalcLSL;
using payrun::dv32fm15;

// The worked example typed into the long-service-leave screen and recorded.
constexpr const char* kApportionExample =
    "{ALT-c}a10000{TAB}50{TAB}3650{TAB}3000{TAB}1000{TAB}10{TAB}5{ALT-r}{SNAP}{ALT-e}";
constexpr const char* kNormalPayAndBack = "{ALT-c}n{SNAP}{ALT-e}";
constexpr const char* kQuit = "{ALT-q}e";

std::vector<std::string> Repeat(const std::vector<std::string>& unit, int times) {
  std::vector<std::string> all{"dorvi32"};
  for (int i = 0; i < times; ++i) all.insert(all.end(), unit.begin(), unit.end());
  return all;
}

class ThroughThePay : public LslTermData {
 protected:
  common::PayRecord StoredPay() const { return Read<common::PayRecord>(common::kPayFile, 1); }
};

TEST_F(ThroughThePay, ATerminationIsPaidAndTaxedByTheNextPayAndThenLocked) {
  // Pay AL Bonus Yes is clicked on its option (screen row 6, column 30: the form stands at
  // column 1, row 1).
  const std::string keys = std::string("{ENTER}") + kApportionExample +
                           "{ALT-c}t1000{TAB}1500{CLICK 6,30}{ALT-r}{SNAP}{ALT-e}" + kNormalPayAndBack +
                           "{ALT-c}t{SNAP}{ALT-e}{ALT-c}a{SNAP}{ALT-e}" + kQuit;
  WholeRun run(Inst(), keys);
  const harness::ChainResult result = run.Chain();
  ASSERT_EQ(result.programs, Repeat({"dv32_CAL", "dorvi32"}, 5)) << result.exhaustedScreen;
  const auto& snaps = run.System().Snapshots();
  ASSERT_EQ(snaps.size(), 5u);

  // The apportionment.
  EXPECT_TRUE(Contains(snaps[0], "C:\\PAY\\TERMPAY : Employee  1  Apportion LSL Data @ 15/03/1996")) << snaps[0];
  EXPECT_TRUE(Contains(snaps[0], "$2400.00")) << snaps[0];
  EXPECT_TRUE(Contains(snaps[0], "$5200.00")) << snaps[0];
  // The termination pay: the portions, the bonuses and the gross.
  EXPECT_TRUE(Contains(snaps[1], "C:\\PAY\\TERMPAY : Employee  1  Termination Pay Data @ 15/03/1996")) << snaps[1];
  EXPECT_TRUE(Contains(snaps[1], "Bonus $175.00")) << snaps[1];
  EXPECT_TRUE(Contains(snaps[1], "Bonus $262.50")) << snaps[1];
  EXPECT_TRUE(Contains(snaps[1], "$5200.00")) << snaps[1];
  EXPECT_TRUE(Contains(snaps[1], "$12937.50")) << snaps[1];
  EXPECT_FALSE(Contains(snaps[1], "TAX PAYABLE")) << snaps[1];
  // The pay: 760.00 and the termination pay.
  EXPECT_TRUE(Contains(snaps[2], "$13697.50")) << snaps[2];
  EXPECT_TRUE(Contains(snaps[2], "$4001.90")) << snaps[2];
  EXPECT_TRUE(Contains(snaps[2], "$9695.60")) << snaps[2];
  const common::PayRecord pay = StoredPay();
  EXPECT_EQ(pay.grossPay, M(13697.5));
  EXPECT_EQ(pay.taxPayable, M(4001.9));
  EXPECT_EQ(pay.netPay, M(9695.6));
  const TermPayRecord t = StoredTermPay();
  EXPECT_EQ(t.alBonusPost93, M(262.5));
  EXPECT_EQ(t.termPayTax, M(3794.45));
  EXPECT_EQ(t.processedFlag, 1);
  // The termination screen after the pay: the tax and the net, only Zero left.
  EXPECT_TRUE(Contains(snaps[3], "TAX PAYABLE")) << snaps[3];
  EXPECT_TRUE(Contains(snaps[3], "$3794.45")) << snaps[3];
  EXPECT_TRUE(Contains(snaps[3], "NET TERMINATION PAY")) << snaps[3];
  EXPECT_TRUE(Contains(snaps[3], "$9143.05")) << snaps[3];
  EXPECT_FALSE(Contains(snaps[3], "Record")) << snaps[3];
  EXPECT_TRUE(Contains(snaps[3], "Zero")) << snaps[3];
  // The long-service-leave screen: no Record.
  EXPECT_FALSE(Contains(snaps[4], "Record")) << snaps[4];
  EXPECT_TRUE(Contains(snaps[4], "Zero")) << snaps[4];

  // The same two screens opened again over the data: red figures, entries disabled.
  {
    ScreenRun<dv32fm15> s(Inst());
    dv32fm15& f = s.S();
    for (forms::Label* red : {&f.lblGrossTermPay, &f.lblTermPayTax, &f.lblNetTermPay}) {
      EXPECT_EQ(red->ForeColor(), dv32fm15::kRed) << red->Name();
    }
    EXPECT_FALSE(f.FieldBoxes[1].Enabled());
    EXPECT_FALSE(f.optALBonusYes.Enabled());
    EXPECT_FALSE(f.cmdRecordChanges->Visible());
    EXPECT_TRUE(f.cmdZero.Visible());
    EXPECT_FALSE(f.cmdPrint->Visible());
  }
  ScreenRun<CalcLSL> s(Inst());
  EXPECT_FALSE(s.S().FieldBoxes[0].Enabled());
  EXPECT_FALSE(s.S().cmdRecordChanges->Visible());
}

TEST_F(ThroughThePay, AStoredTerminationTaxIsChargedOnlyWhileThereAreTerminationAmounts) {
  // The three portions alone, then the pay; then Zero on the long-service-leave screen and the
  // pay again.
  const std::string keys = std::string("{ENTER}") + kApportionExample + kNormalPayAndBack +
                           "{ALT-c}a{ALT-z}{SNAP}{ALT-e}" + kNormalPayAndBack + kQuit;
  WholeRun run(Inst(), keys);
  const harness::ChainResult result = run.Chain();
  ASSERT_EQ(result.programs, Repeat({"dv32_CAL", "dorvi32"}, 4)) << result.exhaustedScreen;
  const auto& snaps = run.System().Snapshots();
  ASSERT_EQ(snaps.size(), 4u);

  // The first pay: 760.00 + 10000.00, the termination tax 2746.90 on top of 207.45.
  EXPECT_TRUE(Contains(snaps[1], "$10760.00")) << snaps[1];
  EXPECT_TRUE(Contains(snaps[1], "$2954.35")) << snaps[1];
  EXPECT_TRUE(Contains(snaps[1], "$7805.65")) << snaps[1];
  // Zero: the portions gone, the record still processed.
  EXPECT_TRUE(Contains(snaps[2], "$0.00")) << snaps[2];
  const TermPayRecord t = StoredTermPay();
  EXPECT_EQ(t.processedFlag, 1);
  EXPECT_EQ(t.termPayTax, M(2746.9));
  EXPECT_EQ(t.lslPayPre78, M(0));
  // The next pay charges no termination tax.
  EXPECT_TRUE(Contains(snaps[3], "$760.00")) << snaps[3];
  EXPECT_TRUE(Contains(snaps[3], "$207.45")) << snaps[3];
  EXPECT_TRUE(Contains(snaps[3], "$552.55")) << snaps[3];
  const common::PayRecord pay = StoredPay();
  EXPECT_EQ(pay.grossPay, M(760));
  EXPECT_EQ(pay.taxPayable, M(207.45));
  EXPECT_EQ(pay.netPay, M(552.55));
}

TEST_F(ThroughThePay, TheFirstPayStoresTheTerminationTaxOfThePortions) {
  WholeRun run(Inst(), std::string("{ENTER}") + kApportionExample + kNormalPayAndBack + kQuit);
  const harness::ChainResult result = run.Chain();
  ASSERT_EQ(result.programs, Repeat({"dv32_CAL", "dorvi32"}, 2)) << result.exhaustedScreen;
  const TermPayRecord t = StoredTermPay();
  EXPECT_EQ(t.termPayTax, M(2746.9));
  EXPECT_EQ(t.processedFlag, 1);
  const common::PayRecord pay = StoredPay();
  EXPECT_EQ(pay.grossPay, M(10760));
  EXPECT_EQ(pay.taxPayable, M(2954.35));
  EXPECT_EQ(pay.netPay, M(7805.65));
}

// ---- the start-up's dispatch ----

TEST_F(ThroughThePay, Codes1And2OpenTheirScreensAndHandBackAtExit) {
  struct Case {
    int code;
    const char* caption;
  } cases[] = {
      {1, "C:\\PAY\\TERMPAY : Employee  1  Apportion LSL Data @ 15/03/1996"},
      {2, "C:\\PAY\\TERMPAY : Employee  1  Termination Pay Data @ 15/03/1996"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    Inst().SetHandOver(c.code);
    WholeRun run(Inst(), "{SNAP}{ALT-e}");
    const term::RunResult r = run.RunOne("dv32_CAL");
    EXPECT_EQ(r.outcome, term::RunResult::Outcome::Chained);
    EXPECT_EQ(r.program, "dorvi32.exe");
    ASSERT_EQ(run.System().Snapshots().size(), 1u);
    EXPECT_TRUE(Contains(run.System().Snapshots()[0], c.caption)) << run.System().Snapshots()[0];
    EXPECT_TRUE(run.System().MessageBoxes().empty());
    EXPECT_EQ(Inst().Control().menuChoice, common::kHandedBack);
    EXPECT_EQ(Inst().Control().startFlag, 0);
  }
}

TEST(LslTermStart, BothScreensRefuseDataThatWasNeverInitialised) {
  for (int code : {1, 2}) {
    SCOPED_TRACE(code);
    harness::Installation inst;
    inst.SetHandOver(code);
    WholeRun run(inst, "{ENTER}");
    const term::RunResult r = run.RunOne("dv32_CAL");
    EXPECT_EQ(r.outcome, term::RunResult::Outcome::Chained);
    EXPECT_EQ(r.program, "dorvi32.exe");
    EXPECT_EQ(harness::DialogTitles(run.System()),
              (std::vector<std::string>{"Initialization Check|Data file not Initialized."}));
    EXPECT_EQ(fs::file_size(inst.DataDir() / "termpay"), 0u);
  }
}

}  // namespace
}  // namespace lslterm
