#pragma once
// The entry of the reports program dv32_PRN.
#include "platform/runtime/system.h"

namespace reports {

void ReportsMain(platform::System& system);

}  // namespace reports
