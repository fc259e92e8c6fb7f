#include "reports/name_list.h"

namespace reports {

NameList::NameList(forms::Engine& engine, std::string& chosenFundName)
    : Form(engine, "NameList"), chosenFundName_(chosenFundName) {
  Caption = "Select  Name";
  Move(25, 3, 22, 14);
  BorderStyle = forms::kBorderSizable;
  ControlBox = false;
  MinButton = false;
  MaxButton = false;
  BackColor = 7;
  ForeColor = 0;
  lblNameList.Move(1, 1, 11, 1);
  lblNameList.Caption = "Valid Names";
  lblNameList.AutoSize = true;
  lblNameList.TabIndex = 1;
  lstNameList.Move(1, 2, 17, 8);
  lstNameList.Sorted = false;
  lstNameList.TabIndex = 0;
  cmdCancel.Move(4, 10, 12, 2);
  cmdCancel.Caption = "&Cancel";
  cmdCancel.TabIndex = 2;

  onLoad = [this] { Form_Load(); };
  onResize = [this] { Form_Resize(); };
  lstNameList.onDblClick = [this] { lstNameList_DblClick(); };
  lstNameList.onKeyPress = [this](int& keyAscii) { lstNameList_KeyPress(keyAscii); };
  cmdCancel.onClick = [this] { cmdCancel_Click(); };
}

void NameList::Form_Load() { forms::CentreForm(*this); }

void NameList::lstNameList_DblClick() {
  chosenFundName_ = lstNameList.Text();
  Unload();
}

// Enter picks the highlighted line, as a double click does, so that the list is worked from
// the keyboard; with no line highlighted it picks nothing.
void NameList::lstNameList_KeyPress(int& keyAscii) {
  if (keyAscii != 13 || lstNameList.ListIndex() < 0) return;
  keyAscii = 0;
  lstNameList_DblClick();
}

void NameList::cmdCancel_Click() {
  chosenFundName_.clear();
  Unload();
}

void NameList::Form_Resize() {
  if (WindowState() != forms::kNormal) return;
  Height = 14;
  Width = 22;
}

}  // namespace reports
