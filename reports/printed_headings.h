#pragma once
// The column heading that heads the printed pages of each list report: the heading texts at
// their columns (counted from 1), so that each amount heading ends where the printed amounts
// end. Codes 41 and 46 print other words than their screen headings.

#include <string>

namespace reports {

// The printed heading line of a report code; empty for a code without a list report.
std::string PrintedHeading(int reportCode);

}  // namespace reports
