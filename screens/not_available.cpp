#include "screens/not_available.h"

#include "screens/hand_over.h"
#include "platform/forms/forms.h"
#include "platform/runtime/system.h"

namespace screens {

void ShowNotAvailable(forms::Engine& forms, std::string_view commandTitle) {
  forms.MsgBox(kNotAvailableText, forms::kOkOnly + forms::kExclamation, commandTitle);
}

void NotAvailableProgram(platform::System& system, std::string_view programTitle) {
  AcceptHandOver(system);
  ShowNotAvailable(system.forms, programTitle);
  ReturnToMain(system);
}

}  // namespace screens
