#pragma once
// The reports that follow the pay group picked on SelEEprn, all on the current pay in
// paypdata: the coinage list (21), the pay period totals (22), the bank payment list (41)
// and the pay analysis (48).

#include <string>
#include <string_view>

#include "common/records.h"
#include "reports/report_frame.h"

namespace reports {

// Whether the employee's current pay is in a pay-group report for the group code: a used
// slot, status exactly "A", the group "ALL" or equal to the pay frequency, and a gross pay
// above 0 (the bank payment list asks instead for a BSB whose value is above 0 and a net pay
// above 0). The comparisons are exact: lower case does not match.
bool PayGroupFilter(const common::EmployeeRecord& employee, const common::PayRecord& pay, std::string_view groupCode,
                    bool bankPaymentList = false);

// The title prefix of a group code: "Weekly", "Fortnightly", "Monthly", and for "ALL"
// "All Employees" (21, 22) or "All Employee" (41, 48).
std::string TitlePrefix(std::string_view groupCode, int reportCode);

// True for 21, 22, 41 and 48.
constexpr bool IsPayGroupReportCode(int reportCode) {
  return reportCode == kCoinageList || reportCode == kPayPeriodTotals || reportCode == kBankPaymentList ||
         reportCode == kPayAnalysis;
}

// Builds the pay-group report of build.run.reportCode for build.run.selection's group.
void BuildPayGroupReport(ReportBuild& build);

}  // namespace reports
