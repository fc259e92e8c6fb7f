#pragma once
// The entry of the record editor program dv32_EEE.
#include "platform/runtime/system.h"

namespace editors::eee {

void EditorMain(platform::System& system);

}  // namespace editors::eee
