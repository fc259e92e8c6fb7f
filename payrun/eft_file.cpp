#include "payrun/eft_file.h"

#include <cstdint>
#include <vector>

#include "common/records.h"
#include "common/text.h"
#include "payrun/pay_run.h"
#include "platform/dos/dos.h"
#include "platform/dos/file_set.h"
#include "platform/forms/forms.h"

namespace payrun {

namespace {

using common::Currency;
using common::EmployeeRecord;
using common::EmployerRecord;
using common::PayRecord;

constexpr const char* kTitle = "Produce EFT File";
// The largest amount the 10-digit fields hold, in cents.
constexpr std::int64_t kLargestAmountCents = 9'999'999'999;

// The prompt of the questions that offer a default and a way out, lines joined by CR.
std::string DefaultPrompt(std::string_view question, std::string_view exitLine) {
  return std::string(question) + "\r" + "\r" + "    ... OR ..." + "\r" +
         "Click OK or Press Enter to accept the default" + "\r" + "    ... OR ..." + "\r" +
         std::string(exitLine);
}

// A record of 120 blanks and CR LF; Set puts a field at its positions (counted from 1).
struct EftRecord {
  std::string bytes = std::string(120, ' ') + "\r\n";
  void Set(int position, int width, std::string_view text) {
    bytes.replace(static_cast<std::size_t>(position - 1), static_cast<std::size_t>(width),
                  common::FieldText(text, width));
  }
};

// The files the command keeps open, closed however it ends.
class OpenFiles {
 public:
  explicit OpenFiles(dos::Dos& dos) : dos_(dos) {}
  ~OpenFiles() { CloseAll(); }
  OpenFiles(const OpenFiles&) = delete;
  OpenFiles& operator=(const OpenFiles&) = delete;
  int Open(const std::string& path, int recordLength) {
    const int number = dos_.Open(path, recordLength);
    open_.push_back(number);
    return number;
  }
  void CloseAll() {
    for (int number : open_) {
      try {
        dos_.Close(number);
      } catch (const dos::DosError&) {
      }
    }
    open_.clear();
  }

 private:
  dos::Dos& dos_;
  std::vector<int> open_;
};

// The answer of an input box; Cancel and Esc give an empty answer.
std::string Ask(forms::Engine& forms, const std::string& prompt, const std::string& defaultAnswer) {
  return forms.InputBox(prompt, kTitle, defaultAnswer).text;
}

// The drive of the drive question's answer (trimmed): B to E by their letter, anything else A.
std::string DriveOf(std::string_view answer) {
  if (answer.size() == 1) {
    const char c = common::UpperCaseChar(answer[0]);
    if (c >= 'B' && c <= 'E') return std::string(1, c) + ":\\";
  }
  return "A:\\";
}

std::int64_t WholeCents(Currency cents) { return cents.Raw() / 10000; }

// EFTDATA.DAT of the data directory replaced whole in one step: a kill or a power loss leaves
// either the old file or the new one.
void ReplaceBankFile(dos::Dos& dos, const std::string& dataPath, std::string_view bytes) {
  dos::FileSet set(dos, dataPath, kTitle);
  set.Write(kEftFileName, bytes);
  set.Commit();
}

void Refuse(dos::Dos& dos, forms::Engine& forms, OpenFiles& files, const std::string& dataPath,
            const std::string& text) {
  files.CloseAll();
  ReplaceBankFile(dos, dataPath, {});
  forms.screen.MousePointer = forms::kArrow;
  forms.MsgBox(text + "\r" + "\r" + "No bank file was produced.",
               forms::kOkOnly | forms::kCritical, kTitle);
}

// Copies the bank file to the drive under the name (a plain file name or none, its own name),
// whole under a temporary name and renamed over the target in one step; throws the DOS error of
// anything that goes wrong, and then the disk holds what it held.
void CopyToDrive(dos::Dos& dos, const std::string& source, const std::string& drive,
                 const std::string& fileName) {
  dos.WriteTest(drive);
  const std::string name = fileName.empty() ? std::string(kEftFileName) : fileName;
  // A directory of that name is no file to write (FileLen refuses it).
  if (dos.Exists(drive + name)) dos.FileLen(drive + name);
  dos::FileSet set(dos, drive, kTitle);
  set.Copy(source, name);
  set.Commit();
}

}  // namespace

std::string FormatEftAmount(std::string_view text) {
  std::string kept;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (i < 10 && text[i] == '-') continue;
    kept += text[i];
  }
  kept = common::TrimBlanks(kept);
  if (kept.size() > 10) return std::string(10, '0');
  return std::string(10 - kept.size(), '0') + kept;
}

