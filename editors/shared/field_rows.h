#pragma once
// Field-table rows for the editors' boxes, on the entry rules of entry_rules.h: number boxes
// that store their field's default for a value that is not above 0 or does not fit the field,
// flag boxes shown upper-cased, and date boxes checked by CheckDate.

#include <cstdint>
#include <string>
#include <utility>

#include "common/records.h"
#include "common/text.h"
#include "editors/shared/entry_rules.h"
#include "payrun/record_screen/field_table.h"

namespace editors {

// A Currency box: shown in its picture; the value when above 0, else the default.
template <class R>
payrun::FieldRow<R> AmountRow(payrun::BoxPlace place, payrun::FieldAccess<R, common::Currency> access,
                              std::string picture, common::Currency fallback = {}) {
  payrun::FieldRow<R> row;
  static_cast<payrun::BoxPlace&>(row) = std::move(place);
  row.show = [access, picture](const R& r) {
    return common::FormatNumber(payrun::field_detail::Get(access, r), picture);
  };
  row.readBack = [access, fallback](R& r, const std::string& text) {
    access(r) = AmountFromBox(text, fallback);
  };
  row.differs = [access](const R& a, const R& b) {
    return payrun::field_detail::Get(access, a) != payrun::field_detail::Get(access, b);
  };
  return row;
}

// A 16-bit count box: shown in its picture; the value made whole when it is at least 1.
template <class R>
payrun::FieldRow<R> CountRow(payrun::BoxPlace place, payrun::FieldAccess<R, std::int16_t> access,
                             std::string picture, std::int16_t fallback) {
  payrun::FieldRow<R> row;
  static_cast<payrun::BoxPlace&>(row) = std::move(place);
  row.show = [access, picture](const R& r) {
    return common::FormatNumber(payrun::field_detail::Get(access, r), picture);
  };
  row.readBack = [access, fallback](R& r, const std::string& text) {
    access(r) = CountFromBox(text, fallback);
  };
  row.differs = [access](const R& a, const R& b) {
    return payrun::field_detail::Get(access, a) != payrun::field_detail::Get(access, b);
  };
  return row;
}

// A flag box: shown trimmed and upper-cased; stores "Y" or "N", else the flag's default.
template <class R>
payrun::FieldRow<R> FlagRow(payrun::BoxPlace place, payrun::FieldAccess<R, std::string> access,
                            std::string fallback) {
  payrun::FieldRow<R> row;
  static_cast<payrun::BoxPlace&>(row) = std::move(place);
  row.show = [access](const R& r) {
    return common::UpperCase(common::TrimBlanks(payrun::field_detail::Get(access, r)));
  };
  row.readBack = [access, fallback](R& r, const std::string& text) {
    access(r) = FlagFromBox(text, fallback);
  };
  row.differs = [access](const R& a, const R& b) {
    return payrun::field_detail::Get(access, a) != payrun::field_detail::Get(access, b);
  };
  return row;
}

// A text box whose read-back has a rule of its own (BSB, account, EFT id).
template <class R>
payrun::FieldRow<R> RuleRow(payrun::BoxPlace place, payrun::FieldAccess<R, std::string> access,
                            std::string (*rule)(std::string_view)) {
  payrun::FieldRow<R> row;
  static_cast<payrun::BoxPlace&>(row) = std::move(place);
  row.show = [access](const R& r) { return common::TrimBlanks(payrun::field_detail::Get(access, r)); };
  row.readBack = [access, rule](R& r, const std::string& text) { access(r) = rule(text); };
  row.differs = [access](const R& a, const R& b) {
    return payrun::field_detail::Get(access, a) != payrun::field_detail::Get(access, b);
  };
  return row;
}

// The text a date box shows: empty for "01/01/1753", else the field's 10 characters.
inline std::string DateBoxText(const std::string& field) {
  return field == common::NoDateText ? std::string() : field;
}

}  // namespace editors
