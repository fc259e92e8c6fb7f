#pragma once
// RecordScreen: the one way every record screen of the system works (the pay, long-service-
// leave and termination screens of dv32_CAL and the ten record editors). It shows one record
// at a time, steps through the numbers, picks one from a list, stores a record only when a
// field the form edits changed, prints the form's image and hands back to the main program
// when the form closes.
//
// ---------------------------------------------------------------------------------------
// How to write a screen on it
// ---------------------------------------------------------------------------------------
//
// 1. Derive the form from KeyedRecordScreen<R>, R being the record type of the key file
//    (the file whose record the screen writes). Give the base the program's state, the
//    screen's settings and the buffer of the key record:
//
//      class dv32fm12 : public screens::KeyedRecordScreen<common::AccumRecord> {
//       public:
//        dv32fm12(EditorRun& run) : KeyedRecordScreen(run, MakeSettings(), common::kAccumFile, run.accum) {
//          Move(4, 2, 71, 21);                  // the design values of the form
//          cmdSelect->Move(59, 1, 10, 2);  cmdSelect->TabIndex = 7;   // the pattern's buttons
//          ...
//          AddFields({                          // the entry fields: FieldBoxes(index)
//            screens::AmountBox<common::AccumRecord>({0, 30, 3, 12, 0, "Hours Since Update"},
//                &common::AccumRecord::hoursSinceUpdate, "####00.00##;(####00.00##)"),
//            ...
//          });
//          CompareFields(&common::AccumRecord::hoursSinceUpdate, ...);   // what makes a store
//        }
//        forms::Label lblFirstName{*this, "lblFirstName"};   // the screen's other controls
//       protected:
//        void ReadOtherRecords() override { ... read eefile record n into run.employee ... }
//        void FillForm() override { KeyedRecordScreen::FillForm(); lblFirstName.Caption = ...; }
//       private:
//        static screens::RecordScreenSettings MakeSettings() {
//          screens::RecordScreenSettings s;
//          s.formName = "dv32fm12";
//          s.files = {common::kEmployeeFile, common::kAccumFile};   // opened in this order
//          s.initialisationTest = common::kEmployeeFile.name;
//          s.editTitle = "Edit Accumulated Data";  s.viewTitle = "Print Accumulated Data";
//          s.printerTitle = "Print Accumulated Totals";
//          s.captionFileWord = "EECUMDAT";  s.captionTail = "  Accum Data @ ";
//          return s;
//        }
//      };
//
// 2. The settings hold the screen's row of the screens' table: its files, the initialisation
//    test file, the last number, the message titles, the first/last messages, the caption
//    parts, the names of its navigation controls, and its deviations:
//      - oneRecord: the employer screens (record 1 only; no Select, Previous, Next or list;
//        no initialisation test; Print hides only Print and Exit; the caption carries the
//        trading name, read from codata32 each time, so codata32 must be among the files).
//      - hasPrint = false: the pay screen.
//      - store = StoreRule::kAlways: the pay and termination screens write at every store.
//      - storeBeforeSelect: the pay screen stores before it opens the list (edit mode).
//      - emptyListAtPick: the base data and award screens rebuild the list at every Select.
//
// 3. The pattern runs everything else: Form_Load (CentreForm, the files under DataPath with
//    the next free file numbers, FilesOpened(), the initialisation test with its message and
//    hand-back, ShowFirstRecord), ShowRecord (ReadRecords, Calculate, FillForm, FormToRecord,
//    the baseline, SetCaption), SaveIfChanged, Previous and Next with their messages, Record
//    (store, CalculateOnRecord, store again, show), Select and the pick, Print with the
//    printer question, Exit, the control box, select-all on focus and Shift+F1 help. These
//    are the same for every screen; override only the steps the screen does differently:
//      - FillForm / FormToRecord: call the base first (it fills and reads the field table),
//        then the labels, options and check boxes of the screen; ReadBack(row) reads one
//        row, for a screen that reads only some (the tax-scale screen's Medicare part).
//      - ReadOtherRecords: the records of the other files the screen shows.
//      - Calculate: what every display works out from the records just read, before the
//        form is filled (the pay screen's whole pay).
//      - CalculateOnRecord: what Record works out from the record just stored, which is
//        then stored again and shown (the long-service-leave apportionment, the termination
//        pay's annual leave); it returns true.
//      - InputIsValid: the long-service-leave screen's validity rule before the compare.
//      - ListLines: the award and tax-scale lists (default: the used employees of eefile).
//      - SetListButtons: more buttons disabled while the list is open (the Delete button).
//      - SetCaption: a caption of its own (the pay screen's view mode).
//      - BeforeExit: the pay screen's total-hours check.
//    A button that sets the buffer itself (Zero) stores it with StoreBufferAndShow, the one
//    store path's other door: the form is not read and nothing is compared.
//    Help topics: the FieldBoxes topics come from the field table; the six buttons have
//    their standard topics; set controlTopics[name] for option buttons, check boxes and
//    further buttons ("Zero Command Button", "Delete Command Button").
//
//    FilesOpened runs after the files are opened and before the initialisation test (the pay
//    screen reads its employer record there); FileNumber("eefile") gives a file's number.
//
//    The overflow rule, the same on every screen: a typed number too large for its field
//    (its rule raises Overflow, 6) says "Overflow" and the field keeps the value it had, which
//    its box then shows again. A figure too large for Calculate, CalculateOnRecord or a part
//    of the display run through ShowPart says "Overflow" too: Calculate's record is then as
//    the screen's Calculate left it, CalculateOnRecord's as it was stored, and a display says
//    it once, after the form is filled, however many parts it cut short.
//
//    What makes a store: in its constructor a screen that stores when changed names the
//    fields it compares with the baseline, by their members of the record, never by box or
//    position: CompareFields(&R::name, &R::normalRate, ...) (an array member compares every
//    element; options and check boxes count once FormToRecord has put them into the record),
//    or CompareAllButKeyAndEnd() where every field of the record but its key and its end
//    counts. SaveIfChanged compares exactly those; no screen compares by a rule of its own,
//    and one that names nothing is refused when it first shows a record. The pay and
//    termination screens (StoreRule::kAlways) name none.
//
// 4. The controls: the base creates the pattern's buttons (cmdSelect, cmdRecordChanges,
//    cmdPrevious, cmdNext, cmdPrint, cmdExitButton: std::optional, empty where the shape has
//    none) and the list lstList, under the names of the settings, with their captions; the
//    screen places them and sets their TabIndex. AddFields creates FieldBoxes(index) on the
//    form from the field table rows (field_table.h: AmountBox, WholeBox, CountBox,
//    TextFieldBox, FlagBox, or a row written by hand; AmountFromText / WholeFromText /
//    CountFromText are the number-box rules and FlagFromText the flag rule). Every row has
//    both its show and its read-back; a read-back that rewrites the entry (a date) changes
//    the text it is given, and the box shows it so. Controls the screen declares as members
//    come after the pattern's in creation (drawing) order.
//
// 5. The program's start-up touches the form (which loads it), applies the mode and shows it
//    modeless. Nothing of the screen survives its unload, which hands back to the main
//    program (ReturnToMain).
// ---------------------------------------------------------------------------------------

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "common/records.h"
#include "screens/field_table.h"
#include "screens/program_state.h"
#include "platform/dos/dos.h"
#include "platform/forms/forms.h"

