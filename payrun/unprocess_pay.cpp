#include "payrun/unprocess_pay.h"

#include <vector>

#include "common/records.h"
#include "common/text.h"
#include "payrun/pay_run.h"
#include "payrun/process_pay.h"
#include "platform/dos/dos.h"
#include "platform/forms/forms.h"

namespace payrun {

namespace {

constexpr std::string_view kSavedExtension = ".sav";
// Beside each target while a set is being copied; no data file or .sav file has this extension.
constexpr std::string_view kCopyingExtension = ".$$$";
constexpr std::string_view kValidityFile = "paypdata.sav";

struct CopyStep {
  std::string source;  // DOS paths
  std::string target;
  std::string temporary;
};

std::string WithoutExtension(std::string_view name) {
  std::size_t dot = name.rfind('.');
  return std::string(dot == std::string_view::npos ? name : name.substr(0, dot));
}

bool SameName(std::string_view a, std::string_view b) {
  return common::UpperCase(a) == common::UpperCase(b);
}

void KillQuietly(dos::Dos& dos, const std::string& path) {
  try {
    if (dos.Exists(path)) dos.Kill(path);
  } catch (const dos::DosError&) {
    // A leftover temporary file does no harm: the next copy replaces it.
  }
}

// What an interrupted set left behind (its temporary copies) goes before a set is copied.
void RemoveCopyingLeftovers(dos::Dos& dos, const std::string& dir) {
  for (const std::string& name : dos.ListFiles(dir, "*" + std::string(kCopyingExtension))) KillQuietly(dos, dir + name);
}

// Copies every source to its temporary name, checks that each copy is whole, then renames each
// into place; the step whose target is lastTarget is renamed last, after that target was removed
// first, so that an interrupted set never counts as valid.
CopyOutcome CopyIntoPlace(dos::Dos& dos, std::vector<CopyStep> steps, std::string_view lastTarget) {
  for (std::size_t i = 0; i < steps.size(); ++i) {
    if (SameName(steps[i].target, lastTarget) && i + 1 != steps.size()) {
      std::swap(steps[i], steps.back());
      break;
    }
  }
  std::size_t copied = 0;
  try {
    for (const CopyStep& step : steps) {
      // A leftover of an interrupted copy is replaced; anything else there stops the copy.
      if (dos.Exists(step.temporary)) {
        try {
          dos.Kill(step.temporary);
        } catch (const dos::DosError&) {
          dos::Raise(dos::kPathFileAccessError);
        }
      }
      dos.Copy(step.source, step.temporary);
      ++copied;
      if (dos.FileLen(step.temporary) != dos.FileLen(step.source)) {
        for (std::size_t i = 0; i < copied; ++i) KillQuietly(dos, steps[i].temporary);
        return {false, "The copy of " + step.source + " is incomplete"};
      }
    }
  } catch (const dos::DosError& error) {
    for (std::size_t i = 0; i <= copied && i < steps.size(); ++i) KillQuietly(dos, steps[i].temporary);
    return {false, error.what()};
  }
  try {
    if (!lastTarget.empty() && dos.Exists(lastTarget)) dos.Kill(lastTarget);
    for (const CopyStep& step : steps) {
      if (dos.Exists(step.target)) dos.Kill(step.target);
      dos.Name(step.temporary, step.target);
    }
  } catch (const dos::DosError& error) {
    return {false, error.what()};
  }
  return {};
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

CopyOutcome MakeProcessBackup(dos::Dos& dos, std::string_view dataPath) {
  const std::string dir(dataPath);
  std::vector<CopyStep> steps;
  try {
    RemoveCopyingLeftovers(dos, dir);
    for (const std::string& name : dos.ListFiles(dir, "*.")) {
      steps.push_back({.source = dir + name,
                       .target = dir + name + std::string(kSavedExtension),
                       .temporary = dir + name + std::string(kCopyingExtension)});
    }
  } catch (const dos::DosError& error) {
    return {false, error.what()};
  }
  return CopyIntoPlace(dos, std::move(steps), dir + std::string(kValidityFile));
}

CopyOutcome RestoreProcessBackup(dos::Dos& dos, std::string_view dataPath) {
  const std::string dir(dataPath);
  std::vector<CopyStep> steps;
  try {
    RemoveCopyingLeftovers(dos, dir);
    for (const std::string& name : dos.ListFiles(dir, "*.sav")) {
      const std::string stem = WithoutExtension(name);
      steps.push_back(
          {.source = dir + name, .target = dir + stem, .temporary = dir + stem + std::string(kCopyingExtension)});
    }
  } catch (const dos::DosError& error) {
    return {false, error.what()};
  }
  CopyOutcome outcome = CopyIntoPlace(dos, std::move(steps), {});
  if (!outcome.ok) return outcome;
  try {
    dos.Kill(dir + "*.sav");
  } catch (const dos::DosError& error) {
    return {false, error.what()};
  }
  return outcome;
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
  ForgetProcessedPays(dos, run.dataPath);
  forms.screen.MousePointer = forms::kArrow;
}

}  // namespace payrun
