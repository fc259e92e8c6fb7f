// The controls of the allowances, accumulated data and employer details forms besides their
// boxes: every label, button and list where its form puts it, with its size and TabIndex, as
// one table over the three forms. The focus order of the buttons is what keys typed after a
// button reach; the printed images show none of the buttons and nothing of TabIndex.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "editors/shared/editor_start.h"
#include "tests/editors_data/data_fixture.h"

namespace {

using namespace data_test;

enum class Screen { kAllowances, kAccum, kEmployer };

struct ControlCase {
  Screen screen;
  const char* name;
  int left, top, width, height, tabIndex;
};

void PrintTo(const ControlCase& c, std::ostream* os) { *os << c.name; }

void ExpectPlace(forms::Form& form, const ControlCase& c) {
  const forms::Control* control = editors::FindControl(form, c.name);
  ASSERT_NE(control, nullptr) << c.name;
  EXPECT_EQ(control->Left(), c.left);
  EXPECT_EQ(control->Top(), c.top);
  EXPECT_EQ(control->Width(), c.width);
  EXPECT_EQ(control->Height(), c.height);
  EXPECT_EQ(control->TabIndex(), c.tabIndex);
}

class DataFormControls : public testing::TestWithParam<ControlCase> {};

TEST_P(DataFormControls, StandWhereTheirFormPutsThem) {
  const ControlCase& c = GetParam();
  DataFixture f;
  if (c.screen == Screen::kEmployer) {
    CoeScreen s(f, 1);
    ExpectPlace(s.R().fm13.Get(), c);
  } else if (c.screen == Screen::kAllowances) {
    EeeScreen s(f, 1);
    ExpectPlace(s.R().fm11.Get(), c);
  } else {
    EeeScreen s(f, 3);
    ExpectPlace(s.R().fm12.Get(), c);
  }
}

constexpr Screen kA = Screen::kAllowances;
constexpr Screen kC = Screen::kAccum;
constexpr Screen kE = Screen::kEmployer;

INSTANTIATE_TEST_SUITE_P(
    Controls, DataFormControls,
    testing::Values(
        // dv32fm11: the buttons, the name labels and the list.
        ControlCase{kA, "cmdSelectEmployee", 65, 1, 10, 2, 30}, ControlCase{kA, "cmdRecordChanges", 65, 3, 10, 2, 31},
        ControlCase{kA, "cmdPreviousEmployee", 65, 5, 10, 2, 32}, ControlCase{kA, "cmdNextEmployee", 65, 7, 10, 2, 33},
        ControlCase{kA, "cmdPrint", 65, 11, 10, 2, 34}, ControlCase{kA, "lblFirstName", 1, 1, 11, 1, 35},
        ControlCase{kA, "cmdExitButton", 65, 16, 10, 2, 36}, ControlCase{kA, "lblMiddleName", 12, 1, 11, 1, 37},
        ControlCase{kA, "lblSurname", 24, 1, 23, 1, 38}, ControlCase{kA, "lstEmployee", 36, 1, 27, 11, 56},
        // dv32fm12: in TabIndex order.
        ControlCase{kC, "cmdSelectEmployee", 59, 1, 10, 2, 7}, ControlCase{kC, "cmdRecordChanges", 59, 3, 10, 2, 8},
        ControlCase{kC, "cmdPreviousEmployee", 59, 5, 10, 2, 9}, ControlCase{kC, "cmdNextEmployee", 59, 7, 10, 2, 10},
        ControlCase{kC, "cmdPrint", 59, 12, 10, 2, 11}, ControlCase{kC, "cmdExitButton", 59, 17, 10, 2, 12},
        ControlCase{kC, "lblFirstName", 1, 2, 12, 1, 13}, ControlCase{kC, "lblMiddleName", 13, 2, 13, 1, 14},
        ControlCase{kC, "lblSurname", 26, 2, 17, 1, 15}, ControlCase{kC, "lblTotalHours", 1, 4, 30, 1, 16},
        ControlCase{kC, "lblSickLeaveCredit", 1, 13, 20, 1, 17}, ControlCase{kC, "lblRDOHours", 1, 15, 9, 1, 18},
        ControlCase{kC, "lblRDOCredit", 1, 17, 11, 1, 19}, ControlCase{kC, "lblAbsentUnworkedHours", 1, 6, 25, 2, 20},
        ControlCase{kC, "lblAnnLeaveCredit", 1, 11, 21, 1, 21}, ControlCase{kC, "lstEmployee", 31, 1, 27, 12, 22},
        ControlCase{kC, "lblTotalGrossPay", 1, 9, 35, 1, 23},
        // dv32fm13: the labels and the three buttons.
        ControlCase{kE, "lblCoName", 2, 1, 14, 1, 26}, ControlCase{kE, "lblCompanyName", 16, 1, 35, 1, 25},
        ControlCase{kE, "lblTradeName", 2, 3, 13, 1, 27}, ControlCase{kE, "lblTradingName", 16, 3, 26, 1, 28},
        ControlCase{kE, "lblStreet", 2, 5, 7, 1, 15}, ControlCase{kE, "lblSuburb", 2, 8, 7, 1, 22},
        ControlCase{kE, "lblState", 23, 8, 6, 1, 23}, ControlCase{kE, "lblPostCode", 33, 8, 10, 1, 17},
        ControlCase{kE, "lblTelephone", 2, 11, 10, 1, 18}, ControlCase{kE, "lblACNNo", 2, 14, 15, 1, 29},
        ControlCase{kE, "lblTaxFileNo", 20, 14, 16, 1, 30}, ControlCase{kE, "lblGroupTaxNo", 38, 14, 13, 1, 19},
        ControlCase{kE, "lblBank", 2, 17, 5, 1, 20}, ControlCase{kE, "lblUserNo", 12, 17, 7, 1, 21},
        ControlCase{kE, "lblBSBNo", 24, 17, 6, 1, 16}, ControlCase{kE, "lblACNo", 38, 17, 11, 1, 24},
        ControlCase{kE, "cmdRecordChanges", 62, 4, 10, 2, 12}, ControlCase{kE, "cmdPrint", 62, 14, 10, 2, 13},
        ControlCase{kE, "cmdExitButton", 62, 17, 10, 2, 14}),
    [](const testing::TestParamInfo<ControlCase>& i) {
      const char* form = i.param.screen == kA ? "fm11_" : i.param.screen == kC ? "fm12_" : "fm13_";
      return std::string(form) + i.param.name;
    });

}  // namespace