namespace screens {

// When SaveIfChanged writes the key record.
enum class StoreRule {
  kWhenChanged,  // a field the form edits differs from the baseline
  kAlways,       // every store writes (pay and termination screens)
};

struct RecordScreenSettings {
  std::string formName;

  // ---- shape ----
  bool oneRecord = false;  // employer screens: record 1, no Select/Previous/Next/list
  bool hasPrint = true;    // the pay screen has no Print button
  std::string selectName = "cmdSelectEmployee";
  std::string previousName = "cmdPreviousEmployee";
  std::string nextName = "cmdNextEmployee";
  std::string listName = "lstEmployee";

  // ---- files ----
  std::vector<common::DataFile> files;  // opened at load, in this order
  std::string initialisationTest;       // the file whose record 1 must begin "01"; "" none

  // ---- numbers and texts ----
  int lastNumber = common::LastEmployeeNumber;
  std::string editTitle;
  std::string viewTitle;
  std::string printerTitle;
  std::string firstMessage = "This is the first employee.";
  std::string lastMessage = "This is the last employee.";
  std::string captionFileWord;                // "EEFILE"
  std::string captionMiddle = " : Employee ";  // before the number (not on one-record screens)
  std::string captionTail;                    // "  Base Data @ "

  // ---- deviations ----
  StoreRule store = StoreRule::kWhenChanged;
  bool storeBeforeSelect = false;
  bool emptyListAtPick = false;
};

// The standard Shift+F1 topics of the pattern's buttons.
inline constexpr const char* kSelectTopic = "Select Command Button";
inline constexpr const char* kRecordTopic = "Record Command Button";
inline constexpr const char* kPreviousTopic = "Previous Command Button";
inline constexpr const char* kNextTopic = "Next Command Button";
inline constexpr const char* kPrintTopic = "Print Command Button";
inline constexpr const char* kExitTopic = "Exit Command Button";

// "C:\PAY\" + "EEFILE" + " : Employee " + " 5" + "  Base Data @ " + "15/03/1996".
std::string RecordCaption(const ProgramState& program, std::string_view fileWord,
                          std::string_view middle, std::int16_t number, std::string_view tail);
// "C:\PAY\" + "COMTDDAT" + " : " + the trading name trimmed and upper-cased + tail + date.
std::string EmployerCaption(const ProgramState& program, std::string_view fileWord,
                            std::string_view tradingName, std::string_view tail);

class RecordScreen : public forms::Form {
 public:
  RecordScreen(ProgramState& program, RecordScreenSettings settings);
  ~RecordScreen() override;

