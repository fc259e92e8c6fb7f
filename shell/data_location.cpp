// DORVI32_2: backup and restore of the data files, and the data drive and directory.
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "common/control.h"
#include "common/records.h"
#include "common/text.h"
#include "platform/dos/dos.h"
#include "platform/dos/dos_error.h"
#include "platform/dos/file_set.h"
#include "platform/forms/forms.h"
#include "shell/mainmnu.h"
#include "shell/shell.h"

namespace shell {

namespace {

constexpr const char* kBackupTitle = "Backup Data";
constexpr const char* kRestoreTitle = "Restore Data";
constexpr const char* kDriveTitle = "Set Data Disk";
constexpr const char* kDirectoryTitle = "Set Data Directory";

bool IsDiskNotReady(int n) { return n == dos::kDeviceUnavailable || n == dos::kDiskNotReady; }
bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }
bool IsLower(char c) { return c >= 'a' && c <= 'z'; }

// The backup's and restore's drive rule: a letter of either case gives its capital and ":",
// anything else "A:".
std::string DriveFromAnswer(const std::string& answer) {
  const char c = answer.empty() ? '\0' : answer[0];
  if (IsUpper(c)) return std::string(1, c) + ":";
  if (IsLower(c)) return std::string(1, static_cast<char>(c - 'a' + 'A')) + ":";
  return "A:";
}

// The backup's and restore's directory rule: trimmed, upper-cased, "\" at both ends.
std::string DirectoryFromAnswer(const std::string& answer) {
  std::string d = common::UpperCase(common::TrimBlanks(answer));
  if (d.empty() || d.front() != '\\') d = "\\" + d;
  if (d.back() != '\\') d += "\\";
  return d;
}

std::string WithoutLast(const std::string& text) { return text.empty() ? text : text.substr(0, text.size() - 1); }

std::string AskPlacePrompt(const char* what, const char* lastLine) {
  return std::string("The default Backup ") + what + " is shown below" + "\r\r" + "Click OK or Press Enter" + "\r\r" +
         "      ... OR ..." + "\r\r" + "Enter new " + (std::string(what) == "Disk(ette)" ? "disk(ette)" : "directory") +
         "\r\r" + "      ... OR ..." + "\r" + lastLine;
}

// The disk-not-ready question of the backup and the restore. Returns false when it ends the run;
// otherwise the drive to try again (the same one unless another letter was typed).
bool AskAnotherDisk(Shell& shell, std::string& drive, const char* title) {
  const std::string letter = drive.substr(0, 1);
  const std::string prompt = "Disk(ette) " + letter + "  is not ready" + "\r\r" + "Click OK or Press Enter to try again " +
                             "\r\r" + "      ... OR ..." + "\r\r" + "Enter another Disk(ette)" + "\r\r" +
                             "      ... OR ..." + "\r" + " Click Cancel or Press Esc to exit.";
  const std::string answer = shell.sys.forms.InputBox(prompt, title, letter).text;
  if (answer.empty()) return false;
  if (IsUpper(answer[0]) || IsLower(answer[0])) drive = DriveFromAnswer(answer);
  return true;
}

// Copies every data file ("*.", regular files without an extension) of one directory into
// another under the same names, as one file set: the target holds wholly the files it held or
// wholly the copies, whatever fails or stops on the way.
void CopyDataFiles(Shell& shell, const std::string& from, const std::string& to, const char* title) {
  dos::Dos& dos = shell.sys.dos;
  std::error_code ec;
  if (std::filesystem::equivalent(dos.HostPath(from), dos.HostPath(to), ec)) dos::Raise(dos::kPathFileAccessError);
  const std::vector<std::string> names = dos.ListFiles(from, "*.");
  // A target name that the set cannot take (a directory of that name) fails before anything
  // is copied.
  for (const std::string& name : names) {
    if (std::filesystem::is_directory(dos.HostPath(to + name), ec)) dos::Raise(dos::kPathFileAccessError);
  }
  dos::FileSet set(dos, to, title);
  for (const std::string& name : names) set.Copy(from + name, name);
  set.Commit();
}

// The data files that Initialize Files makes and that a backup set lacks, by name.
std::vector<std::string> MissingDataFiles(Shell& shell, const std::string& place) {
  std::vector<std::string> missing;
  for (const common::DataFile& file : common::kDataFiles) {
    const std::string path = place + std::string(file.name);
    if (!shell.sys.dos.Exists(path) || std::filesystem::is_directory(shell.sys.dos.HostPath(path))) {
      missing.emplace_back(file.name);
    }
  }
  return missing;
}

void ShowMainWindowLocation(Shell& shell) {
  shell.fm2->lblDefaultDiskDirectory.Caption = "Data = " + shell.dataDrive + shell.displayDirectory;
}

// The data drive's and directory's answers to their three error messages.
enum class AfterError { kAskAgain, kEnd };
AfterError LocationError(Shell& shell, int n, const char* title, const std::string& drive, const std::string& directory,
                         const char* orLine) {
  forms::Engine& forms = shell.sys.forms;
  if (IsDiskNotReady(n)) {
    const std::string text = "There is a problem with Disk(ette) " + drive.substr(0, 1) + "." + "\r\r" +
                             "Fix the problem and Click Retry or Press Enter" + "\r\r" + orLine + "\r\r" +
                             " Click Cancel or Press Esc to exit.";
    return forms.MsgBox(text, forms::kRetryCancel + forms::kExclamation, title) == forms::Answer::Retry ? AfterError::kAskAgain
                                                                                                       : AfterError::kEnd;
  }
  if (n == dos::kPathNotFound) {
    const std::string text = "There is no directory " + drive + WithoutLast(directory) + "\r\r" +
                             "Click Retry or Press Enter to re-enter directory " + "\r\r" +
                             "                  ... OR ..." + "\r\r" + " Click Cancel or Press Esc to exit.";
    return forms.MsgBox(text, forms::kRetryCancel + forms::kExclamation, title) == forms::Answer::Retry ? AfterError::kAskAgain
                                                                                                       : AfterError::kEnd;
  }
  ShowErrorNumber(shell, n, title, true);
  return AfterError::kEnd;
}

}  // namespace

