// Until the reports are in: the program takes the hand-over, says so and hands back.
#include "screens/not_available.h"
#include "reports/reports_main.h"

namespace reports {

void ReportsMain(platform::System& system) { screens::NotAvailableProgram(system, "Reports"); }

}  // namespace reports
