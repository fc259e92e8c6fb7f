#include "editors/ate/taxedit.h"

#include "common/text.h"
#include "editors/shared/form_layout.h"
#include "screens/field_table.h"

namespace editors::ate {

namespace {

using screens::AmountBox;
using screens::SignedAmountBox;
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
    {.caption = "Weekly earnings threshold", .labelLeft = 0, .labelTop = 15, .labelWidth = 26, .labelTab = 70,
     .box = 0, .boxLeft = 25, .boxTop = 15, .boxTab = 27,
     .field = &TaxScaleRecord::weeklyEarningsThreshold, .picture = "000;(000)"},
    {.caption = "Weekly earnings shade-in threshold", .labelLeft = 0, .labelTop = 16, .labelWidth = 34, .labelTab = 71,
     .box = 1, .boxLeft = 34, .boxTop = 16, .boxTab = 28,
     .field = &TaxScaleRecord::shadeInThreshold, .picture = "000;(000)"},
    {.caption = "Medicare levy family threshold", .labelLeft = 0, .labelTop = 17, .labelWidth = 22, .labelTab = 72,
     .box = 2, .boxLeft = 20, .boxTop = 17, .boxTab = 29,
     .field = &TaxScaleRecord::familyThreshold, .picture = "00000;(00000)"},
    {.caption = "WFT divisor", .labelLeft = 0, .labelTop = 18, .labelWidth = 12, .labelTab = 73,
     .box = 30, .boxLeft = 11, .boxTop = 18, .boxTab = 30,
     .field = &TaxScaleRecord::wftDivisor, .picture = "00.000;(00.000)"},
    {.caption = "Additional child", .labelLeft = 42, .labelTop = 15, .labelWidth = 17, .labelTab = 74,
     .box = 31, .boxLeft = 58, .boxTop = 15, .boxTab = 31,
     .field = &TaxScaleRecord::additionalChild, .picture = "0000;(0000)"},
    {.caption = "SOP multiplier", .labelLeft = 44, .labelTop = 16, .labelWidth = 15, .labelTab = 75,
     .box = 32, .boxLeft = 58, .boxTop = 16, .boxTab = 32,
     .field = &TaxScaleRecord::sopMultiplier, .picture = "0.0;(0.0)"},
    {.caption = "SOP divisor", .labelLeft = 44, .labelTop = 17, .labelWidth = 12, .labelTab = 76,
     .box = 33, .boxLeft = 58, .boxTop = 17, .boxTab = 33,
     .field = &TaxScaleRecord::sopDivisor, .picture = "0.0000;(0.0000)"},
    {.caption = "WLA factor", .labelLeft = 24, .labelTop = 18, .labelWidth = 11, .labelTab = 77,
     .box = 34, .boxLeft = 34, .boxTop = 18, .boxTab = 34,
     .field = &TaxScaleRecord::wlaFactor, .picture = "000.00;(000.00)"},
    {.caption = "Medicare levy", .labelLeft = 44, .labelTop = 18, .labelWidth = 14, .labelTab = 78,
     .box = 35, .boxLeft = 58, .boxTop = 18, .boxTab = 35,
     .field = &TaxScaleRecord::medicareLevy, .picture = "0.0000;(0.0000)"},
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
    // The ATO's coefficient b of a bracket may be negative, and is kept so.
    rows.push_back(SignedAmountBox<TaxScaleRecord>({3 * r + 2, 40, r, 11, 3 * r - 1, "b coefficient"},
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
  PlaceForm(*this, "Tax Scale Edit", 5, 2, 69, 22);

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
  // The 36 amounts in record order: the nine brackets, then the nine Medicare fields.
  CompareFields(&TaxScaleRecord::brackets, &TaxScaleRecord::weeklyEarningsThreshold, &TaxScaleRecord::shadeInThreshold,
                &TaxScaleRecord::familyThreshold, &TaxScaleRecord::wftDivisor, &TaxScaleRecord::additionalChild,
                &TaxScaleRecord::sopMultiplier, &TaxScaleRecord::sopDivisor, &TaxScaleRecord::wlaFactor,
                &TaxScaleRecord::medicareLevy);
  ColourFieldBoxes(FieldBoxes);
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
    ReadBack(row);
  }
}

std::vector<std::string> dv32fm10::ListLines() {
  std::vector<std::string> lines;
  for (int n = 1; n <= common::LastTaxScaleNumber; ++n) lines.push_back(common::RecordKey(n) + ".");
  return lines;
}

}  // namespace editors::ate
