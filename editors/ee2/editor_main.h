#pragma once
// The entry of the record editor program dv32_EE2.
#include "platform/runtime/system.h"

namespace editors::ee2 {

void EditorMain(platform::System& system);

}  // namespace editors::ee2
