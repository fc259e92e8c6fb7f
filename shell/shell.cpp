#include "shell/shell.h"

#include "shell/mainmnu.h"

namespace shell {

Shell::Shell(platform::System& system)
    : sys(system), fm2(system.forms, [this] { return std::make_unique<dv32fm2>(sys.forms, *this); }) {}

Shell::~Shell() = default;

}  // namespace shell
