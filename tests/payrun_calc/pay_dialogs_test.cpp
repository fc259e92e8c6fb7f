// The calculation's questions and warnings on the forms engine: the allowance input box and
// the total hours message box, answered by keys.

#include <memory>
#include <string>

#include "pay_fixture.h"
#include "platform/forms/forms.h"
#include "tests/kit/headless_system.h"

namespace paytest {
namespace {

class PayDialogsOnScreenTest : public PayFixture {
 protected:
  void SetUp() override {
    PayFixture::SetUp();
    screenDir_ = std::filesystem::temp_directory_path() /
                 ("paycalc-screen-" + std::to_string(::getpid()));
    std::filesystem::remove_all(screenDir_);
    std::filesystem::create_directories(screenDir_);
    pay.normalHoursAt[0] = M(37.5);
    SetAllowance(2, "TOOLS", "H", 12.50);
    pay.allowanceUnits[1] = M(2);
  }
  void TearDown() override {
    system_.reset();
    std::filesystem::remove_all(screenDir_);
    PayFixture::TearDown();
  }
  term::HeadlessSystem& Start(const std::string& keys) {
    system_ = std::make_unique<term::HeadlessSystem>(
        term::HeadlessSystem::Options{screenDir_, {1996, 3, 15}, keys});
    return *system_;
  }
  void CalcOnScreen(term::HeadlessSystem& hs) {
    payrun::FormsPayDialogs onScreen(hs.Engine());
    payrun::PayCalc calc = Calc(onScreen);
    payrun::CalcEmployeePay(calc, pay.grossPay + pay.netPay);
  }

  std::filesystem::path screenDir_;
  std::unique_ptr<term::HeadlessSystem> system_;
};

TEST_F(PayDialogsOnScreenTest, AllowanceQuestionAndHoursWarning) {
  term::HeadlessSystem& hs = Start("{SNAP}3{ENTER}{SNAP}{ENTER}");
  CalcOnScreen(hs);

  EXPECT_EQ(pay.allowanceUnits[1], M(3));
  EXPECT_EQ(pay.allowancePay[1], M(37.50));
  ASSERT_EQ(hs.InputBoxes().size(), 1u);
  const term::LogEntry box = hs.InputBoxes()[0];
  EXPECT_EQ(box.title, "Employee  7");
  EXPECT_EQ(box.text, "Enter Number of Hours for\rAllowance 2 : TOOLS" + std::string(25, ' ') +
                          "\r    ... OR ...\r\rClick OK or Cancel or Press Enter or Esc to accept default.");
  EXPECT_EQ(box.defaultText, " 2");
  EXPECT_EQ(box.answer, "3");
  EXPECT_FALSE(box.cancelled);

  ASSERT_EQ(hs.MessageBoxes().size(), 1u);
  const term::LogEntry warning = hs.MessageBoxes()[0];
  EXPECT_EQ(warning.title, "Employee   7 : Total Hours Error");
  EXPECT_EQ(warning.text,
            "Normal + Sick + Absent + Public Holiday +\rAnnual Leave + A/L PubHol hours not 38.00");
  EXPECT_EQ(warning.flags, forms::kOkOnly + forms::kStop);
  EXPECT_EQ(warning.answer, "OK");

  ASSERT_EQ(hs.Snapshots().size(), 2u);
  EXPECT_NE(hs.Snapshots()[0].find("Enter Number of Hours for"), std::string::npos) << hs.Snapshots()[0];
  EXPECT_NE(hs.Snapshots()[0].find("Allowance 2 : TOOLS"), std::string::npos) << hs.Snapshots()[0];
  EXPECT_NE(hs.Snapshots()[1].find("Total Hours Error"), std::string::npos) << hs.Snapshots()[1];
}

TEST_F(PayDialogsOnScreenTest, EscKeepsTheUnits) {
  term::HeadlessSystem& hs = Start("9{ESC}{ENTER}");
  CalcOnScreen(hs);
  ASSERT_EQ(hs.InputBoxes().size(), 1u);
  EXPECT_TRUE(hs.InputBoxes()[0].cancelled);
  EXPECT_EQ(pay.allowanceUnits[1], M(2));
  EXPECT_EQ(pay.allowancePay[1], M(25));
}

// A question the script does not answer fails at once instead of waiting.
TEST_F(PayDialogsOnScreenTest, UnansweredQuestionFailsAtOnce) {
  term::HeadlessSystem& hs = Start("");
  EXPECT_THROW(CalcOnScreen(hs), term::ScriptExhausted);
}

}  // namespace
}  // namespace paytest
