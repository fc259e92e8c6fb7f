#pragma once
// How the editor forms place themselves, their labels, frames and command buttons: the colours
// and alignment every editor form gives them, so that each form's constructor reads as its
// table of controls.

#include <string>
#include <string_view>

#include "common/records.h"
#include "platform/forms/forms.h"

namespace editors {

// An editor form: sizable border, background 7, text colour 0, control box and both buttons.
inline void PlaceForm(forms::Form& form, std::string_view caption, int left, int top, int width, int height) {
  form.Caption = std::string(caption);
  form.Move(left, top, width, height);
  form.BorderStyle = forms::kBorderSizable;
  form.BackColor = 7;
  form.ForeColor = 0;
  form.ControlBox = true;
  form.MinButton = true;
  form.MaxButton = true;
}

// The entry boxes of an editor form: background 3, text colour 0.
inline void ColourFieldBoxes(forms::ControlArray<forms::TextBox>& boxes) {
  for (int index : boxes.Indexes()) {
    boxes[index].BackColor = 3;
    boxes[index].ForeColor = 0;
  }
}

// A label one row high: background 7, text colour 0, left-aligned.
inline void PlaceLabel(forms::Label& label, std::string_view caption, int left, int top, int width, int tabIndex) {
  label.Caption = std::string(caption);
  label.Move(left, top, width, 1);
  label.TabIndex = tabIndex;
  label.BackColor = 7;
  label.ForeColor = 0;
  label.Alignment = forms::kLeftJustify;
}

// A frame of option buttons: background 7.
inline void PlaceFrame(forms::Frame& frame, std::string_view caption, int left, int top, int width, int height,
                       int tabIndex) {
  frame.Caption = std::string(caption);
  frame.Move(left, top, width, height);
  frame.TabIndex = tabIndex;
  frame.BackColor = 7;
}

// A command button of the column at the right: 10 x 2, background 7.
inline void PlaceButton(forms::CommandButton& button, int left, int top, int tabIndex) {
  button.Move(left, top, 10, 2);
  button.TabIndex = tabIndex;
  button.BackColor = 7;
}

// The employee's stored names, filling blanks included, in the name labels of the screens
// that show an employee's other records.
inline void ShowStoredNames(forms::Label& firstName, forms::Label& middleName, forms::Label& surname,
                            const common::EmployeeRecord& employee) {
  firstName.Caption = employee.firstName;
  middleName.Caption = employee.middleName;
  surname.Caption = employee.surname;
}

}  // namespace editors
