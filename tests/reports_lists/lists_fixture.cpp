/*
 * Gives the list tests direct access to the thirty totals fields, a complete headless run of the
 * reports program, and the list part of a printed page.
 */
#include "tests/reports_lists/lists_fixture.h"

#include "reports/reports_main.h"

namespace reports_test {

// The pointers lead into the caller's record and must not outlive it. Their order is that of the
// reconciliation lines.
std::array<common::Currency*, 30> ThirtyFields(common::TotalsRecord& t) {
  return {&t.normalHours,      &t.overtimeHours,     &t.sickHours,       &t.absentHours,     &t.publicHolidayHours,
          &t.annualLeaveHours, &t.allowancePay[0],   &t.allowancePay[1], &t.allowancePay[2], &t.allowancePay[3],
          &t.allowancePay[4],  &t.normalPay,         &t.sickPay,         &t.rdoPay,          &t.preCalcPay,
          &t.overtimePay,      &t.holidayPay,        &t.holidayLoadingPay, &t.lsTermPay,     &t.alTermPay,
          &t.eligibleTermPay,  &t.publicHolidayPay,  &t.grossPay,        &t.taxPayable,      &t.unionDues,
          &t.employeeSuper,    &t.employerSuper,     &t.otherDeductions, &t.netPay,          &t.awardOther};
}

ReportsFixture::Run RunReportsOn(const ReportsFixture& fx, int code, dos::Date today, std::string_view keys) {
  // The report code reaches the program only through this call, so it has to come before Run.
  fx.HandOver(code);
  term::HeadlessSystem::Options o;
  o.programDir = fx.dir;
  o.today = today;
  o.keys = std::string(keys);
  term::HeadlessSystem system(o);
  ReportsFixture::Run run;
  run.result = system.Run(&reports::ReportsMain);
  run.log = system.Log();
  run.boxes = system.MessageBoxes();
  run.snapshots = system.Snapshots();
  return run;
}

std::vector<std::string> PrintedList(std::string_view bytes) {
  constexpr std::size_t kHeaderLines = 5;
  const std::vector<std::string> printed = PrintedLines(bytes);
  std::vector<std::string> list;
  // The skipped lines are the title, two blanks, the heading and a blank. A shorter page gives an
  // empty list. Empty lines are kept as they are, since substr(1) would throw on them.
  for (std::size_t i = kHeaderLines; i < printed.size(); ++i)
    list.push_back(printed[i].empty() ? printed[i] : printed[i].substr(1));
  return list;
}

}  // namespace reports_test