  const RecordScreenSettings& Settings() const { return settings_; }
  // The file number of one of the screen's files (error 52 when it is not open).
  int FileNumber(std::string_view fileName) const;
  // The record the key file shows: CurrentEmployee, or 1 on a one-record screen.
  std::int16_t RecordNumber() const;

  // ---- the pattern's controls (names by the settings; absent ones stay empty) ----
  std::optional<forms::CommandButton> cmdSelect;         // "&Select"
  std::optional<forms::CommandButton> cmdRecordChanges;  // "&Record"
  std::optional<forms::CommandButton> cmdPrevious;       // "&Previous"
  std::optional<forms::CommandButton> cmdNext;           // "&Next"
  std::optional<forms::CommandButton> cmdPrint;          // "Prin&t"
  std::optional<forms::CommandButton> cmdExitButton;     // "&Exit"
  std::optional<forms::ListBox> lstList;                 // the selection list, drawn over the form
  forms::ControlArray<forms::TextBox> FieldBoxes{*this, "FieldBoxes"};

  // Shift+F1 topics of controls other than the FieldBoxes and the six buttons.
  std::map<std::string, std::string> controlTopics;

  // ---- the pattern's operations (run by the form's events; public for the start-ups) ----
  // One sequence each for every record screen; the screens change only the steps below.
  void ShowFirstRecord();
  void ShowRecord();
  // FormToRecord, then the key record stored by the screen's rule.
  void SaveIfChanged();
  void StepToPreviousRecord();
  void StepToNextRecord();
  // Store, CalculateOnRecord (when the screen has it) and store again, then show.
  void RecordAndShow();
  void FillEmployeeList();
  void PickListedEmployee();
  void PrintEditorForm();
  void ExitScreen();
  void ShowContextHelp(const forms::Control& control, int keyCode, int shift);

 protected:
  // ---- the screen's routines ----
  virtual void FilesOpened() {}            // after the files are opened, before the test
  virtual void ReadRecords() = 0;          // records of RecordNumber() into their buffers
  virtual void Calculate() {}              // every display's, from the records just read
  virtual void FillForm() = 0;             // the fields and labels from the buffers
  virtual void FormToRecord() = 0;         // the form back into the key buffer
  // Record's, from the record just stored: true when the screen has one (the record is then
  // stored again).
  virtual bool CalculateOnRecord() { return false; }
  virtual bool InputIsValid() { return true; }
  virtual void SetCaption();               // by the caption settings
  virtual std::vector<std::string> ListLines();  // the used employees of eefile
  virtual void SetListButtons(bool enabled);     // the buttons the open list disables
  virtual void BeforeExit() {}
  virtual std::string FieldTopic(int /*index*/) const { return {}; }
  std::string HelpTopic(const forms::Control& control) const;

  // The key buffer as the screen set it, written whatever changed and without reading the
  // form, then shown again (Zero).
  void StoreBufferAndShow();

  // ---- the overflow rule ----
  // "Overflow", in the title of the mode.
  void SayOverflow();
  // Runs one part of a display (Calculate, a group of labels); false when a figure too large
  // to hold cut it short. The display then says "Overflow" once, after the form is filled.
  bool ShowPart(const std::function<void()>& part);

  ProgramState& program_;
  dos::Dos& Dos() const;
  forms::Engine& Engine() const { return engine(); }
  // The message box title of the mode.
  const std::string& Title() const;

 private:
  // ---- the key record (KeyedRecordScreen) ----
  virtual void TakeBaseline() = 0;         // the key buffer into the baseline
  virtual bool EditedFieldsDiffer() = 0;   // a field the form edits differs from the baseline
  virtual void WriteRecord() = 0;          // the key buffer as record RecordNumber()
  // CalculateOnRecord under the overflow rule: the record stays as stored when it overflows.
  virtual bool CalculateOnRecordKept() = 0;

