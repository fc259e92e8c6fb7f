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
class dv32fm3;
class AboutBox;
class SupportBox;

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
  // The data file list and the Help menu's two boxes, loaded while shown.
  forms::FormHandle<dv32fm3> fm3;
  forms::FormHandle<AboutBox> aboutBox;
  forms::FormHandle<SupportBox> supportBox;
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

// The write test of a place ("A:", "B:\BACKUP\", DataPath): a file of the layer's own made
// there and removed again (dos::Dos::WriteTest). A missing drive, directory or write right
// raises its error.
void WriteTest(Shell& shell, std::string_view place);
// "An error number " + n + " has occurred." (with the line "Click OK or Press Enter or Esc to
// exit." below when withExitLine), OK, stop icon; the mouse pointer the arrow.
void ShowErrorNumber(Shell& shell, int number, std::string_view title, bool withExitLine);

// Month-end and year-end ageing; an ask flag of 0 asks first, -1 (the year's run) does not.
void AgeMonth(Shell& shell, int askFlag);
void AgeYear(Shell& shell);
void UnAgeMonth(Shell& shell, int askFlag);
void UnAgeYear(Shell& shell);

// Backup, restore and the data location.
void BackupData(Shell& shell);
void RestoreData(Shell& shell);
void ChangeDataDrive(Shell& shell);
void SetDataDirectory(Shell& shell);

// Utilities > Window to DOS: the user's shell in the program directory, the forms drawn again
// when it ends. When no shell can be started, a message box says so over the main window.
inline constexpr const char* kShellNotStartedText = "The shell could not be started.";
void WindowToDos(Shell& shell);

}  // namespace shell
