#pragma once
// The pay selection form: the group lines ("All Employees", "Weekly Pays", "Fortnightly
// Pays", "Monthly Pays"), for some commands a line per used employee (and in the reports
// program "Start From Employee" on top); a double click or any key picks the highlighted line
// by PickPaySelection. dv32_CAL shows it as SelectEE, the reports program as SelEEprn; each
// program sets what a pick and Cancel do.

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "screens/pay_selection.h"
#include "platform/forms/forms.h"

namespace screens {

inline constexpr std::array<std::string_view, 4> kGroupLines{"All Employees", "Weekly Pays", "Fortnightly Pays",
                                                             "Monthly Pays"};
inline constexpr std::string_view kStartFromLine = "Start From Employee";

// The selection a picked line gives (its first two characters, blank-filled, compared
// exactly): "0" then a digit one employee; "Al" all; "We", "Fo", "Mo" a pay group; "St" the
// reports' start-from line (the first employee kept, to be asked for later); anything else
// the value of the two characters as one employee. An empty text gives employee 0, "ALL".
PaySelection PickPaySelection(std::string_view lineText, const PaySelection& before);

class SelectEE : public forms::Form {
 public:
  explicit SelectEE(forms::Engine& engine, std::string formName = "SelectEE");

  forms::ListBox lstEmployee{*this, "lstEmployee"};
  forms::CommandButton cmdCancel{*this, "cmdCancel"};

  // Adds the employee lines at the end of the list.
  void AddEmployeeLines(const std::vector<std::string>& lines);
  // Inserts the group lines (with the start-from line first when asked) at the top.
  void InsertGroupLines(bool withStartFromLine = false);

  // A pick while no line is highlighted is ignored (the list waits for a line) rather than
  // picking the empty text.
  bool pickNeedsHighlight = false;

  // The selection of the last pick (the previous values stay where the rule keeps them).
  PaySelection selection;
  // Run after a pick with the new selection; the form is still loaded.
  std::function<void(const PaySelection&)> onPick;
  // Run by Cancel.
  std::function<void()> onCancel;

  void lstEmployee_DblClick();

 private:
  void Form_Load();
};

}  // namespace screens
