#pragma once
// Field-table rows for the editors' boxes beyond the record screens' own (screens::AmountBox,
// screens::CountBox, screens::TextFieldBox): flag boxes shown upper-cased, the boxes with a
// read-back rule of their own (BSB, account, EFT id) and the date boxes.

#include <string>
#include <utility>

#include "common/records.h"
#include "common/text.h"
#include "editors/shared/entry_rules.h"
#include "screens/field_table.h"

namespace editors {

// A flag box as the editors show it: trimmed and upper-cased; stores "Y" or "N", else the
// flag's default (screens::FlagBox's rule).
template <class R>
screens::FieldRow<R> FlagRow(screens::BoxPlace place, screens::FieldAccess<R, std::string> access, char fallback) {
  screens::FieldRow<R> row = screens::FlagBox<R>(std::move(place), access, fallback);
  row.show = [access](const R& r) {
    return common::UpperCase(common::TrimBlanks(screens::field_detail::Get(access, r)));
  };
  return row;
}

// A text box whose read-back has a rule of its own (BSB, account, EFT id).
template <class R>
screens::FieldRow<R> RuleRow(screens::BoxPlace place, screens::FieldAccess<R, std::string> access,
                            std::string (*rule)(std::string_view)) {
  screens::FieldRow<R> row;
  static_cast<screens::BoxPlace&>(row) = std::move(place);
  row.show = [access](const R& r) { return common::TrimBlanks(screens::field_detail::Get(access, r)); };
  row.readBack = [access, rule](R& r, const std::string& text) { access(r) = rule(text); };
  return row;
}

// The text a date box shows: empty for "01/01/1753", else the field's 10 characters.
inline std::string DateBoxText(const std::string& field) {
  return field == common::NoDateText ? std::string() : field;
}

// A date box: shown by DateBoxText; read back by DateFromBox, whose checked text the box
// then shows (emptied when it was no date).
template <class R>
screens::FieldRow<R> DateRow(screens::BoxPlace place, screens::FieldAccess<R, std::string> access) {
  screens::FieldRow<R> row;
  static_cast<screens::BoxPlace&>(row) = std::move(place);
  row.show = [access](const R& r) { return DateBoxText(screens::field_detail::Get(access, r)); };
  row.readBack = [access](R& r, std::string& text) { access(r) = DateFromBox(text); };
  return row;
}

}  // namespace editors
