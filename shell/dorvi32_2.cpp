// DORVI32_2 (as far as this version goes): the hand-over of a command to a sub-program.
#include <filesystem>
#include <system_error>

#include "screens/not_available.h"
#include "platform/dos/dos.h"
#include "common/control.h"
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

}  // namespace shell
