#pragma once
// The list reports that do not follow the pay group: birthdays (24, and 64 first),
// anniversaries (25), the employee and award ID-name lists (43, 47), the leave liability
// list (44), the super and union dues reports (42, 45, 46) and the reconciliation (59).

#include "reports/report_frame.h"

namespace reports {

// True for the codes BuildListReport builds: 24, 25, 42 to 47, 59, 64.
constexpr bool IsListReportCode(int reportCode) {
  return reportCode == kBirthdays || reportCode == kAnniversaries ||
         (reportCode >= kEmployeeSuper && reportCode <= kAwardIdNames) || reportCode == kReconciliation ||
         reportCode == kBirthdaysThenAnniversaries;
}

// Builds the report of build.run.reportCode into the frame: title (44 and 59 have theirs
// from the opening of the files), heading, one line per admitted record, totals lines. An
// error (a field too wide, a record that cannot be read, an overflow) passes to the caller,
// whose handler reports it.
void BuildListReport(ReportBuild& build);

}  // namespace reports
