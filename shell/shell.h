#pragma once
// The main program dorvi32: its start-up, the payroll date, the main menu and the hand-over
// of commands to the sub-programs. One Shell lives for one run of the program and holds all of
// its state; nothing of it survives the start of a sub-program.

#include <memory>
#include <string>
#include <string_view>

#include "common/records.h"
#include "platform/forms/forms.h"
#include "platform/runtime/system.h"

namespace shell {

class dv32fm2;

class Shell {
 public:
  explicit Shell(platform::System& system);
  ~Shell();
  Shell(const Shell&) = delete;
  Shell& operator=(const Shell&) = delete;

  platform::System& sys;

  // The one ControlRecord buffer: as the program last read it and changed it.
  common::ControlRecord control;

  std::string payrollDate;       // PayrollDate, dd/mm/yyyy
  std::string dataDrive;         // e.g. "C:"
  std::string dataDirectory;     // e.g. "\PAY\" or "\"
  std::string displayDirectory;  // the data directory as the main window shows it
  bool helpRegistered = false;   // never tested by the main program

  // The main window dv32fm2: loaded on first touch, then for the whole life of the process.
  forms::FormHandle<dv32fm2> fm2;
};

// ---- STARTUP ----
// The program's entry.
void ShellMain(platform::System& system);
void StartMain(Shell& shell);

// ---- DORVI32_1 ----
void AskPayrollDate(Shell& shell);
// Replaces the text by its normalised form dd/mm/yyyy, or by "unacceptable".
void CheckPayrollDate(Shell& shell, std::string& text);
void LoadDataPath(Shell& shell);
void ShowMainMenu(Shell& shell);
void RestoreRealDate(Shell& shell);

// ---- DORVI32_2 ----
// Writes the command code and the start flag -2 from the program's buffer.
void PostMenuChoice(Shell& shell, int code);
// Ends the main program and starts the named executable ("dv32_CAL.exe"); files are closed
// first when closeFiles. A program that is not in the program directory yet is reported as
// not available and the menu stays.
void StartProgram(Shell& shell, std::string_view executable, bool closeFiles, std::string_view commandTitle);
// The utilities of the main program whose screens are not in this version yet.
void NotAvailable(Shell& shell, std::string_view commandTitle);

}  // namespace shell
