// DORVI32_2: the month-end and year-end ageing and their undoing.
//
// Every run first checks what it needs (the data directory writable, every record it reads
// readable) and writes the new totals files complete under temporary names; only then are the
// aged files deleted, the live files renamed and the new files given their names. A failure
// before that point changes no file.
#include <array>
#include <string>
#include <vector>

#include "common/control.h"
#include "common/records.h"
#include "common/text.h"
#include "platform/dos/dos.h"
#include "platform/dos/dos_error.h"
#include "platform/forms/forms.h"
#include "shell/shell.h"

namespace shell {

namespace {

constexpr int kTotalsLength = common::TotalsRecord::kLength;
// The new totals files wait under these names until the renames run.
constexpr const char* kPendingExtension = ".$ag";

constexpr const char* kAgeMonthTitle = "Age End of Month";
constexpr const char* kAgeYearTitle = "Age End of Year";
constexpr const char* kUnAgeMonthTitle = "Un-Age End of Month";
constexpr const char* kUnAgeYearTitle = "Un-Age End of Year";

// One level of ageing: the live employee and employer files and their aged copies.
struct AgedSet {
  common::DataFile employee;
  common::DataFile employer;
  common::DataFile employeeOld;
  common::DataFile employerOld;
};
constexpr AgedSet kMonth{.employee = common::kEmployeeMtdFile,
                         .employer = common::kEmployerMtdFile,
                         .employeeOld = common::kEmployeeMtdOldFile,
                         .employerOld = common::kEmployerMtdOldFile};
constexpr AgedSet kYear{.employee = common::kEmployeeYtdFile,
                        .employer = common::kEmployerYtdFile,
                        .employeeOld = common::kEmployeeYtdOldFile,
                        .employerOld = common::kEmployerYtdOldFile};

std::string DataPath(const Shell& shell) { return shell.dataDrive + shell.dataDirectory; }
std::string PathOf(const Shell& shell, const common::DataFile& file) { return DataPath(shell) + std::string(file.name); }
std::string PendingOf(const Shell& shell, const common::DataFile& file) { return PathOf(shell, file) + kPendingExtension; }

// The data location as the ageing questions show it.
std::string AgeingPathText(const Shell& shell) {
  std::string directory = shell.dataDirectory;
  if (directory.size() > 1 && directory.back() == '\\') {
    directory.pop_back();
    directory = common::FieldText(common::UpperCase(directory), 25);
  }
  return shell.dataDrive + directory;
}

// Opening and closing makes a missing file, empty.
void Touch(dos::Dos& dos, const std::string& path) {
  dos.Close(dos.Open(path, kTotalsLength));
}

// One level's deletes and renames, in this order: the old aged copies go, then the live files
// become the aged copies.
void AgeLiveFiles(Shell& shell, const AgedSet& set) {
  dos::Dos& dos = shell.sys.dos;
  for (const auto& file : {set.employerOld, set.employeeOld, set.employer, set.employee}) Touch(dos, PathOf(shell, file));
  dos.Kill(PathOf(shell, set.employerOld));
  dos.Kill(PathOf(shell, set.employeeOld));
  dos.Name(PathOf(shell, set.employer), PathOf(shell, set.employerOld));
  dos.Name(PathOf(shell, set.employee), PathOf(shell, set.employeeOld));
}

// The aged copies become the live files again.
void UnAgeFiles(Shell& shell, const AgedSet& set) {
  dos::Dos& dos = shell.sys.dos;
  for (const auto& file : {set.employerOld, set.employeeOld, set.employer, set.employee}) Touch(dos, PathOf(shell, file));
  dos.Kill(PathOf(shell, set.employer));
  dos.Kill(PathOf(shell, set.employee));
  dos.Name(PathOf(shell, set.employerOld), PathOf(shell, set.employer));
  dos.Name(PathOf(shell, set.employeeOld), PathOf(shell, set.employee));
}

// The new employee totals file of 99 keyed empty records, written under its pending name.
void WriteNewEmployeeTotals(Shell& shell, const common::DataFile& file) {
  dos::Dos& dos = shell.sys.dos;
  const std::string pending = PendingOf(shell, file);
  if (dos.Exists(pending)) dos.Kill(pending);
  const int f = dos.Open(pending, kTotalsLength);
  for (int n = 1; n <= common::LastEmployeeNumber; ++n) dos.Put(f, n, common::TotalsRecord::Initial(n).Encode());
  dos.Close(f);
}

// Gives a pending file its live name, over whatever held that name.
void TakeName(Shell& shell, const common::DataFile& file) {
  dos::Dos& dos = shell.sys.dos;
  const std::string live = PathOf(shell, file);
  if (dos.Exists(live)) dos.Kill(live);
  dos.Name(PendingOf(shell, file), live);
}

void RemovePending(Shell& shell) {
  dos::Dos& dos = shell.sys.dos;
  dos.CloseAll();
  for (const auto& file : {common::kEmployeeMtdFile, common::kEmployeeYtdFile, common::kEmployerYtdFile}) {
    try {
      if (dos.Exists(PendingOf(shell, file))) dos.Kill(PendingOf(shell, file));
    } catch (const dos::DosError&) {
      // What cannot be removed now is removed by the next run.
    }
  }
}

// "Y" after upper-casing goes on; anything else (Cancel included) stops.
bool AnsweredYes(Shell& shell, const std::string& prompt, const char* title) {
  return common::UpperCase(shell.sys.forms.InputBox(prompt, title, "N").text) == "Y";
}

std::string AgeingPrompt(const Shell& shell, const char* what) {
  return std::string("      *** WARNING ***") + "\r" + what + "\r\r" + AgeingPathText(shell) + "\r\r" +
         "Enter Y to proceed ... OR ..." + "\r" + "Click OK or Cancel or Press Enter or Esc to exit.";
}

std::string UnAgeingPrompt() {
  return std::string("   *** WARNING ***") + "\r\r" + "Enter Y to proceed" + "\r\r" + "    ... OR ..." + "\r\r" +
         "Click OK or Cancel or Press Enter to exit.";
}

void ShowAgeingError(Shell& shell, const dos::DosError& error, const char* title) {
  RemovePending(shell);
  shell.sys.forms.screen.MousePointer = forms::kArrow;
  ShowErrorNumber(shell, error.Number(), title, false);
}

// The month-end without its question and without the hand-over to the reports.
void AgeMonthFiles(Shell& shell) {
  dos::Dos& dos = shell.sys.dos;
  WriteTest(shell, DataPath(shell));

  // Everything the take-back reads, read before anything changes.
  const int eemtd = dos.Open(PathOf(shell, common::kEmployeeMtdFile), kTotalsLength);
  const int eefile = dos.Open(PathOf(shell, common::kEmployeeFile), common::EmployeeRecord::kLength);
  const int awards = dos.Open(PathOf(shell, common::kAwardFile), common::AwardRecord::kLength);
  // The year-to-date files are rewritten whole under their pending names: copies of the live
  // files (made empty where missing) that the take-back then writes into.
  for (const auto& file : {common::kEmployerYtdFile, common::kEmployeeYtdFile}) {
    const std::string pending = PendingOf(shell, file);
    if (dos.Exists(pending)) dos.Kill(pending);
    Touch(dos, PathOf(shell, file));
    dos.Copy(PathOf(shell, file), pending);
  }
  const int coytd = dos.Open(PendingOf(shell, common::kEmployerYtdFile), kTotalsLength);
  const int eeytd = dos.Open(PendingOf(shell, common::kEmployeeYtdFile), kTotalsLength);
  common::TotalsRecord employer = common::TotalsRecord::Decode(dos.Get(coytd, 1));
  for (int n = 1; n <= common::LastEmployeeNumber; ++n) {
    const auto employee = common::EmployeeRecord::Decode(dos.Get(eefile, n));
    const auto month = common::TotalsRecord::Decode(dos.Get(eemtd, n));
    // An employee record that names no award (a record never written) takes nothing back.
    if (employee.awardNumber <= 0) continue;
    const auto award = common::AwardRecord::Decode(dos.Get(awards, employee.awardNumber));
    if (month.grossPay < award.superMinimum) {
      auto year = common::TotalsRecord::Decode(dos.Get(eeytd, n));
      year.employerSuper = year.employerSuper - month.employerSuper;
      employer.employerSuper = employer.employerSuper - month.employerSuper;
      dos.Put(coytd, 1, employer.Encode());
      dos.Put(eeytd, n, year.Encode());
    }
  }
  dos.CloseAll();
  WriteNewEmployeeTotals(shell, common::kEmployeeMtdFile);

  // Nothing has changed so far; now the files take their new names.
  AgeLiveFiles(shell, kMonth);
  TakeName(shell, common::kEmployeeMtdFile);
  Touch(dos, PathOf(shell, common::kEmployerMtdFile));
  TakeName(shell, common::kEmployerYtdFile);
  TakeName(shell, common::kEmployeeYtdFile);
  dos.CloseAll();
}

void AgeYearFiles(Shell& shell) {
  dos::Dos& dos = shell.sys.dos;
  WriteTest(shell, DataPath(shell));
  WriteNewEmployeeTotals(shell, common::kEmployeeYtdFile);
  AgeLiveFiles(shell, kYear);
  Touch(dos, PathOf(shell, common::kEmployerYtdFile));
  TakeName(shell, common::kEmployeeYtdFile);
  dos.CloseAll();
}

void HandToReports(Shell& shell, const char* title) {
  PostMenuChoice(shell, 64);
  StartProgram(shell, "dv32_PRN.exe", true, title);
}

// The validity test of an aged set: record 1 of its employee file begins "01". A file that is
// not valid is deleted only when the test itself made it (none was there, or it was empty).
bool AgedSetValid(Shell& shell, const AgedSet& set, const char* title) {
  dos::Dos& dos = shell.sys.dos;
  const std::string path = PathOf(shell, set.employeeOld);
  const bool madeByTest = !dos.Exists(path) || dos.FileLen(path) == 0;
  const int f = dos.Open(path, kTotalsLength);
  const bool valid = common::IsInitialisedRecord(dos.Get(f, 1));
  dos.CloseAll();
  if (valid) return true;
  if (madeByTest) dos.Kill(path);
  shell.sys.forms.screen.MousePointer = forms::kArrow;
  shell.sys.forms.MsgBox("There are no valid Aged Files in " + shell.dataDrive + shell.displayDirectory,
                         forms::kOkOnly + forms::kExclamation, title);
  return false;
}

// Un-Age Month's steps after the test; false when the aged set is not valid.
bool UnAgeMonthFiles(Shell& shell, bool ask) {
  forms::Engine& forms = shell.sys.forms;
  if (!AgedSetValid(shell, kMonth, kUnAgeMonthTitle)) return false;
  forms.screen.MousePointer = forms::kHourglass;
  shell.sys.dos.CloseAll();
  if (ask) {
    forms.screen.MousePointer = forms::kArrow;
    if (!AnsweredYes(shell, UnAgeingPrompt(), kUnAgeMonthTitle)) return true;
  }
  forms.screen.MousePointer = forms::kHourglass;
  WriteTest(shell, DataPath(shell));
  UnAgeFiles(shell, kMonth);
  if (ask) forms.screen.MousePointer = forms::kArrow;
  return true;
}

}  // namespace

void AgeMonth(Shell& shell, int askFlag) {
  forms::Engine& forms = shell.sys.forms;
  if (askFlag == 0) {
    const int kept = forms.screen.MousePointer;
    const bool yes = AnsweredYes(
        shell, AgeingPrompt(shell, "You are about to remove ALL MONTH TO DATE DATA IN        "), kAgeMonthTitle);
    forms.screen.MousePointer = forms::kHourglass;
    if (!yes) {
      forms.screen.MousePointer = kept;
      return;
    }
    try {
      AgeMonthFiles(shell);
    } catch (const dos::DosError& error) {
      ShowAgeingError(shell, error, kAgeMonthTitle);
      return;
    }
    HandToReports(shell, kAgeMonthTitle);
    return;
  }
  AgeMonthFiles(shell);
}

void AgeYear(Shell& shell) {
  forms::Engine& forms = shell.sys.forms;
  const int kept = forms.screen.MousePointer;
  const bool yes = AnsweredYes(
      shell, AgeingPrompt(shell, "You are about to remove ALL MONTH AND YEAR TO DATE DATA IN"), kAgeYearTitle);
  forms.screen.MousePointer = forms::kHourglass;
  if (!yes) {
    forms.screen.MousePointer = kept;
    return;
  }
  try {
    AgeMonth(shell, -1);
    AgeYearFiles(shell);
  } catch (const dos::DosError& error) {
    ShowAgeingError(shell, error, kAgeYearTitle);
    return;
  }
  HandToReports(shell, kAgeYearTitle);
}

void UnAgeMonth(Shell& shell, int askFlag) {
  try {
    UnAgeMonthFiles(shell, askFlag == 0);
  } catch (const dos::DosError& error) {
    if (askFlag != 0) throw;
    ShowAgeingError(shell, error, kUnAgeMonthTitle);
  }
}

void UnAgeYear(Shell& shell) {
  forms::Engine& forms = shell.sys.forms;
  try {
    if (!AgedSetValid(shell, kYear, kUnAgeYearTitle)) return;
    forms.screen.MousePointer = forms::kArrow;
    shell.sys.dos.CloseAll();
    if (!AnsweredYes(shell, UnAgeingPrompt(), kUnAgeYearTitle)) {
      forms.screen.MousePointer = forms::kArrow;
      return;
    }
    forms.screen.MousePointer = forms::kHourglass;
    UnAgeMonth(shell, -1);
    WriteTest(shell, DataPath(shell));
    UnAgeFiles(shell, kYear);
    forms.screen.MousePointer = forms::kArrow;
  } catch (const dos::DosError& error) {
    ShowAgeingError(shell, error, kUnAgeYearTitle);
  }
}

}  // namespace shell
