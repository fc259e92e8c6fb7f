// Until the reports are in: the program takes the hand-over, says so and hands back.
#include "common/not_available.h"
#include "reports/reports_main.h"

namespace reports {

void ReportsMain(platform::System& system) { common::NotAvailableProgram(system, "Reports"); }

}  // namespace reports