std::string CleanAccountNumber(std::string_view stored) {
  std::string kept;
  for (char c : stored) {
    if (c != '-' && c != ' ' && c != '\0') kept += c;
  }
  if (kept.size() >= 9) return kept.substr(0, 9);
  return std::string(9 - kept.size(), ' ') + kept;
}

bool IsPlainFileName(std::string_view name) {
  if (common::TrimBlanks(name).empty() || name == ".") return false;
  if (name.find("..") != std::string_view::npos) return false;
  for (unsigned char c : name) {
    if (c < 0x20 || c == 0x7F) return false;
    if (c == ':' || c == '\\' || c == '/' || c == '*' || c == '?') return false;
  }
  return true;
}

void ProduceEftFile(PayRun& run, forms::Engine& forms) {
  dos::Dos& dos = run.sys.dos;
  OpenFiles files(dos);
  // The bank file is worked out whole, then written in one step; a run cancelled before that
  // leaves it empty.
  std::string bank;
  auto cancelled = [&] {
    files.CloseAll();
    ReplaceBankFile(dos, run.dataPath, {});
  };

  EftRecord descriptive;
  descriptive.Set(1, 1, "0");
  descriptive.Set(19, 2, "01");
  const int employerFile = files.Open(run.dataPath + std::string(common::kEmployerFile.name),
                                      EmployerRecord::kLength);
  const EmployerRecord employer = EmployerRecord::Decode(dos.Get(employerFile, 1));
  const std::string bankCode = common::UpperCase(employer.bankCode);
  descriptive.Set(21, 3, bankCode);
  std::string userName = common::FieldText(employer.tradingName, 26);

  std::string answer = Ask(forms, DefaultPrompt("Enter Bank User Name", "Click Cancel or Press Esc to exit."),
                           common::TrimBlanks(userName));
  if (answer.empty()) return cancelled();
  userName = common::UpperCase(common::FieldText(common::TrimBlanks(answer), 26));
  descriptive.Set(31, 26, userName);
  descriptive.Set(57, 6, employer.userNumber);

  answer = Ask(forms, DefaultPrompt("Enter Description of Entries", "Click Cancel or Press Esc to Exit."), "WAGES");
  if (answer.empty()) return cancelled();
  descriptive.Set(63, 12, common::UpperCase(common::FieldText(common::TrimBlanks(answer), 12)));

  const std::string& date = run.payrollDate;
  const std::string ddmmyy = date.size() >= 10 ? date.substr(0, 2) + date.substr(3, 2) + date.substr(8, 2) : "";
  answer = Ask(forms, DefaultPrompt("Enter Date to be Processed as ddmmyy", "Click Cancel or Press Esc to exit."),
               ddmmyy);
  const std::string processDate = common::FieldText(answer, 6);
  if (common::TrimBlanks(processDate).empty()) return cancelled();
  descriptive.Set(75, 6, processDate);
  bank += descriptive.bytes;

  const int employeeFile = files.Open(run.dataPath + std::string(common::kEmployeeFile.name),
                                      EmployeeRecord::kLength);
  const int payFile = files.Open(run.dataPath + std::string(common::kPayFile.name), PayRecord::kLength);
  const std::string traceAccount = CleanAccountNumber(employer.accountNumber);

  int count = 0;
  Currency netTotal, creditTotal, debitTotal;  // whole cents
  for (int n = 1; n <= common::LastEmployeeNumber; ++n) {
    forms.screen.MousePointer = forms::kHourglass;
    const EmployeeRecord employee = EmployeeRecord::Decode(dos.Get(employeeFile, n));
    const PayRecord pay = PayRecord::Decode(dos.Get(payFile, n));
    const bool paid = common::NameInUse(employee.firstName) && employee.status == "A" &&
                      common::NumberValue(employee.bsb) > 0 && pay.netPay > Currency() &&
                      run.selection.TakesFrequency(employee.payFrequency);
    if (!paid) continue;

    const std::string numberText = common::NumberText(static_cast<std::int16_t>(n));
    if (pay.netPay.Raw() / 100 > kLargestAmountCents) {
      Refuse(dos, forms, files, run.dataPath,
             "The net pay of Employee " + numberText + " (" + common::TrimBlanks(employee.firstName) + " " +
                 common::TrimBlanks(employee.surname) + ") is too large for the bank file.");
      return;
    }

    const Currency cents = pay.netPay * 100;
    EftRecord detail;
    detail.Set(1, 1, "1");
    detail.Set(2, 7, employee.bsb);
    detail.Set(9, 9, CleanAccountNumber(employee.accountNumber));

    forms.screen.MousePointer = forms::kArrow;
    const forms::Answer varied =
        forms.MsgBox("Is this a NEW or VARIED Account Name,\r\nAccount Number or BSB number ?",
                     forms::kYesNo | forms::kDefaultButton2,
                     "Produce EFT File : Employee " + numberText + ".");
    forms.screen.MousePointer = forms::kHourglass;
    detail.Set(18, 1, varied == forms::Answer::Yes ? "N" : " ");

    detail.Set(19, 2, "53");
    const std::string amountText = common::NumberText(cents);
    detail.Set(21, 10, FormatEftAmount(amountText));
    detail.Set(31, 32,
               common::UpperCase(common::TrimBlanks(employee.surname) + ". " +
                                 common::TrimBlanks(employee.firstName)));
    detail.Set(63, 18, common::TrimBlanks(numberText));
    detail.Set(81, 7, employer.bsb);
    detail.Set(88, 9, traceAccount);
    detail.Set(97, 16, userName.substr(0, 16));
    detail.Set(113, 8, "00000000");

    ++count;
    bank += detail.bytes;
    netTotal += cents;
    if (amountText[0] != '-') {
      creditTotal += cents;
    } else {
      debitTotal += cents;
    }
  }

  if (WholeCents(netTotal) > kLargestAmountCents) {
    Refuse(dos, forms, files, run.dataPath, "The net pays add up to more than the bank file can hold.");
    return;
  }
  EftRecord total;
  total.Set(1, 1, "7");
  total.Set(2, 7, "999-999");
  total.Set(21, 10, FormatEftAmount(common::NumberText(netTotal)));
  total.Set(31, 10, FormatEftAmount(common::NumberText(creditTotal)));
  total.Set(41, 10, FormatEftAmount(common::NumberText(debitTotal)));
  const std::string countText = common::TrimBlanks(common::NumberText(static_cast<std::int16_t>(count)));
  total.Set(75, 6, std::string(6 - countText.size(), '0') + countText);
  bank += total.bytes;
  files.CloseAll();
  ReplaceBankFile(dos, run.dataPath, bank);  // it lasts before it is copied or handed to the bank

  const std::string source = run.dataPath + "eftdata.dat";
  for (;;) {
    forms.screen.MousePointer = forms::kArrow;
    const std::string driveAnswer = common::TrimBlanks(
        Ask(forms, DefaultPrompt("Enter drive letter for desired Disk(ette)", "Click Cancel or Press Esc to Exit."),
            "A"));
    forms.screen.MousePointer = forms::kHourglass;
    if (driveAnswer.empty()) {
      files.CloseAll();
      forms.screen.MousePointer = forms::kArrow;
      return;
    }
    const std::string drive = DriveOf(driveAnswer);
    files.CloseAll();

    for (;;) {
      forms.screen.MousePointer = forms::kArrow;
      const std::string fileName = common::UpperCase(
          Ask(forms, "Enter desired File Name\r\r... OR ...\r\rClick OK or Press Enter to accept the default.",
              bankCode + ".AB1"));
      forms.screen.MousePointer = forms::kHourglass;
      try {
        if (!fileName.empty() && !IsPlainFileName(fileName)) dos::Raise(dos::kBadFileName);
        const std::string target = drive + (fileName.empty() ? std::string(kEftFileName) : fileName);
        if (dos.Exists(target)) {
          dos.FileLen(target);  // a directory of that name is no file to replace
          // Each period's file takes the same name: the last one is replaced only when asked.
          forms.screen.MousePointer = forms::kArrow;
          const forms::Answer replace =
              forms.MsgBox(target + " already exists." + "\r" + "Do you want to replace it?",
                           forms::kYesNo | forms::kExclamation | forms::kDefaultButton2, kTitle);
          if (replace != forms::Answer::Yes) continue;
          forms.screen.MousePointer = forms::kHourglass;
        }
        CopyToDrive(dos, source, drive, fileName);
        // The copy's own report, on the plain text screen under the questions.
        forms.text.Print("        1 file(s) copied");
        forms.screen.MousePointer = forms::kArrow;
        return;
      } catch (const dos::DosError&) {
        // EftDriveError: the drive is asked for again.
        forms.screen.MousePointer = forms::kArrow;
        forms.MsgBox("There is a problem with drive " + drive.substr(0, 1) + ".",
                     forms::kOkOnly | forms::kExclamation, kTitle);
        forms.screen.MousePointer = forms::kHourglass;
      }
      break;  // back to the drive question
    }
  }
}

}  // namespace payrun
