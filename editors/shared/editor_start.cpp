#include "editors/shared/editor_start.h"

#include "common/control.h"
#include "screens/hand_over.h"
#include "screens/not_available.h"
#include "screens/record_screen.h"
#include "platform/help/help.h"

namespace editors {

forms::Control* FindControl(forms::Form& form, std::string_view name) {
  for (forms::Control* c : form.AllControls())
    if (c->Name() == name) return c;
  return nullptr;
}

void ApplyCommand(EditorRun& run, const EditorCommand& command) {
  if (!command.form) {
    screens::ShowNotAvailable(run.sys.forms, command.notAvailableTitle);
    screens::ReturnToMain(run.sys);
  }
  // The first touch loads the form: it opens its files, makes the initialisation test and
  // shows the first record while the view flag still holds 0.
  screens::RecordScreen& form = command.form();
  if (!command.view) {
    if (form.cmdPrint) form.cmdPrint->Visible = false;
    run.viewOnly = 0;
  } else {
    if (form.cmdRecordChanges) form.cmdRecordChanges->Visible = false;
    for (const std::string& name : command.furtherHidden)
      if (forms::Control* c = FindControl(form, name)) c->Visible = false;
    run.viewOnly = -1;
    for (int i = 0; i <= command.lastFieldBox; ++i)
      if (form.FieldBoxes.Exists(i)) form.FieldBoxes[i].Enabled = false;
    for (const std::string& name : command.disabledControls)
      if (forms::Control* c = FindControl(form, name)) c->Enabled = false;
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
