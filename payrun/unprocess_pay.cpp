#include "payrun/unprocess_pay.h"

#include <optional>
#include <vector>

#include "common/records.h"
#include "common/text.h"
#include "payrun/pay_run.h"
#include "payrun/process_pay.h"
#include "platform/dos/dos.h"
#include "platform/dos/file_set.h"
#include "platform/forms/forms.h"

namespace payrun {

namespace {

constexpr std::string_view kSavedExtension = ".sav";
constexpr std::string_view kValidityFile = "paypdata.sav";

std::string WithoutExtension(std::string_view name) {
  std::size_t dot = name.rfind('.');
  return std::string(dot == std::string_view::npos ? name : name.substr(0, dot));
}

void ShowMessage(forms::Engine& forms, const std::string& text, int flags,
                 const std::string& title) {
  forms.screen.MousePointer = forms::kArrow;
  forms.MsgBox(text, flags, title);
}

}  // namespace

std::string DataDriveOf(std::string_view dataPath) {
  if (dataPath.size() >= 2 && dataPath[1] == ':') return std::string(dataPath.substr(0, 2));
  return {};
}

void StageProcessBackup(dos::Dos& dos, dos::FileSet& set, std::string_view dataPath) {
  const std::string dir(dataPath);
  for (const std::string& name : dos.ListFiles(dir, "*.")) set.Copy(dir + name, name + std::string(kSavedExtension));
}

CopyOutcome RestoreProcessBackup(dos::Dos& dos, std::string_view dataPath) {
  const std::string dir(dataPath);
  std::optional<dos::FileSet> set;
  try {
    set.emplace(dos, dir, "Un-Process Pay");
    for (const std::string& name : dos.ListFiles(dir, "*.sav")) {
      set->Copy(dir + name, WithoutExtension(name));
      set->Remove(name);
    }
    set->Remove(kPayStampFile);
    set->Commit();
  } catch (const dos::DosError& error) {
    if (set && set->Committed()) throw;  // the start-up finishes it
    return {false, error.what()};
  }
  return {};
}

void UnProcessPay(PayRun& run, forms::Engine& forms) {
  dos::Dos& dos = run.sys.dos;
  const std::string validity = run.dataPath + std::string(kValidityFile);
  std::string first;
  {
    int file = dos.Open(validity, common::PayRecord::kLength);
    first = dos.Get(file, 1);
    dos.Close(file);
  }
  const std::string location = DataDriveOf(run.dataPath) + run.displayDirectory;
  if (first.compare(0, 2, "01") != 0) {
    dos.Kill(validity);
    ShowMessage(forms, "There are no valid Processed Pay Files in " + location,
                forms::kOkOnly | forms::kExclamation, "Un-Process Pay");
    return;
  }

  const std::string prompt = std::string(" *** WARNING ***") + "\r" + "Changes made since then are undone too." + "\r" +
                             "\r" + "Enter Y to proceed" + "\r" +
                             "\r" + "    ... OR ..." + "\r" + "\r" +
                             "Click OK or Cancel or Press Enter or Esc to exit.";
  const std::string answer = forms.InputBox(prompt, "Un-Process Pay", "N").text;
  if (common::UpperCase(answer) != "Y") {
    forms.screen.MousePointer = forms::kArrow;
    return;
  }

  forms.screen.MousePointer = forms::kHourglass;
  CopyOutcome outcome = RestoreProcessBackup(dos, run.dataPath);
  if (!outcome.ok) {
    ShowMessage(forms,
                "The Processed Pay Files in " + location + " could not all be copied back." + "\r" +
                    outcome.reason + "." + "\r" + "\r" +
                    "The saved files have been kept: run Un-Process Pay again once the problem is put right.",
                forms::kOkOnly | forms::kCritical, "Un-Process Pay");
    return;
  }
  forms.screen.MousePointer = forms::kArrow;
}

}  // namespace payrun
