#pragma once
// What the list reports' tests add to the reports fixture: a whole run of dv32_PRN on another
// host date (the payroll date of the birthday and anniversary lists), the list lines read
// back from a printout of one page, and the amounts of a totals record one by one.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "common/records.h"

#include "platform/dos/dos.h"
#include "tests/reports/fixture/reports_fixture.h"

namespace reports_test {

// The thirty amounts of a totals record in the order of the reconciliation's lines
// (paysProcessed is not one of them).
std::array<common::Currency*, 30> ThirtyFields(common::TotalsRecord& t);

// dv32_PRN handed the code on the given host date (PayrollDate dd/mm/yyyy of it), typing the keys.
ReportsFixture::Run RunReportsOn(const ReportsFixture& fx, int code, dos::Date today, std::string_view keys);

// The list lines of a one-page printout: the header's five lines dropped, and the one blank
// each printed line begins with.
std::vector<std::string> PrintedList(std::string_view bytes);

}  // namespace reports_test
