#include <gtest/gtest.h>

#include <string>

#include "screens/pay_selection.h"
#include "screens/select_ee_form.h"

namespace screens {
namespace {

TEST(PickPaySelection, FollowsTheRuleTableFromTheTop) {
  PaySelection before;
  before.firstEmployee = 42;
  before.lastEmployee = 43;
  before.groupCode = "X";
  struct Case {
    const char* line;
    PickKind kind;
    int first;
    int last;
    const char* group;
  } cases[] = {
      {"07.  J. A. Citizen   ", PickKind::kOneEmployee, 7, 7, "ALL"},
      {"23.  M.  . Smith     ", PickKind::kOneEmployee, 23, 23, "ALL"},
      {"All Employees", PickKind::kAllEmployees, 1, 99, "ALL"},
      {"Weekly Pays", PickKind::kPayGroup, 1, 99, "W"},
      {"Fortnightly Pays", PickKind::kPayGroup, 1, 99, "F"},
      {"Monthly Pays", PickKind::kPayGroup, 1, 99, "M"},
      // the reports' start-from line keeps the first employee, to be asked for later
      {"Start From Employee", PickKind::kStartFrom, 42, 99, "SA"},
      // no line highlighted: two blanks, whose value is 0
      {"", PickKind::kOneEmployee, 0, 0, "ALL"},
      // the comparisons are exact: a small letter is "anything else"
      {"all employees", PickKind::kOneEmployee, 0, 0, "ALL"},
  };
  for (const Case& c : cases) {
    const PaySelection s = PickPaySelection(c.line, before);
    EXPECT_EQ(s.picked, c.kind) << c.line;
    EXPECT_EQ(s.firstEmployee, c.first) << c.line;
    EXPECT_EQ(s.lastEmployee, c.last) << c.line;
    EXPECT_EQ(s.groupCode, c.group) << c.line;
  }
}

}  // namespace
}  // namespace screens