  // The one store path: the key record written when the rule says so.
  void Store(StoreRule rule);
  void Form_Load();
  void Form_Unload();
  void WireHelp();
  // The buttons hidden while the form image prints.
  std::vector<forms::CommandButton*> PrintHiddenButtons();

  RecordScreenSettings settings_;
  std::map<std::string, int, std::less<>> fileNumbers_;
  bool displayOverflow_ = false;  // a part of the display being shown overflowed
};

// Runs `part`; false when it raised Overflow (6), which it then ends. Other errors pass.
bool WithinRange(const std::function<void()>& part);

// The pattern over one key record type R: the buffer (owned by the program, shared by its
// modules), the baseline copy, the field table that fills and reads back the FieldBoxes, and
// the fields whose change makes SaveIfChanged store.
template <class R>
class KeyedRecordScreen : public RecordScreen {
 public:
  KeyedRecordScreen(ProgramState& program, RecordScreenSettings settings, common::DataFile keyFile,
                    R& buffer)
      : RecordScreen(program, std::move(settings)), record(buffer), keyFile_(keyFile) {}

  R& record;    // the record shown
  R baseline;   // the record as shown and read back
  const FieldTable<R>& Fields() const { return fields_; }

  // The fields whose change makes SaveIfChanged store, named by their members of R (an array
  // member compares every element). Options and check boxes count once FormToRecord has put
  // them into the record.
  template <class... T>
  void CompareFields(T R::*... members) {
    (compared_.push_back([members](const R& a, const R& b) { return !(a.*members == b.*members); }), ...);
  }
  // Every field of the record but its key and its end.
  void CompareAllButKeyAndEnd() {
    compared_.push_back([](const R& a, const R& b) {
      R x = a;
      x.key = b.key;
      x.crlf = b.crlf;
      return !(x == b);
    });
  }

 protected:
  // Creates FieldBoxes(index) for each row at its place, in the order given. Every row shows
  // and reads back its field: a row without either is a fault of the screen, refused here.
  void AddFields(FieldTable<R> rows) {
    for (auto& row : rows) {
      if (!row.show || !row.readBack)
        throw std::logic_error(Settings().formName + ": FieldBoxes(" + std::to_string(row.index) +
                               ") has no show or read-back");
      forms::TextBox& box = FieldBoxes.Add(row.index);
      box.Move(row.left, row.top, row.width, 1);
      box.TabIndex = row.tabIndex;
      fields_.push_back(std::move(row));
    }
  }
  virtual void ReadOtherRecords() {}

  void ReadRecords() override {
    record = R::Decode(Dos().Get(FileNumber(keyFile_.name), RecordNumber()));
    ReadOtherRecords();
  }
  void FillForm() override {
    for (const auto& row : fields_) FieldBoxes[row.index].Text = row.show(record);
  }
  void FormToRecord() override {
    for (const auto& row : fields_) ReadBack(row);
  }
  // One row of the table into the record; the box shows what the row's rule made of its text.
  // A number too large for the field leaves the record as it was and says so; the box then
  // shows the value kept.
  void ReadBack(const FieldRow<R>& row) {
    forms::TextBox& box = FieldBoxes[row.index];
    std::string text = box.Text();
    const R before = record;
    if (!WithinRange([&] { row.readBack(record, text); })) {
      record = before;
      SayOverflow();
      text = row.show(record);
    }
    if (text != box.Text()) box.Text = text;
  }
  std::string FieldTopic(int index) const override {
    for (const auto& row : fields_)
      if (row.index == index) return row.topic;
    return {};
  }

 private:
  void TakeBaseline() final {
    ComparedFields();
    baseline = record;
  }
  // Exactly the named fields: no screen compares by a rule of its own.
  bool EditedFieldsDiffer() final {
    for (const auto& differs : ComparedFields())
      if (differs(record, baseline)) return true;
    return false;
  }
  void WriteRecord() final { Dos().Put(FileNumber(keyFile_.name), RecordNumber(), record.Encode()); }
  bool CalculateOnRecordKept() final {
    const R stored = record;
    bool calculated = true;
    if (!WithinRange([&] { calculated = CalculateOnRecord(); })) {
      record = stored;
      SayOverflow();
    }
    return calculated;
  }

  using Compare = std::function<bool(const R&, const R&)>;
  // A screen that stores when changed and names no field would never store: refused.
  const std::vector<Compare>& ComparedFields() const {
    if (compared_.empty() && Settings().store == StoreRule::kWhenChanged)
      throw std::logic_error(Settings().formName + " stores when changed but names no compared field");
    return compared_;
  }

  common::DataFile keyFile_;
  FieldTable<R> fields_;
  std::vector<Compare> compared_;
};

}  // namespace screens
