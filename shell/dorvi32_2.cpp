// DORVI32_2: the hand-over of a command to a sub-program, and what the utilities share.
#include <filesystem>
#include <system_error>

#include "screens/not_available.h"
#include "platform/dos/dos.h"
#include "common/control.h"
#include "common/text.h"
#include "platform/dos/dos_error.h"
#include "shell/shell.h"

namespace shell {

void PostMenuChoice(Shell& shell, int code) {
  // The buffer as the program last read and changed it, written without reading the record
  // again.
  common::PostMenuChoice(shell.sys.dos, shell.control, code);
}

void StartProgram(Shell& shell, std::string_view executable, bool closeFiles, std::string_view commandTitle) {
  dos::Dos& dos = shell.sys.dos;
  if (closeFiles) dos.CloseAll();
  const std::filesystem::path path = dos::ExecutablePath(dos.ProgramDir(), executable);
  std::error_code error;
  if (path.empty() || !std::filesystem::is_regular_file(path, error)) {
    // Not in this installation yet: the code stays written, as for a submenu title, and the
    // next start of the main program resets it.
    NotAvailable(shell, commandTitle);
    return;
  }
  dos.Chain(executable);
}

void NotAvailable(Shell& shell, std::string_view commandTitle) {
  screens::ShowNotAvailable(shell.sys.forms, commandTitle);
}

void WriteTest(Shell& shell, std::string_view place) { shell.sys.dos.WriteTest(place); }

void ShowErrorNumber(Shell& shell, int number, std::string_view title, bool withExitLine) {
  std::string text = "An error number " + common::TrimBlanks(common::NumberText(static_cast<std::int32_t>(number))) +
                     " has occurred.";
  if (withExitLine) text += std::string("\r\r") + "Click OK or Press Enter or Esc to exit.";
  shell.sys.forms.screen.MousePointer = forms::kArrow;
  shell.sys.forms.MsgBox(text, forms::kOkOnly + forms::kCritical, title);
}

void WindowToDos(Shell& shell) {
  forms::Engine& forms = shell.sys.forms;
  forms.MsgBox(std::string("                *** IMPORTANT ***") + "\r\r" +
                   "To return to Dorvi type EXIT at the system prompt.",
               forms::kOkOnly, "Window to DOS");
  forms.HideAllForms();
  bool started = true;
  forms.RunOutside([&] {
    try {
      dos::RunUserShell(shell.sys.dos.ProgramDir());
    } catch (const dos::DosError&) {
      started = false;
    }
  });
  forms.ShowAllForms();
  // No shell at all is no reason to end the system: the main window stays.
  if (!started) forms.MsgBox(std::string(kShellNotStartedText), forms::kOkOnly + forms::kExclamation, "Window to DOS");
}

}  // namespace shell