void BackupData(Shell& shell) {
  forms::Engine& forms = shell.sys.forms;
  dos::Dos& dos = shell.sys.dos;
  std::string drive = "A";
  const std::string driveAnswer =
      forms.InputBox(AskPlacePrompt("Disk(ette)", "Click Cancel or Press Esc to exit."), kBackupTitle, "A").text;
  if (driveAnswer.empty()) return;
  drive = DriveFromAnswer(driveAnswer);
  std::string directory = " ";
  enum class Step { kTestDrive, kAskDirectory, kTestDirectory, kCopy } step = Step::kTestDrive;
  for (;;) {
    try {
      if (step == Step::kTestDrive) {
        WriteTest(shell, drive);
        step = Step::kAskDirectory;
      }
      if (step == Step::kAskDirectory) {
        directory = " ";
        const std::string answer =
            forms.InputBox(AskPlacePrompt("Directory", "Click Cancel or Press Esc to exit."), kBackupTitle, " ").text;
        if (answer.empty()) return;
        directory = DirectoryFromAnswer(answer);
        step = Step::kTestDirectory;
      }
      if (step == Step::kTestDirectory) {
        WriteTest(shell, drive + directory);
        step = Step::kCopy;
      }
      const int kept = forms.screen.MousePointer;
      forms.screen.MousePointer = forms::kHourglass;
      CopyDataFiles(shell, shell.dataDrive + shell.dataDirectory, drive + directory, kBackupTitle);
      forms.screen.MousePointer = kept;
      forms.MsgBox("Data files were successfully backed up.", forms::kOkOnly + forms::kInformation, "Backup Data Files");
      return;
    } catch (const dos::DosError& error) {
      dos.CloseAll();
      const int n = error.Number();
      if (IsDiskNotReady(n)) {
        if (!AskAnotherDisk(shell, drive, kBackupTitle)) return;
        step = Step::kTestDrive;
        continue;
      }
      if (n == dos::kPathNotFound) {
        const std::string place = drive + WithoutLast(directory);
        const std::string text = "There is no directory " + place + "\r\r" + "Click OK or Press Enter to create directory " +
                                 "\r\r" + "                  ... OR ..." + "\r\r" + " Click Cancel or Press Esc to exit.";
        if (forms.MsgBox(text, forms::kOkCancel + forms::kExclamation, kBackupTitle) != forms::Answer::Ok) return;
        try {
          dos.MkDir(place);
        } catch (const dos::DosError& made) {
          dos.CloseAll();
          ShowErrorNumber(shell, made.Number(), kBackupTitle, true);
          return;
        }
        step = Step::kCopy;  // straight on to the copy
        continue;
      }
      ShowErrorNumber(shell, n, kBackupTitle, true);
      return;
    }
  }
}

