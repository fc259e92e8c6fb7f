#pragma once
// How the editor forms place their labels and command buttons: the colours and alignment every
// editor form gives them, so that each form's constructor reads as its table of controls.

#include <string>
#include <string_view>

#include "platform/forms/forms.h"

namespace editors {

// A label one row high: background 7, text colour 0, left-aligned.
inline void PlaceLabel(forms::Label& label, std::string_view caption, int left, int top, int width, int tabIndex) {
  label.Caption = std::string(caption);
  label.Move(left, top, width, 1);
  label.TabIndex = tabIndex;
  label.BackColor = 7;
  label.ForeColor = 0;
  label.Alignment = forms::kLeftJustify;
}

// A command button of the column at the right: 10 x 2, background 7.
inline void PlaceButton(forms::CommandButton& button, int left, int top, int tabIndex) {
  button.Move(left, top, 10, 2);
  button.TabIndex = tabIndex;
  button.BackColor = 7;
}

}  // namespace editors
