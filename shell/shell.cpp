#include "shell/shell.h"

#include "shell/aboutbox.h"
#include "shell/findfile.h"
#include "shell/mainmnu.h"

namespace shell {

Shell::Shell(platform::System& system)
    : sys(system),
      fm2(system.forms, [this] { return std::make_unique<dv32fm2>(sys.forms, *this); }),
      fm3(system.forms, [this] { return std::make_unique<dv32fm3>(sys.forms, *this); }),
      aboutBox(system.forms, [this] { return std::make_unique<AboutBox>(sys.forms); }),
      supportBox(system.forms, [this] { return std::make_unique<SupportBox>(sys.forms); }) {}

Shell::~Shell() = default;

}  // namespace shell