void RestoreData(Shell& shell) {
  forms::Engine& forms = shell.sys.forms;
  dos::Dos& dos = shell.sys.dos;
  const std::string driveAnswer =
      forms.InputBox(AskPlacePrompt("Disk(ette)", "Click Cancel or Press Enter to exit."), kRestoreTitle, "A").text;
  if (driveAnswer.empty()) return;
  std::string drive = DriveFromAnswer(driveAnswer);
  const std::string directoryAnswer =
      forms.InputBox(AskPlacePrompt("Directory", "Click Cancel or Press Esc to exit."), kRestoreTitle, " ").text;
  if (directoryAnswer.empty()) return;
  const std::string directory = DirectoryFromAnswer(directoryAnswer);
  for (;;) {
    try {
      WriteTest(shell, drive + directory);
      const std::string place = drive + directory;
      const std::string eefile = place + std::string(common::kEmployeeFile.name);
      const bool madeByTest = !dos.Exists(eefile) || dos.FileLen(eefile) == 0;
      const int f = dos.Open(eefile, common::EmployeeRecord::kLength);
      const bool valid = common::IsInitialisedRecord(dos.Get(f, 1));
      dos.CloseAll();
      if (!valid) {
        if (madeByTest) dos.Kill(eefile);
        const std::string shown = directory.size() > 1 ? WithoutLast(directory) : directory;
        forms.MsgBox("There are no Backup Files to Restore in " + drive + shown, forms::kOkOnly + forms::kExclamation,
                     kRestoreTitle);
        return;
      }
      // A set that lacks a data file would leave the current one beside the restored ones.
      const std::vector<std::string> missing = MissingDataFiles(shell, place);
      if (!missing.empty()) {
        std::string names;
        for (const std::string& name : missing) names += (names.empty() ? "" : ", ") + name;
        const std::string shown = directory.size() > 1 ? WithoutLast(directory) : directory;
        forms.MsgBox("The Backup Files in " + drive + shown + " are not complete. Missing: " + names + "\r\r" +
                         "No file was restored.",
                     forms::kOkOnly + forms::kExclamation, kRestoreTitle);
        return;
      }
      const int kept = forms.screen.MousePointer;
      forms.screen.MousePointer = forms::kHourglass;
      CopyDataFiles(shell, place, shell.dataDrive + shell.dataDirectory, kRestoreTitle);
      forms.screen.MousePointer = kept;
      forms.MsgBox("Data files were successfully restored.", forms::kOkOnly + forms::kInformation, "Restore Data Files");
      return;
    } catch (const dos::DosError& error) {
      dos.CloseAll();
      const int n = error.Number();
      if (IsDiskNotReady(n)) {
        if (!AskAnotherDisk(shell, drive, kRestoreTitle)) return;
        continue;
      }
      if (n == dos::kPathNotFound) {
        forms.MsgBox("There is no directory " + drive + WithoutLast(directory), forms::kOkOnly + forms::kExclamation,
                     kRestoreTitle);
        return;
      }
      ShowErrorNumber(shell, n, kRestoreTitle, true);
      return;
    }
  }
}

