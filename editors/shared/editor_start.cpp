#include "editors/shared/editor_start.h"

#include <stdexcept>
#include <string>

#include "common/control.h"
#include "screens/hand_over.h"
#include "screens/record_screen.h"
#include "platform/help/help.h"

namespace editors {

forms::Control* FindControl(forms::Form& form, std::string_view name) {
  for (forms::Control* c : form.AllControls())
    if (c->Name() == name) return c;
  return nullptr;
}

forms::Control& NamedControl(forms::Form& form, std::string_view name) {
  if (forms::Control* c = FindControl(form, name)) return *c;
  // A name of the table that the form lacks would leave its control usable in view mode.
  throw std::logic_error(form.Name() + " has no control " + std::string(name));
}

void ApplyCommand(EditorRun& run, const EditorCommand& command) {
  // The first touch loads the form: it opens its files, makes the initialisation test and
  // shows the first record while the view flag still holds 0.
  screens::RecordScreen& form = command.form();
  if (!command.view) {
    if (form.cmdPrint) form.cmdPrint->Visible = false;
    run.viewOnly = 0;
  } else {
    if (form.cmdRecordChanges) form.cmdRecordChanges->Visible = false;
    for (const std::string& name : command.furtherHidden) NamedControl(form, name).Visible = false;
    run.viewOnly = -1;
    for (int i = 0; i <= command.lastFieldBox; ++i)
      if (form.FieldBoxes.Exists(i)) form.FieldBoxes[i].Enabled = false;
    for (const std::string& name : command.disabledControls) NamedControl(form, name).Enabled = false;
  }
  form.Show(forms::kModeless);
}

void StartEditor(EditorRun& run, std::string_view helpFile, const CommandTable& table) {
  common::HandOver handOver = screens::AcceptHandOver(run.sys);
  run.commandCode = handOver.commandCode;
  run.payrollDate = handOver.payrollDate;
  run.dataPath = handOver.dataPath;
  run.displayDirectory = handOver.displayDirectory;
  run.sys.help.HelpRegister(helpFile, run.helpRegistered);
  for (const EditorCommand& command : table) {
    if (command.code == run.commandCode) {
      ApplyCommand(run, command);
      return;
    }
  }
  // Any other code: no form and no message; the program ends without handing back.
}

}  // namespace editors
