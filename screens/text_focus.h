#pragma once
// What an entry box does when it takes the focus on every screen: it selects its whole text,
// so that typing replaces what it shows.

#include "platform/forms/forms.h"

namespace screens {

inline void SelectAllOnFocus(forms::TextBox& box) {
  box.SelStart = 0;
  box.SelLength = static_cast<int>(box.Text().size());
}

}  // namespace screens
