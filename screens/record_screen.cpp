#include "screens/record_screen.h"

#include "common/control.h"
#include "screens/hand_over.h"
#include "common/text.h"
#include "screens/employee_list.h"
#include "screens/printer_retry.h"
#include "screens/text_focus.h"
#include "platform/dos/dos.h"
#include "platform/dos/dos_error.h"
#include "platform/help/help.h"
#include "platform/printer/printer.h"

namespace screens {

std::string RecordCaption(const ProgramState& program, std::string_view fileWord,
                          std::string_view middle, std::int16_t number, std::string_view tail) {
  std::string caption = program.dataPath;
  caption += fileWord;
  caption += middle;
  caption += common::NumberText(number);
  caption += tail;
  caption += program.payrollDate;
  return caption;
}

std::string EmployerCaption(const ProgramState& program, std::string_view fileWord,
                            std::string_view tradingName, std::string_view tail) {
  std::string caption = program.dataPath;
  caption += fileWord;
  caption += " : ";
  caption += common::UpperCase(common::TrimBlanks(tradingName));
  caption += tail;
  caption += program.payrollDate;
  return caption;
}

RecordScreen::RecordScreen(ProgramState& program, RecordScreenSettings settings)
    : forms::Form(program.sys.forms, settings.formName), program_(program), settings_(std::move(settings)) {
  // The pattern's controls, in their column order; each screen places them.
  const bool list = !settings_.oneRecord;
  if (list) {
    cmdSelect.emplace(*this, settings_.selectName);
    cmdSelect->Caption = "&Select";
  }
  cmdRecordChanges.emplace(*this, "cmdRecordChanges");
  cmdRecordChanges->Caption = "&Record";
  if (list) {
    cmdPrevious.emplace(*this, settings_.previousName);
    cmdPrevious->Caption = "&Previous";
    cmdNext.emplace(*this, settings_.nextName);
    cmdNext->Caption = "&Next";
  }
  if (settings_.hasPrint) {
    cmdPrint.emplace(*this, "cmdPrint");
    cmdPrint->Caption = "Prin&t";
  }
  cmdExitButton.emplace(*this, "cmdExitButton");
  cmdExitButton->Caption = "&Exit";
  for (auto* button : {&cmdSelect, &cmdRecordChanges, &cmdPrevious, &cmdNext, &cmdPrint, &cmdExitButton}) {
    if (*button) (*button)->Move(0, 0, 10, 2);
  }
  if (list) {
    lstList.emplace(*this, settings_.listName);
    lstList->Visible = false;
    lstList->Sorted = false;
  }

  // The events.
  onLoad = [this] { Form_Load(); };
  onUnload = [this] { Form_Unload(); };
  if (cmdSelect) cmdSelect->onClick = [this] { FillEmployeeList(); };
  cmdRecordChanges->onClick = [this] { RecordAndShow(); };
  if (cmdPrevious) cmdPrevious->onClick = [this] { StepToPreviousRecord(); };
  if (cmdNext) cmdNext->onClick = [this] { StepToNextRecord(); };
  if (cmdPrint) cmdPrint->onClick = [this] { PrintEditorForm(); };
  cmdExitButton->onClick = [this] { ExitScreen(); };
  if (lstList) {
    lstList->onDblClick = [this] { PickListedEmployee(); };
    // Any key that gives a character picks, whatever it is; the arrows only move.
    lstList->onKeyPress = [this](int& keyAscii) {
      keyAscii = 0;
      PickListedEmployee();
    };
  }
  FieldBoxes.onGotFocus = [this](int index) { SelectAllOnFocus(FieldBoxes[index]); };
  FieldBoxes.onKeyUp = [this](int index, int keyCode, int shift) {
    ShowContextHelp(FieldBoxes[index], keyCode, shift);
  };
}

RecordScreen::~RecordScreen() = default;

dos::Dos& RecordScreen::Dos() const { return program_.sys.dos; }

int RecordScreen::FileNumber(std::string_view fileName) const {
  auto it = fileNumbers_.find(fileName);
  if (it == fileNumbers_.end()) dos::Raise(dos::kBadFileNumber);
  return it->second;
}

std::int16_t RecordScreen::RecordNumber() const {
  return settings_.oneRecord ? std::int16_t{1} : program_.currentEmployee;
}

const std::string& RecordScreen::Title() const {
  return program_.InViewMode() ? settings_.viewTitle : settings_.editTitle;
}

// ---- loading and unloading ----

void RecordScreen::Form_Load() {
  forms::CentreForm(*this);
  for (const common::DataFile& file : settings_.files) {
    fileNumbers_[std::string(file.name)] =
        Dos().Open(program_.dataPath + std::string(file.name), file.recordLength);
  }
  FilesOpened();
  if (!settings_.oneRecord && !settings_.initialisationTest.empty()) {
    screens::CheckDataInitialised(program_.sys, FileNumber(settings_.initialisationTest));
  }
  WireHelp();
  ShowFirstRecord();
}

void RecordScreen::Form_Unload() { screens::ReturnToMain(program_.sys); }

void RecordScreen::WireHelp() {
  // The key-up help of every button, option button and check box that has no handler of
  // its own (the FieldBoxes have theirs through the array).
  for (forms::Control* control : AllControls()) {
    const forms::ControlKind kind = control->Kind();
    if (kind != forms::ControlKind::CommandButton && kind != forms::ControlKind::OptionButton &&
        kind != forms::ControlKind::CheckBox) {
      continue;
    }
    if (control->onKeyUp) continue;
    control->onKeyUp = [this, control](int keyCode, int shift) { ShowContextHelp(*control, keyCode, shift); };
  }
}

// ---- showing and storing ----

void RecordScreen::ShowFirstRecord() {
  program_.currentEmployee = 1;
  ShowRecord();
}

void RecordScreen::ShowRecord() {
  ReadRecords();
  displayOverflow_ = false;
  ShowPart([this] { Calculate(); });
  FillForm();
  if (displayOverflow_) {
    displayOverflow_ = false;
    SayOverflow();
  }
  FormToRecord();
  TakeBaseline();
  SetCaption();
}

void RecordScreen::SaveIfChanged() {
  FormToRecord();
  Store(settings_.store);
}

void RecordScreen::StoreBufferAndShow() {
  Store(StoreRule::kAlways);
  ShowRecord();
}

void RecordScreen::Store(StoreRule rule) {
  if (rule == StoreRule::kAlways || (InputIsValid() && EditedFieldsDiffer())) WriteRecord();
}

void RecordScreen::SetCaption() {
  if (settings_.oneRecord) {
    const common::EmployerRecord employer =
        common::EmployerRecord::Decode(Dos().Get(FileNumber(common::kEmployerFile.name), 1));
    Caption = EmployerCaption(program_, settings_.captionFileWord, employer.tradingName, settings_.captionTail);
    return;
  }
  Caption = RecordCaption(program_, settings_.captionFileWord, settings_.captionMiddle, program_.currentEmployee,
                          settings_.captionTail);
}

// ---- stepping ----

void RecordScreen::StepToPreviousRecord() {
  if (!program_.InViewMode()) SaveIfChanged();
  if (program_.currentEmployee == 1) {
    Engine().MsgBox(settings_.firstMessage, forms::kOkOnly + forms::kExclamation, Title());
  } else {
    --program_.currentEmployee;
  }
  ShowRecord();
}

void RecordScreen::StepToNextRecord() {
  if (!program_.InViewMode()) SaveIfChanged();
  if (program_.currentEmployee == settings_.lastNumber) {
    Engine().MsgBox(settings_.lastMessage, forms::kOkOnly + forms::kExclamation, Title());
  } else {
    ++program_.currentEmployee;
  }
  ShowRecord();
}

void RecordScreen::RecordAndShow() {
  SaveIfChanged();
  if (CalculateOnRecordKept()) SaveIfChanged();
  ShowRecord();
}

// ---- the overflow rule ----

bool WithinRange(const std::function<void()>& part) {
  try {
    part();
    return true;
  } catch (const dos::DosError& error) {
    if (error.Number() != dos::kOverflow) throw;
    return false;
  }
}

void RecordScreen::SayOverflow() {
  Engine().MsgBox(dos::ErrorText(dos::kOverflow), forms::kOkOnly + forms::kExclamation, Title());
}

bool RecordScreen::ShowPart(const std::function<void()>& part) {
  if (WithinRange(part)) return true;
  displayOverflow_ = true;
  return false;
}

// ---- the selection list ----

std::vector<std::string> RecordScreen::ListLines() {
  return UsedEmployeeLines(Dos(), FileNumber(common::kEmployeeFile.name));
}

void RecordScreen::SetListButtons(bool enabled) {
  for (auto* button : {&cmdSelect, &cmdRecordChanges, &cmdPrevious, &cmdNext}) {
    if (*button) (*button)->Enabled = enabled;
  }
}

void RecordScreen::FillEmployeeList() {
  if (!lstList) return;
  if (settings_.storeBeforeSelect && !program_.InViewMode()) SaveIfChanged();
  if (lstList->ListCount() == 0) {
    for (const std::string& line : ListLines()) lstList->AddItem(line);
  }
  SetListButtons(false);
  lstList->Visible = true;
  lstList->SetFocus();
}

void RecordScreen::PickListedEmployee() {
  if (!lstList) return;
  SetListButtons(true);
  lstList->Visible = false;
  const std::int16_t number = ListedRecordNumber(lstList->Text());
  if (settings_.emptyListAtPick) {
    for (int i = lstList->ListCount() - 1; i >= 0; --i) lstList->RemoveItem(i);
  }
  program_.currentEmployee = number;
  ShowRecord();
}

// ---- printing ----

std::vector<forms::CommandButton*> RecordScreen::PrintHiddenButtons() {
  std::vector<forms::CommandButton*> hidden;
  for (auto* button : {&cmdSelect, &cmdPrevious, &cmdNext, &cmdPrint, &cmdExitButton}) {
    if (*button) hidden.push_back(&**button);
  }
  return hidden;
}

void RecordScreen::PrintEditorForm() {
  const std::vector<forms::CommandButton*> hidden = PrintHiddenButtons();
  for (forms::CommandButton* button : hidden) button->Visible = false;
  printer::Printers& printers = program_.sys.printer;
  // Cancel gives up with the screen as it was; Retry prints the whole image again.
  PrinterErrorRetry(program_.sys, settings_.printerTitle, [&] {
    printers.PrintImage(PrintImage());
    printers.EndDoc();
  });
  for (forms::CommandButton* button : hidden) button->Visible = true;
}

// ---- leaving ----

void RecordScreen::ExitScreen() {
  BeforeExit();
  if (program_.InViewMode()) {
    program_.viewOnly = 0;
  } else {
    SaveIfChanged();
  }
  Dos().CloseAll();
  Unload();
}

// ---- focus and help ----

std::string RecordScreen::HelpTopic(const forms::Control& control) const {
  if (control.Name() == FieldBoxes.Name() && control.Index() >= 0) return FieldTopic(control.Index());
  auto own = controlTopics.find(control.Name());
  if (own != controlTopics.end()) return own->second;
  const std::pair<const std::optional<forms::CommandButton>*, const char*> standard[] = {
      {&cmdSelect, kSelectTopic}, {&cmdRecordChanges, kRecordTopic}, {&cmdPrevious, kPreviousTopic},
      {&cmdNext, kNextTopic},     {&cmdPrint, kPrintTopic},          {&cmdExitButton, kExitTopic}};
  for (const auto& [button, topic] : standard) {
    if (*button && &**button == &control) return topic;
  }
  return {};
}

void RecordScreen::ShowContextHelp(const forms::Control& control, int keyCode, int shift) {
  if (keyCode != forms::key::F1 || shift != forms::kShiftMask || !program_.helpRegistered) return;
  const std::string topic = HelpTopic(control);
  if (!topic.empty()) program_.sys.help.HelpShowTopic(topic);
}

}  // namespace screens
