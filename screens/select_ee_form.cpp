#include "screens/select_ee_form.h"

#include "common/records.h"
#include "common/text.h"

namespace screens {

PaySelection PickPaySelection(std::string_view lineText, const PaySelection& before) {
  const std::string firstTwo = common::FieldText(lineText.substr(0, 2), 2);
  PaySelection pick = before;
  auto group = [&pick](PickKind kind, const char* code) {
    pick.picked = kind;
    pick.firstEmployee = 1;
    pick.lastEmployee = common::LastEmployeeNumber;
    pick.groupCode = code;
  };
  auto one = [&pick](std::int16_t number) {
    pick.picked = PickKind::kOneEmployee;
    pick.firstEmployee = number;
    pick.lastEmployee = number;
    pick.groupCode = kGroupAll;
  };
  if (firstTwo[0] == '0') {
    one(common::ToWhole16(common::NumberValue(firstTwo.substr(1))));
  } else if (firstTwo == "Al") {
    group(PickKind::kAllEmployees, kGroupAll);
  } else if (firstTwo == "We") {
    group(PickKind::kPayGroup, kGroupWeekly);
  } else if (firstTwo == "Fo") {
    group(PickKind::kPayGroup, kGroupFortnightly);
  } else if (firstTwo == "Mo") {
    group(PickKind::kPayGroup, kGroupMonthly);
  } else if (firstTwo == "St") {
    pick.picked = PickKind::kStartFrom;
    pick.lastEmployee = common::LastEmployeeNumber;
    pick.groupCode = kGroupStartFrom;
  } else {
    one(common::ToWhole16(common::NumberValue(firstTwo)));
  }
  return pick;
}

SelectEE::SelectEE(forms::Engine& engine, std::string formName) : Form(engine, std::move(formName)) {
  Caption = "Select Employee(s)";
  Move(27, 4, 26, 16);
  BorderStyle = forms::kBorderSingle;
  ControlBox = true;
  MinButton = false;
  MaxButton = false;
  BackColor = 7;
  ForeColor = 0;
  lstEmployee.Move(0, 0, 24, 12);
  lstEmployee.TabIndex = 0;
  lstEmployee.Sorted = false;
  cmdCancel.Move(6, 12, 12, 2);
  cmdCancel.Caption = "&Cancel";
  cmdCancel.TabIndex = 1;

  onLoad = [this] { Form_Load(); };
  lstEmployee.onDblClick = [this] { lstEmployee_DblClick(); };
  // Any key that gives a character picks, whatever the key; the arrows only move.
  lstEmployee.onKeyPress = [this](int& keyAscii) {
    keyAscii = 0;
    lstEmployee_DblClick();
  };
  cmdCancel.onClick = [this] {
    if (onCancel) onCancel();
  };
}

void SelectEE::Form_Load() { forms::CentreForm(*this); }

void SelectEE::AddEmployeeLines(const std::vector<std::string>& lines) {
  for (const std::string& line : lines) lstEmployee.AddItem(line);
}

void SelectEE::InsertGroupLines(bool withStartFromLine) {
  int index = 0;
  if (withStartFromLine) lstEmployee.AddItem(kStartFromLine, index++);
  for (std::string_view line : kGroupLines) lstEmployee.AddItem(line, index++);
}

void SelectEE::lstEmployee_DblClick() {
  if (pickNeedsHighlight && lstEmployee.ListIndex() < 0) return;
  selection = PickPaySelection(lstEmployee.Text(), selection);
  if (onPick) onPick(selection);
}

}  // namespace screens
