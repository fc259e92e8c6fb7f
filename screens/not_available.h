#pragma once
// A command whose screens are not in this version yet: a menu item says so and the menu stays;
// a sub-program says so and hands back to the main program, so the chain always comes back to
// the menu.

#include <string_view>

namespace forms { class Engine; }
namespace platform { struct System; }

namespace screens {

inline constexpr std::string_view kNotAvailableText = "This command is not available yet.";

// The message box (exclamation icon, OK) titled with the command's name.
void ShowNotAvailable(forms::Engine& forms, std::string_view commandTitle);

// The whole run of a sub-program that is not built yet: AcceptHandOver (a refused start ends
// there), the message, then ReturnToMain. It does not return.
[[noreturn]] void NotAvailableProgram(platform::System& system, std::string_view programTitle);

}  // namespace screens
