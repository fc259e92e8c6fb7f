// DORVI32_1: the payroll date, the data location, the main-window display and the true date
// at exit.
#include <cmath>

#include "common/text.h"
#include "platform/dos/dos.h"
#include "platform/forms/forms.h"
#include "common/control.h"
#include "shell/mainmnu.h"
#include "shell/shell.h"

namespace shell {

namespace {

constexpr const char* kUnacceptable = "unacceptable";

// Character n of the text, counted from 1; 0 when it lies beyond the end.
char CharAt(const std::string& text, std::size_t n) { return n <= text.size() ? text[n - 1] : '\0'; }

bool BlankOrMissing(const std::string& text, std::size_t n) {
  return n > text.size() || text[n - 1] == ' ';
}

// Characters from n (from 1), at most count of them; "" beyond the end.
std::string Mid(const std::string& text, std::size_t n, std::size_t count = std::string::npos) {
  if (n > text.size()) return "";
  return text.substr(n - 1, count);
}

std::string Right(const std::string& text, std::size_t count) {
  return text.size() <= count ? text : text.substr(text.size() - count);
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The only texts a payroll date is taken from: dd?mm?yyyy with digits where the day, the month
// and the year stand, so that the DOS date is always built from a real date.
bool HasDatePositions(const std::string& text) {
  if (text.size() != 10) return false;
  for (std::size_t n : {1, 2, 4, 5, 7, 8, 9, 10}) {
    if (!IsDigit(text[n - 1])) return false;
  }
  return !IsDigit(text[2]) && !IsDigit(text[5]);
}

}  // namespace

void CheckPayrollDate(Shell& shell, std::string& text) {
  // A day typed with one digit (dmmyyyy) gets its leading 0.
  if (BlankOrMissing(text, 8)) text = "0" + text.substr(0, 8);
  // ddmmyyyy becomes dd/mm/yyyy; a text with a character 9 stays as typed.
  if (BlankOrMissing(text, 9)) {
    text = text.substr(0, 2) + "/" + Mid(text, 3);
    text = text.substr(0, 5) + "/" + Mid(text, 6, 4);
  }
  const int month = common::ToWhole16(common::NumberValue(Mid(text, 4, 2)));
  const double year = common::NumberValue(Right(text, 4));
  int daysInMonth = 31;
  if (month == 2) {
    daysInMonth = std::fmod(year, 4.0) == 0.0 ? 29 : 28;
  } else if (month == 4 || month == 6 || month == 9 || month == 11) {
    daysInMonth = 30;
  }
  if (month < 1 || month > 12) {
    text = kUnacceptable;
    return;
  }
  const int day = common::ToWhole16(common::NumberValue(Mid(text, 1, 2)));
  if (day < 1 || day > daysInMonth) text = kUnacceptable;
  if (year < 1980 || year > 2099) {
    shell.sys.forms.MsgBox("Year must be 1980 to 2099 for DOS", forms::kOkOnly + forms::kExclamation,
                           "Unacceptable Year");
    text = kUnacceptable;
    return;
  }
  if (text != kUnacceptable && !HasDatePositions(text)) text = kUnacceptable;
}

void AskPayrollDate(Shell& shell) {
  dos::Dos& dos = shell.sys.dos;
  shell.control = common::ReadControlRecord(dos);
  const std::string trueDate = dos.DateText();
  const std::string defaultAnswer = common::PayrollDate(trueDate);
  const std::string prompt = std::string("Enter New System Date as dd/mm/yyyy") + "\r\r" + "    ... OR ..." +
                             "\r\r" + "Click OK or Press Enter to accept the current sytem date.";
  std::string accepted;
  for (;;) {
    std::string answer = shell.sys.forms.InputBox(prompt, "Set Dorvi System Date", defaultAnswer).text;
    if (answer == defaultAnswer) {
      accepted = answer;
      break;
    }
    if (answer.empty()) dos.End();  // the DOS date stays as it was
    CheckPayrollDate(shell, answer);
    if (answer != kUnacceptable) {
      accepted = answer;
      break;
    }
  }
  shell.payrollDate = accepted;
  dos.SetDate(Mid(accepted, 4, 2) + "/" + Mid(accepted, 1, 2) + "/" + Right(accepted, 4));
  shell.control.realDate = trueDate;
  common::WriteControlRecord(dos, shell.control);
}

void LoadDataPath(Shell& shell) {
  shell.control = common::ReadControlRecord(shell.sys.dos);
  shell.dataDrive = common::UpperCase(common::TrimBlanks(shell.control.dataDrive));
  if (CharAt(shell.control.dataDirectory, 1) != ' ') {
    shell.dataDirectory = common::UpperCase(common::TrimBlanks(shell.control.dataDirectory));
  }
  common::WriteControlRecord(shell.sys.dos, shell.control);
}

void ShowMainMenu(Shell& shell) { shell.fm2->Show(forms::kModeless); }

void RestoreRealDate(Shell& shell) {
  shell.control = common::ReadControlRecord(shell.sys.dos);
  // The host's own date rather than the text kept at the fresh start: a run that spans
  // midnight, or a control record whose true date was never written, cannot leave a wrong
  // date behind.
  shell.sys.dos.RestoreTrueDate();
}

}  // namespace shell
