#include "editors/ate/taxedit.h"

#include "common/text.h"
#include "editors/shared/form_layout.h"
#include "screens/field_table.h"

namespace editors::ate {

namespace {

using screens::AmountBox;
using common::Currency;
using common::TaxScaleRecord;
using Row = screens::FieldRow<TaxScaleRecord>;

constexpr int kShadeInBox = 1;

struct MedicareRow {
  const char* caption;
  int labelLeft, labelTop, labelWidth, labelTab;
  int box, boxLeft, boxTop, boxTab;
  Currency TaxScaleRecord::*field;
  const char* picture;
};

// In the order the part is filled: the record's order of the nine fields.
constexpr MedicareRow kMedicareRows[] = {
    {"Weekly earnings threshold", 0, 15, 26, 70, 0, 25, 15, 27, &TaxScaleRecord::weeklyEarningsThreshold, "000;(000)"},
    {"Weekly earnings shade-in threshold", 0, 16, 34, 71, 1, 34, 16, 28, &TaxScaleRecord::shadeInThreshold,
     "000;(000)"},
    {"Medicare levy family threshold", 0, 17, 22, 72, 2, 20, 17, 29, &TaxScaleRecord::familyThreshold,
     "00000;(00000)"},
    {"WFT divisor", 0, 18, 12, 73, 30, 11, 18, 30, &TaxScaleRecord::wftDivisor, "00.000;(00.000)"},
    {"Additional child", 42, 15, 17, 74, 31, 58, 15, 31, &TaxScaleRecord::additionalChild, "0000;(0000)"},
    {"SOP multiplier", 44, 16, 15, 75, 32, 58, 16, 32, &TaxScaleRecord::sopMultiplier, "0.0;(0.0)"},
    {"SOP divisor", 44, 17, 12, 76, 33, 58, 17, 33, &TaxScaleRecord::sopDivisor, "0.0000;(0.0000)"},
    {"WLA factor", 24, 18, 11, 77, 34, 34, 18, 34, &TaxScaleRecord::wlaFactor, "000.00;(000.00)"},
    {"Medicare levy", 44, 18, 14, 78, 35, 58, 18, 35, &TaxScaleRecord::medicareLevy, "0.0000;(0.0000)"},
};

// The TabIndex of the x, a and b labels of each grid row.
constexpr int kGridLabelTabs[9][3] = {{41, 51, 52}, {46, 47, 48}, {49, 50, 44}, {60, 53, 43}, {45, 61, 54},
                                      {55, 56, 57}, {58, 59, 63}, {64, 65, 66}, {67, 68, 69}};

screens::FieldAccess<TaxScaleRecord, Currency> BracketPart(int i, int part) {
  return [i, part](TaxScaleRecord& r) -> Currency& {
    common::TaxBracket& bracket = r.brackets.at(static_cast<std::size_t>(i));
    return part == 0 ? bracket.limit : part == 1 ? bracket.a : bracket.b;
  };
}

bool IsMedicareBox(int index) { return index <= 2 || index >= 30; }

screens::FieldTable<TaxScaleRecord> TaxFields() {
  screens::FieldTable<TaxScaleRecord> rows;
  for (int r = 1; r <= 9; ++r) {
    rows.push_back(AmountBox<TaxScaleRecord>({3 * r, 4, r, 10, 3 * r - 3, "(x) less than"}, BracketPart(r - 1, 0),
                                             "0;(0)"));
    rows.push_back(AmountBox<TaxScaleRecord>({3 * r + 1, 22, r, 10, 3 * r - 2, "a coefficient"},
                                             BracketPart(r - 1, 1), "0.0000;(0.0000)"));
    rows.push_back(AmountBox<TaxScaleRecord>({3 * r + 2, 40, r, 11, 3 * r - 1, "b coefficient"},
                                             BracketPart(r - 1, 2), "0.0000;(0.0000)"));
  }
  for (const MedicareRow& m : kMedicareRows) {
    Currency TaxScaleRecord::*field = m.field;
    // The shade-in threshold is never 0: its default is 1.0.
    const Currency fallback = m.box == kShadeInBox ? Currency::FromInt(1) : Currency{};
    rows.push_back(AmountBox<TaxScaleRecord>({m.box, m.boxLeft, m.boxTop, 9, m.boxTab, "OTHER PARAMETERS Medicare Levy"},
                                             [field](TaxScaleRecord& r) -> Currency& { return r.*field; }, m.picture,
                                             fallback));
  }
  return rows;
}

}  // namespace

bool HasMedicarePart(int scale) { return scale == 2 || scale == 6 || scale == 7; }

screens::RecordScreenSettings dv32fm10::Settings() {
  screens::RecordScreenSettings s;
  s.formName = "dv32fm10";
  s.selectName = "cmdSelectTaxScale";
  s.previousName = "cmdPreviousTaxScale";
  s.nextName = "cmdNextTaxScale";
  s.listName = "lstTaxScale";
  s.files = {common::kTaxScaleFile};
  s.initialisationTest = std::string(common::kTaxScaleFile.name);
  s.lastNumber = common::LastTaxScaleNumber;
  s.editTitle = "Edit Tax Scale Data";
  s.viewTitle = "Print Tax Scale Data";
  s.printerTitle = "Print Tax Scale";
  s.firstMessage = "This is the first tax scale.";
  s.lastMessage = "This is the last tax scale.";
  s.captionFileWord = "TAXFILE";
  s.captionMiddle = " : Tax Scale ";
  s.captionTail = "  Data @ ";
  return s;
}

std::array<forms::Label*, 27> dv32fm10::GridLabels() {
  return {&lbl3,  &lbl4,  &lbl5,  &lbl6,  &lbl7,  &lbl8,  &lbl9,  &lbl10, &lbl11, &lbl12, &lbl13, &lbl14, &lbl15, &lbl16,
          &lbl17, &lbl18, &lbl19, &lbl20, &lbl21, &lbl22, &lbl23, &lbl24, &lbl25, &lbl26, &lbl27, &lbl28, &lbl29};
}

std::array<forms::Label*, 9> dv32fm10::MedicareLabels() {
  return {&Label1, &Label2, &Label3, &Label4, &Label5, &Label6, &Label7, &Label8, &Label9};
}

dv32fm10::dv32fm10(EditorRun& run) : KeyedRecordScreen(run, Settings(), common::kTaxScaleFile, run.taxScale) {
  Caption = "Tax Scale Edit";
  Move(5, 2, 69, 22);
  BorderStyle = forms::kBorderSizable;
  BackColor = 7;
  ForeColor = 0;
  ControlBox = true;
  MinButton = true;
  MaxButton = true;

  auto grid = GridLabels();
  for (int r = 1; r <= 9; ++r) {
    const std::string digit = std::to_string(r);
    const bool wideX = r == 1 || r == 4 || r == 6 || r == 7;
    PlaceLabel(*grid[static_cast<std::size_t>(3 * r - 3)], "x" + digit, 1, r, wideX ? 3 : 2, kGridLabelTabs[r - 1][0]);
    PlaceLabel(*grid[static_cast<std::size_t>(3 * r - 2)], "a" + digit, 19, r, 2, kGridLabelTabs[r - 1][1]);
    PlaceLabel(*grid[static_cast<std::size_t>(3 * r - 1)], "b" + digit, 37, r, r == 1 ? 3 : 2,
               kGridLabelTabs[r - 1][2]);
  }
  auto medicare = MedicareLabels();
  for (std::size_t i = 0; i < medicare.size(); ++i) {
    const MedicareRow& m = kMedicareRows[i];
    PlaceLabel(*medicare[i], m.caption, m.labelLeft, m.labelTop, m.labelWidth, m.labelTab);
  }

  PlaceButton(*cmdSelect, 57, 1, 36);
  PlaceButton(*cmdRecordChanges, 57, 3, 37);
  PlaceButton(*cmdPrevious, 57, 5, 38);
  PlaceButton(*cmdNext, 57, 7, 39);
  PlaceButton(*cmdPrint, 57, 9, 40);
  PlaceButton(*cmdExitButton, 57, 12, 42);
  lstList->Move(51, 1, 6, 10);
  lstList->TabIndex = 62;
  lstList->TabStop = false;
  // Print has no help on this screen.
  controlTopics[cmdPrint->Name()] = "";

  AddFields(TaxFields());
  for (int index : FieldBoxes.Indexes()) {
    FieldBoxes[index].BackColor = 3;
    FieldBoxes[index].ForeColor = 0;
  }
}

// ShowTaxScaleRecord's steps 2 and 3. The form is placed again at every show, whatever
// centring gave it at load.
void dv32fm10::FillForm() {
  const bool medicare = HasMedicarePart(program_.currentEmployee);
  for (const auto& row : Fields())
    if (!IsMedicareBox(row.index)) FieldBoxes[row.index].Text = row.show(record);
  Move(5, 2, 69, medicare ? 22 : 16);
  auto labels = MedicareLabels();
  std::size_t i = 0;
  for (const auto& row : Fields()) {
    if (!IsMedicareBox(row.index)) continue;
    forms::TextBox& box = FieldBoxes[row.index];
    if (medicare) {
      labels[i]->Caption = kMedicareRows[i].caption;
      box.Visible = true;
      box.Text = row.show(record);
    } else {
      labels[i]->Caption = " ";
      box.Visible = false;
    }
    ++i;
  }
}

// TaxScaleFormToRecord: the Medicare boxes only on the scales that show them; the others keep
// the values read from the file.
void dv32fm10::FormToRecord() {
  const bool medicare = HasMedicarePart(program_.currentEmployee);
  for (const auto& row : Fields()) {
    if (IsMedicareBox(row.index) && !medicare) continue;
    row.readBack(record, FieldBoxes[row.index].Text());
  }
}

bool dv32fm10::EditedFieldsDiffer() {
  TaxScaleRecord shown = record;
  shown.key = baseline.key;
  shown.crlf = baseline.crlf;
  return !(shown == baseline);
}

std::vector<std::string> dv32fm10::ListLines() {
  std::vector<std::string> lines;
  for (int n = 1; n <= common::LastTaxScaleNumber; ++n) lines.push_back(common::RecordKey(n) + ".");
  return lines;
}

}  // namespace editors::ate
