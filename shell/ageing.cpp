// DORVI32_2: the month-end and year-end ageing and their undoing.
//
// Every run first checks what it needs (the data directory writable, every record it reads
// readable) and stages the files it changes as one file set: the new totals, the aged copies
// and the removals. Only its commit changes the data directory, wholly; a failure before it
// changes no file, and a run interrupted after it is finished at the next start.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "common/control.h"
#include "common/records.h"
#include "common/text.h"
#include "platform/dos/dos.h"
#include "platform/dos/dos_error.h"
#include "platform/dos/file_set.h"
#include "platform/forms/forms.h"
#include "shell/shell.h"

namespace shell {

namespace {

constexpr int kTotalsLength = common::TotalsRecord::kLength;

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
std::string NameOf(const common::DataFile& file) { return std::string(file.name); }

// The data location as the ageing questions show it.
std::string AgeingPathText(const Shell& shell) {
  std::string directory = shell.dataDirectory;
  if (directory.size() > 1 && directory.back() == '\\') {
    directory.pop_back();
    directory = common::FieldText(common::UpperCase(directory), 25);
  }
  return shell.dataDrive + directory;
}

// The whole bytes of a totals file as it is now; a missing file is made, empty, as opening
// makes it.
std::string TotalsBytes(dos::Dos& dos, const std::string& path) {
  const int f = dos.Open(path, kTotalsLength);
  const std::uintmax_t size = dos.File(f).Size();
  std::string bytes;
  for (long n = 1; bytes.size() < size; ++n) bytes += dos.Get(f, n);
  dos.Close(f);
  bytes.resize(static_cast<std::size_t>(size));
  return bytes;
}

// Record n of a file's bytes replaced (the file made longer, with zero bytes, as a write past
// its end makes it).
void PutRecord(std::string& bytes, long n, const std::string& record) {
  const std::size_t at = static_cast<std::size_t>(n - 1) * kTotalsLength;
  if (bytes.size() < at + kTotalsLength) bytes.resize(at + kTotalsLength, '\0');
  bytes.replace(at, kTotalsLength, record);
}

// The live files become the aged copies (those before them go).
void StageAgeing(Shell& shell, dos::FileSet& set, const AgedSet& level) {
  dos::Dos& dos = shell.sys.dos;
  for (const auto& [live, old] : {std::pair{level.employer, level.employerOld}, std::pair{level.employee, level.employeeOld}}) {
    if (dos.Exists(PathOf(shell, live))) {
      set.Copy(PathOf(shell, live), NameOf(old));
    } else {
      set.Write(NameOf(old), "");
    }
  }
}

// The aged copies become the live files again and go.
void StageUnAgeing(Shell& shell, dos::FileSet& set, const AgedSet& level) {
  dos::Dos& dos = shell.sys.dos;
  for (const auto& [live, old] : {std::pair{level.employer, level.employerOld}, std::pair{level.employee, level.employeeOld}}) {
    if (dos.Exists(PathOf(shell, old))) {
      set.Copy(PathOf(shell, old), NameOf(live));
      set.Remove(NameOf(old));
    } else {
      set.Write(NameOf(live), "");
    }
  }
}

// A new employee totals file: 99 keyed empty records.
std::string NewEmployeeTotals() {
  std::string bytes;
  for (int n = 1; n <= common::LastEmployeeNumber; ++n) bytes += common::TotalsRecord::Initial(n).Encode();
  return bytes;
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
  shell.sys.dos.CloseAll();
  shell.sys.forms.screen.MousePointer = forms::kArrow;
  ShowErrorNumber(shell, error.Number(), title, false);
}

// The month-end's files staged: the month's totals aged, new empty ones, and the year's totals
// with the super taken back. The year's new totals are returned, for the year-end to age.
struct YearTotals {
  std::string employee;
  std::string employer;
};
YearTotals StageMonth(Shell& shell, dos::FileSet& set) {
  dos::Dos& dos = shell.sys.dos;
  // Everything the take-back reads, read before anything is staged.
  const int eemtd = dos.Open(PathOf(shell, common::kEmployeeMtdFile), kTotalsLength);
  const int eefile = dos.Open(PathOf(shell, common::kEmployeeFile), common::EmployeeRecord::kLength);
  const int awards = dos.Open(PathOf(shell, common::kAwardFile), common::AwardRecord::kLength);
  YearTotals year{TotalsBytes(dos, PathOf(shell, common::kEmployeeYtdFile)),
                  TotalsBytes(dos, PathOf(shell, common::kEmployerYtdFile))};
  auto recordOf = [](const std::string& bytes, long n) {
    const std::size_t at = static_cast<std::size_t>(n - 1) * kTotalsLength;
    std::string record = at < bytes.size() ? bytes.substr(at, kTotalsLength) : std::string();
    record.resize(kTotalsLength, '\0');
    return record;
  };
  common::TotalsRecord employer = common::TotalsRecord::Decode(recordOf(year.employer, 1));
  for (int n = 1; n <= common::LastEmployeeNumber; ++n) {
    const auto employee = common::EmployeeRecord::Decode(dos.Get(eefile, n));
    const auto month = common::TotalsRecord::Decode(dos.Get(eemtd, n));
    // An employee record that names no award (a record never written) takes nothing back.
    if (employee.awardNumber <= 0) continue;
    const auto award = common::AwardRecord::Decode(dos.Get(awards, employee.awardNumber));
    if (month.grossPay < award.superMinimum) {
      auto totals = common::TotalsRecord::Decode(recordOf(year.employee, n));
      totals.employerSuper = totals.employerSuper - month.employerSuper;
      employer.employerSuper = employer.employerSuper - month.employerSuper;
      PutRecord(year.employer, 1, employer.Encode());
      PutRecord(year.employee, n, totals.Encode());
    }
  }
  dos.CloseAll();
  StageAgeing(shell, set, kMonth);
  set.Write(NameOf(common::kEmployeeMtdFile), NewEmployeeTotals());
  set.Write(NameOf(common::kEmployerMtdFile), "");
  return year;
}

// The month-end without its question and without the hand-over to the reports.
void AgeMonthFiles(Shell& shell) {
  WriteTest(shell, DataPath(shell));
  dos::FileSet set(shell.sys.dos, DataPath(shell), kAgeMonthTitle);
  const YearTotals year = StageMonth(shell, set);
  set.Write(NameOf(common::kEmployerYtdFile), year.employer);
  set.Write(NameOf(common::kEmployeeYtdFile), year.employee);
  set.Commit();
}

// The month-end and the year-end as one set: the year's totals with the month's take-back
// become the aged year, new ones start it.
void AgeYearFiles(Shell& shell) {
  WriteTest(shell, DataPath(shell));
  dos::FileSet set(shell.sys.dos, DataPath(shell), kAgeYearTitle);
  const YearTotals year = StageMonth(shell, set);
  set.Write(NameOf(common::kEmployerYtdOldFile), year.employer);
  set.Write(NameOf(common::kEmployeeYtdOldFile), year.employee);
  set.Write(NameOf(common::kEmployeeYtdFile), NewEmployeeTotals());
  set.Write(NameOf(common::kEmployerYtdFile), "");
  set.Commit();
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
  dos::FileSet set(shell.sys.dos, DataPath(shell), kUnAgeMonthTitle);
  StageUnAgeing(shell, set, kMonth);
  set.Commit();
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
    // The month and the year come back as one set; a month without valid aged copies is said
    // and the year comes back all the same.
    const bool month = AgedSetValid(shell, kMonth, kUnAgeMonthTitle);
    forms.screen.MousePointer = forms::kHourglass;
    WriteTest(shell, DataPath(shell));
    dos::FileSet set(shell.sys.dos, DataPath(shell), kUnAgeYearTitle);
    if (month) StageUnAgeing(shell, set, kMonth);
    StageUnAgeing(shell, set, kYear);
    set.Commit();
    forms.screen.MousePointer = forms::kArrow;
  } catch (const dos::DosError& error) {
    ShowAgeingError(shell, error, kUnAgeYearTitle);
  }
}

}  // namespace shell
