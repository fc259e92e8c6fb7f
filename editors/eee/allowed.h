#pragma once
// ALLOWED: the allowances editor dv32fm11. The five allowances of one employee at a time (one
// AllowanceRecord of allowdat), each a row of six boxes: name, type, amount and the tax, super
// and holiday flags, with the employee's names from eefile above them. The type is stored as
// typed (its first letter in capitals); the pay run decides what a type means.

#include <deque>
#include <string>

#include "common/records.h"
#include "editors/shared/editor_run.h"
#include "screens/record_screen.h"
#include "platform/forms/forms.h"

namespace editors::eee {

// The boxes of a row, by column: FieldBoxes(6 (k - 1) + column) in row k.
enum AllowanceColumn { kAllowanceName, kAllowanceType, kAllowanceAmount, kAllowanceTax, kAllowanceSuper,
                       kAllowanceHol, kAllowanceColumns };

// The type box read back: its first character in capitals, a blank when it is empty.
std::string AllowanceTypeFromText(std::string_view text);

class dv32fm11 : public screens::KeyedRecordScreen<common::AllowanceRecord> {
 public:
  explicit dv32fm11(EditorRun& run);

  // ---- the screen's own routines ----
  void ShowAllowanceRecord() { ShowRecord(); }
  void SaveAllowanceIfChanged() { SaveIfChanged(); }

  // The box of allowance k (1 to 5) in a column.
  forms::TextBox& Box(int k, AllowanceColumn column) { return FieldBoxes[kAllowanceColumns * (k - 1) + column]; }
  // A column label by name ("lbl3" ... "Label5"); nullptr for another name.
  forms::Label* FindLabel(std::string_view name);

  // ---- controls, in the order they are drawn ----
  forms::Label lblFirstName{*this, "lblFirstName"};
  forms::Label lblMiddleName{*this, "lblMiddleName"};
  forms::Label lblSurname{*this, "lblSurname"};

 protected:
  void ReadOtherRecords() override;
  void FormToRecord() override;  // AllowanceFormToRecord

 private:
  static screens::RecordScreenSettings Settings();
  void PlaceColumnLabels();

  EditorRun& run_;
  std::deque<forms::Label> columnLabels_;  // row 1 first, each row by column
};

}  // namespace editors::eee
