#pragma once
// The entry of the record editor program dv32_ATE.
#include "platform/runtime/system.h"

namespace editors::ate {

void EditorMain(platform::System& system);

}  // namespace editors::ate
