#pragma once
// The start-up that the four editor programs share: take the hand-over, register the help
// file, and carry out the one command the main program handed over by the program's command
// table: a form in edit mode or in view mode, or nothing at all for a code the table does not
// name (the program then ends without starting the main program).

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "editors/shared/editor_run.h"
#include "platform/forms/forms.h"

namespace screens { class RecordScreen; }

namespace editors {

// One row of a program's command table, written with designated initialisers
// ({.code = kViewBaseData, .form = base, .view = true, ...}); what a row leaves out is empty.
struct EditorCommand {
  std::int16_t code = 0;
  // Touches the form (its first touch loads it, which shows the first record).
  std::function<screens::RecordScreen&()> form{};
  bool view = false;                            // view mode (the Print menu's codes)
  std::vector<std::string> furtherHidden{};     // controls hidden in view mode after Record
  int lastFieldBox = -1;                        // FieldBoxes(0) to (n) disabled in view mode
  std::vector<std::string> disabledControls{};  // option buttons and check boxes, in this order
};

using CommandTable = std::vector<EditorCommand>;

// The help file names the programs register.
inline constexpr std::string_view kHelpFileLower = "dorvi32.HLP";  // dv32_EEE, dv32_EE2, dv32_COE
inline constexpr std::string_view kHelpFileUpper = "DORVI32.HLP";  // dv32_ATE

// AcceptHandOver (a refused start ends the program there), HelpRegister with the program's
// help file, then the command of the code by the table. Returns when no form was shown.
void StartEditor(EditorRun& run, std::string_view helpFile, const CommandTable& table);

// Carries out one row of the table: the mode's steps on its form, ending with Show modeless.
void ApplyCommand(EditorRun& run, const EditorCommand& command);

// The control of a form by name (nullptr when it has none).
forms::Control* FindControl(forms::Form& form, std::string_view name);
// The control of a form by name; std::logic_error naming the form and the name when it has
// none, so that a misspelt view-mode name fails instead of leaving its control editable.
forms::Control& NamedControl(forms::Form& form, std::string_view name);

// The entry every editor program shares: one run of the program's state, its start-up, and
// the event loop while its form is loaded.
template <class Run>
void RunEditor(platform::System& system, void (*startEditor)(Run&)) {
  Run run(system);
  startEditor(run);
  system.forms.Run();
}

}  // namespace editors
