// STARTUP: the program's entry and the choice between a hand-back and a fresh start.
#include "common/control.h"
#include "platform/dos/dos.h"
#include "platform/forms/forms.h"
#include "platform/help/help.h"
#include "shell/shell.h"

namespace shell {

void ShellMain(platform::System& system) {
  Shell shell(system);
  system.help.HelpRegister("DORVI32.HLP", shell.helpRegistered);
  StartMain(shell);
  // The main window's events run here, while the Shell that its handlers use is alive.
  system.forms.Run();
}

void StartMain(Shell& shell) {
  dos::Dos& dos = shell.sys.dos;
  shell.control = common::ReadControlRecord(dos);
  if (shell.control.menuChoice == common::kHandedBack) {
    // A sub-program has just handed back: no question; the DOS date carries the payroll date
    // and the true date stays as the fresh start kept it.
    shell.control.menuChoice = 0;
    shell.control.startFlag = 0;
    common::WriteControlRecord(dos, shell.control);
    shell.payrollDate = common::PayrollDate(dos.DateText());
    shell.dataDrive = common::DataDrive(shell.control);
    shell.dataDirectory = common::DataDirectory(shell.control);
    ShowMainMenu(shell);
    return;
  }
  // A fresh start (or a code that was written and never started).
  shell.control.menuChoice = 0;
  shell.control.startFlag = 0;
  common::WriteControlRecord(dos, shell.control);
  AskPayrollDate(shell);
  LoadDataPath(shell);
  ShowMainMenu(shell);
}

}  // namespace shell