void ChangeDataDrive(Shell& shell) {
  forms::Engine& forms = shell.sys.forms;
  dos::Dos& dos = shell.sys.dos;
  for (;;) {
    const std::string keptDrive = shell.dataDrive;
    const common::ControlRecord keptControl = shell.control;
    const std::string prompt = std::string("The current default data drive is shown below") + "\r\r" + "Enter new drive" +
                               "\r\r" + "      ... OR ..." + "\r\r" + "Click OK or Cancel or Press Enter to exit.";
    const std::string defaultAnswer = shell.dataDrive.substr(0, 1);
    const std::string answer = forms.InputBox(prompt, "Change Data Drive", defaultAnswer).text;
    if (answer.empty() || common::UpperCase(answer) == defaultAnswer) return;
    std::string drive = common::TrimBlanks(answer);
    if (common::CompareText(drive, "A") >= 0 && common::CompareText(drive, "Z") <= 0) {
      drive += ":";
    } else if (common::CompareText(drive, "a") >= 0 && common::CompareText(drive, "z") <= 0) {
      drive = common::UpperCase(drive) + ":";
    } else {
      drive = "C:";
    }
    try {
      shell.dataDrive = drive;
      WriteTest(shell, shell.dataDrive + shell.dataDirectory);
      shell.control.dataDrive = common::FieldText(drive, 2);
      common::WriteControlRecord(dos, shell.control);
      dos.CloseAll();
      ShowMainWindowLocation(shell);
      return;
    } catch (const dos::DosError& error) {
      dos.CloseAll();
      shell.dataDrive = keptDrive;
      shell.control = keptControl;
      if (LocationError(shell, error.Number(), kDriveTitle, drive, shell.dataDirectory,
                        "            ... OR ...") == AfterError::kEnd) {
        return;
      }
    }
  }
}

void SetDataDirectory(Shell& shell) {
  forms::Engine& forms = shell.sys.forms;
  dos::Dos& dos = shell.sys.dos;
  for (;;) {
    const std::string keptDirectory = shell.dataDirectory;
    const common::ControlRecord keptControl = shell.control;
    const std::string& shown = shell.displayDirectory;
    const std::string defaultAnswer =
        shown.size() > 1 ? common::UpperCase(shown.substr(1)) : shown == "\\" ? std::string("\\") : std::string(" ");
    const std::string prompt = std::string("The current default data directory is shown below") + "\r\r" +
                               "Enter new directory" + "\r\r" + "      ... OR ..." + "\r\r" +
                               "Click OK or Cancel or Press Enter to exit.";
    const std::string answer = forms.InputBox(prompt, kDirectoryTitle, defaultAnswer).text;
    if (answer.size() > 23) {
      forms.MsgBox("Directory name can not exceed 23 characters", forms::kOkOnly + forms::kExclamation, kDirectoryTitle);
      continue;
    }
    std::string directory;
    try {
      if (answer.empty() || common::UpperCase(answer) == defaultAnswer) {
        WriteTest(shell, shell.dataDrive + shell.dataDirectory);
        return;
      }
      const std::string upper = common::UpperCase(answer);
      if (upper.front() == ' ') {
        directory = "\\";
      } else if (upper.front() == '\\') {
        directory = upper;
      } else {
        directory = "\\" + upper;
      }
      if (directory.back() == '\\' && directory.size() > 1) directory.pop_back();
      if (directory.size() > 1) directory += "\\";
      shell.dataDirectory = directory;
      WriteTest(shell, shell.dataDrive + directory);
      shell.control.dataDirectory = common::FieldText(directory, 25);
      common::WriteControlRecord(dos, shell.control);
      dos.CloseAll();
      shell.displayDirectory = directory.size() > 1 ? WithoutLast(directory) : std::string("\\");
      ShowMainWindowLocation(shell);
      return;
    } catch (const dos::DosError& error) {
      dos.CloseAll();
      shell.dataDirectory = keptDirectory;
      shell.control = keptControl;
      if (LocationError(shell, error.Number(), kDirectoryTitle, shell.dataDrive, directory.empty() ? keptDirectory : directory,
                        "                      ... OR ...") == AfterError::kEnd) {
        return;
      }
    }
  }
}

}  // namespace shell
