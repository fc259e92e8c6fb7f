#include "common/control.h"

#include "common/text.h"
#include "platform/dos/dos.h"
#include "platform/forms/forms.h"

namespace common {

namespace {

constexpr std::string_view kRefusal = "This is a sub-programme of dorvi32.exe";

}  // namespace

std::string DataDrive(const ControlRecord& control) {
  return TrimTrailingBlanks(UpperCase(control.dataDrive));
}

std::string DataDirectory(const ControlRecord& control) {
  return TrimTrailingBlanks(UpperCase(control.dataDirectory));
}

std::string DataPath(const ControlRecord& control) { return DataDrive(control) + DataDirectory(control); }

std::string PayrollDate(std::string_view text) {
  auto piece = [text](std::size_t from, std::size_t count) {
    return from < text.size() ? std::string(text.substr(from, count)) : std::string();
  };
  return piece(3, 2) + "/" + piece(0, 2) + "/" + piece(6, 4);
}

std::string DisplayDirectory(std::string_view dataDirectory, std::string_view previous) {
  if (dataDirectory == "\\") return "\\";
  if (dataDirectory.size() > 1 && dataDirectory.back() == '\\') {
    return UpperCase(dataDirectory.substr(0, dataDirectory.size() - 1));
  }
  return std::string(previous);
}

ControlRecord ReadControlRecord(dos::Dos& dos) {
  int f = dos.Open(kControlFile.name, kControlFile.recordLength);
  std::string bytes = dos.Get(f, 1);
  dos.Close(f);
  return ControlRecord::Decode(bytes);
}

void WriteControlRecord(dos::Dos& dos, const ControlRecord& control) {
  int f = dos.Open(kControlFile.name, kControlFile.recordLength);
  dos.Put(f, 1, control.Encode());
  dos.Close(f);
}

void PostMenuChoice(platform::System& sys, ControlRecord& mainCopy, int code) {
  int f = sys.dos.Open(kControlFile.name, kControlFile.recordLength);
  mainCopy.menuChoice = static_cast<std::int16_t>(code);
  mainCopy.startFlag = kHandedOver;
  sys.dos.Put(f, 1, mainCopy.Encode());
  sys.dos.Close(f);
}

HandOver AcceptHandOver(platform::System& sys) {
  dos::Dos& dos = sys.dos;
  int f = dos.Open(kControlFile.name, kControlFile.recordLength);
  ControlRecord control = ControlRecord::Decode(dos.Get(f, 1));
  if (control.startFlag != kHandedOver) {
    control.startFlag = 0;
    dos.Put(f, 1, control.Encode());
    dos.Close(f);
    forms::TextScreen& screen = sys.forms.text;
    screen.Cls();
    screen.Print("");
    screen.Print("");
    screen.Print(kRefusal);
    screen.Print("");
    screen.Print("");
    dos.End();
  }
  // At once, so that a second start without the main program is refused.
  control.startFlag = 0;
  dos.Put(f, 1, control.Encode());

  HandOver h;
  h.payrollDate = PayrollDate(dos.DateText());
  h.dataDrive = DataDrive(control);
  h.dataDirectory = DataDirectory(control);
  h.dataPath = h.dataDrive + h.dataDirectory;
  h.displayDirectory = DisplayDirectory(h.dataDirectory);
  h.commandCode = control.menuChoice;
  dos.Close(f);
  return h;
}

void ReturnToMain(platform::System& sys) {
  dos::Dos& dos = sys.dos;
  int f = dos.Open(kControlFile.name, kControlFile.recordLength);
  ControlRecord control = ControlRecord::Decode(dos.Get(f, 1));
  control.menuChoice = kHandedBack;
  dos.Put(f, 1, control.Encode());
  dos.Chain(kMainProgram);  // closes every file
}

bool IsInitialisedRecord(std::string_view record) { return record.substr(0, 2) == "01"; }

void CheckDataInitialised(platform::System& sys, int keyFileNumber) {
  if (IsInitialisedRecord(sys.dos.Get(keyFileNumber, 1))) return;
  sys.dos.CloseAll();
  sys.forms.screen.MousePointer = forms::kArrow;
  sys.forms.MsgBox("Data file not Initialized.", forms::kOkOnly | forms::kExclamation, "Initialization Check");
  ReturnToMain(sys);
}

}  // namespace common
