#include "editors/eee/allowed.h"

#include <array>

#include "common/text.h"
#include "editors/shared/field_rows.h"
#include "editors/shared/form_layout.h"
#include "screens/field_table.h"
#include "platform/dos/dos.h"

namespace editors::eee {

namespace {

using common::AllowanceEntry;
using common::AllowanceRecord;
using Row = screens::FieldRow<AllowanceRecord>;

constexpr int kRows = 5;

// What the six columns share in every row.
struct Column {
  const char* caption;  // "" for the name column: "Allowance k Name"
  int left;             // of the label and of the box
  int boxWidth;
  const char* topic;
};
constexpr std::array<Column, kAllowanceColumns> kColumns = {{
    {"", 1, 22, "Allowance Name"},
    {"Type", 24, 4, "Allowance Type"},
    {"$ Amount", 29, 11, "Allowance $ Amount"},
    {"Tax", 41, 4, "Allowance Tax"},
    {"Super", 46, 4, "Allowance Super"},
    {"Hol", 52, 4, "Allowance Hol"},
}};

// The column labels of each row: names, widths and TabIndex, by column.
constexpr std::array<std::array<const char*, kAllowanceColumns>, kRows> kLabelNames = {{
    {"lbl3", "lbl4", "lbl5", "lbl6", "lbl7", "Label1"},
    {"lbl9", "lbl10", "lbl11", "lbl12", "lbl13", "Label2"},
    {"lbl15", "lbl16", "lbl17", "lbl18", "lbl19", "Label3"},
    {"lbl21", "lbl22", "lbl23", "lbl24", "lbl25", "Label4"},
    {"lbl27", "lbl28", "lbl29", "lbl30", "lbl31", "Label5"},
}};
constexpr std::array<std::array<int, kAllowanceColumns>, kRows> kLabelWidths = {{
    {17, 4, 10, 4, 6, 4},
    {17, 4, 10, 4, 6, 3},
    {18, 4, 9, 4, 6, 4},
    {16, 4, 9, 4, 6, 4},
    {17, 4, 9, 4, 6, 4},
}};
constexpr std::array<std::array<int, kAllowanceColumns>, kRows> kLabelTabIndex = {{
    {39, 46, 47, 42, 43, 65},
    {44, 45, 40, 54, 48, 66},
    {41, 55, 49, 50, 51, 67},
    {52, 53, 57, 58, 59, 68},
    {60, 61, 62, 63, 64, 69},
}};

int LabelTop(int k) { return 3 * k; }
int BoxTop(int k) { return 3 * k + 1; }

template <class T>
screens::FieldAccess<AllowanceRecord, T> Of(int k, T AllowanceEntry::*member) {
  return [k, member](AllowanceRecord& r) -> T& { return r.entries.at(static_cast<std::size_t>(k - 1)).*member; };
}

// The type box: shown trimmed in capitals, read back as its first character in capitals.
Row TypeRow(screens::BoxPlace place, int k) {
  Row row;
  static_cast<screens::BoxPlace&>(row) = std::move(place);
  auto type = Of(k, &AllowanceEntry::type);
  row.show = [type](const AllowanceRecord& r) {
    return common::UpperCase(common::TrimBlanks(screens::field_detail::Get(type, r)));
  };
  row.readBack = [type](AllowanceRecord& r, const std::string& text) { type(r) = AllowanceTypeFromText(text); };
  return row;
}

// The 30 boxes, entry by entry and within an entry by column (the order of filling and of
// reading back).
screens::FieldTable<AllowanceRecord> AllowanceFields() {
  screens::FieldTable<AllowanceRecord> rows;
  for (int k = 1; k <= kRows; ++k) {
    auto place = [k](int column) {
      const int index = kAllowanceColumns * (k - 1) + column;
      const Column& c = kColumns[static_cast<std::size_t>(column)];
      return screens::BoxPlace{index, c.left, BoxTop(k), c.boxWidth, index, c.topic};
    };
    rows.push_back(screens::TextFieldBox<AllowanceRecord>(place(kAllowanceName), Of(k, &AllowanceEntry::name)));
    rows.push_back(TypeRow(place(kAllowanceType), k));
    rows.push_back(
        screens::AmountBox<AllowanceRecord>(place(kAllowanceAmount), Of(k, &AllowanceEntry::amount), "##0.00##"));
    rows.push_back(FlagRow<AllowanceRecord>(place(kAllowanceTax), Of(k, &AllowanceEntry::taxable), 'Y'));
    rows.push_back(FlagRow<AllowanceRecord>(place(kAllowanceSuper), Of(k, &AllowanceEntry::superable), 'Y'));
    rows.push_back(FlagRow<AllowanceRecord>(place(kAllowanceHol), Of(k, &AllowanceEntry::holidayPaid), 'N'));
  }
  return rows;
}

}  // namespace

std::string AllowanceTypeFromText(std::string_view text) {
  if (text.empty()) return " ";
  return std::string(1, common::UpperCaseChar(text.front()));
}

screens::RecordScreenSettings dv32fm11::Settings() {
  screens::RecordScreenSettings s;
  s.formName = "dv32fm11";
  s.files = {common::kEmployeeFile, common::kAllowanceFile};
  s.initialisationTest = std::string(common::kEmployeeFile.name);
  s.lastNumber = common::LastEmployeeNumber;
  s.editTitle = "Edit Allowance Data";
  s.viewTitle = "Print Allowance Data";
  s.printerTitle = "Print Allowance Data";
  s.captionFileWord = "ALLOWDAT";
  s.captionMiddle = " : Employee ";
  s.captionTail = "  Allowance Data @ ";
  return s;
}

dv32fm11::dv32fm11(EditorRun& run)
    : KeyedRecordScreen(run, Settings(), common::kAllowanceFile, run.allowance), run_(run) {
  PlaceForm(*this, "Allowances Edit", 1, 3, 78, 20);

  PlaceButton(*cmdSelect, 65, 1, 30);
  PlaceButton(*cmdRecordChanges, 65, 3, 31);
  PlaceButton(*cmdPrevious, 65, 5, 32);
  PlaceButton(*cmdNext, 65, 7, 33);
  PlaceButton(*cmdPrint, 65, 11, 34);
  PlaceLabel(lblFirstName, "First Name", 1, 1, 11, 35);
  PlaceButton(*cmdExitButton, 65, 16, 36);
  PlaceLabel(lblMiddleName, "Middle Name", 12, 1, 11, 37);
  PlaceLabel(lblSurname, "Surname", 24, 1, 23, 38);
  lstList->Move(36, 1, 27, 11);
  lstList->TabIndex = 56;

  PlaceColumnLabels();
  AddFields(AllowanceFields());
  ColourFieldBoxes(FieldBoxes);
  // The 30 fields of the five entries; the key and the record end are written back as read.
  CompareFields(&AllowanceRecord::entries);
}

void dv32fm11::PlaceColumnLabels() {
  for (int k = 1; k <= kRows; ++k) {
    const auto r = static_cast<std::size_t>(k - 1);
    for (int column = 0; column < kAllowanceColumns; ++column) {
      const auto c = static_cast<std::size_t>(column);
      const std::string caption =
          column == kAllowanceName ? "Allowance " + std::to_string(k) + " Name" : kColumns[c].caption;
      forms::Label& label = columnLabels_.emplace_back(*this, kLabelNames[r][c]);
      PlaceLabel(label, caption, kColumns[c].left, LabelTop(k), kLabelWidths[r][c], kLabelTabIndex[r][c]);
    }
  }
}

forms::Label* dv32fm11::FindLabel(std::string_view name) {
  for (forms::Label& label : columnLabels_)
    if (label.Name() == name) return &label;
  return nullptr;
}

void dv32fm11::ReadOtherRecords() {
  run_.employee = common::EmployeeRecord::Decode(Dos().Get(FileNumber(common::kEmployeeFile.name), RecordNumber()));
}

// AllowanceFormToRecord: the stored names with their filling blanks, then the 30 boxes.
void dv32fm11::FormToRecord() {
  ShowStoredNames(lblFirstName, lblMiddleName, lblSurname, run_.employee);
  KeyedRecordScreen::FormToRecord();
}

}  // namespace editors::eee
