#pragma once
// The entry of the record editor program dv32_COE.
#include "platform/runtime/system.h"

namespace editors::coe {

void EditorMain(platform::System& system);

}  // namespace editors::coe
