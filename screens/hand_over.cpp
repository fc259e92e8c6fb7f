#include "screens/hand_over.h"

#include "platform/dos/dos.h"
#include "platform/forms/forms.h"

namespace screens {

using namespace common;

namespace {

constexpr std::string_view kRefusal = "This is a sub-programme of dorvi32.exe";

}  // namespace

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

void CheckDataInitialised(platform::System& sys, int keyFileNumber) {
  if (IsInitialisedRecord(sys.dos.Get(keyFileNumber, 1))) return;
  sys.dos.CloseAll();
  sys.forms.screen.MousePointer = forms::kArrow;
  sys.forms.MsgBox("Data file not Initialized.", forms::kOkOnly | forms::kExclamation, "Initialization Check");
  ReturnToMain(sys);
}

}  // namespace screens
