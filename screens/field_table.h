#pragma once
// The field table of a record screen: one row per FieldBoxes element, with its place on the
// form, its Shift+F1 topic, how it shows its field and how it reads the typed text back into
// the record. The usual kinds of box have a maker below; a screen writes a row by hand for a
// rule of its own. Which fields make a store is not the table's business: the screen names
// them on KeyedRecordScreen (CompareFields).

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "common/currency.h"
#include "common/text.h"

namespace screens {

// Where a box stands and what help it has.
struct BoxPlace {
  int index = 0;     // FieldBoxes(index)
  int left = 0;
  int top = 0;
  int width = 10;
  int tabIndex = 0;
  std::string topic;  // "" : no help
};

template <class R>
struct FieldRow : BoxPlace {
  std::function<std::string(const R&)> show;
  // Reads the box's text into the record. A rule that rewrites the entry (the date check)
  // changes `text`, and the box then shows the text so rewritten. A number too large for
  // the field raises Overflow (6); the record screen puts the record back as it was.
  std::function<void(R&, std::string& text)> readBack;
};

template <class R>
using FieldTable = std::vector<FieldRow<R>>;

// How a maker reaches the field of the record: a pointer to a member (&R::surname) or a
// callable returning a reference ([](R& r) -> Currency& { return r.normalHoursAt[0]; }).
template <class R, class T>
using FieldAccess = std::function<T&(R&)>;

// The number-box rule of the record screens: the value of the text when it is above 0, the
// field's default otherwise (a negative entry, no number). A number too large for the field
// raises Overflow (6): the record screen then keeps the field as it was and says so.
common::Currency AmountFromText(std::string_view text, common::Currency deflt);
std::int16_t WholeFromText(std::string_view text, std::int16_t deflt);
// The same for an amount that may be below 0 (a tax coefficient b): the value of the text of
// either sign, read also as the picture shows a negative value, in brackets ("(0.6702)");
// 0 when there is no number; Overflow when it does not fit, as above.
common::Currency SignedAmountFromText(std::string_view text);
// The stricter rule of a count that other records are found by or counted with (an award
// number, a service year, a number of children): the value made whole (nearest, ties to
// even) when that is at least 1, the default otherwise, so that "0.4" or "0.5" never stores
// 0; Overflow when it does not fit 16 bits.
std::int16_t CountFromText(std::string_view text, std::int16_t deflt);
// The flag-box rule: the text upper-cased when that is exactly "Y" or "N", the default
// otherwise (" Y" and "yes" give the default).
std::string FlagFromText(std::string_view text, std::string_view deflt);

namespace field_detail {
template <class R, class T>
const T& Get(const FieldAccess<R, T>& access, const R& record) {
  return access(const_cast<R&>(record));
}
}  // namespace field_detail

// A Currency box: shows the field in the picture; reads back by AmountFromText.
template <class R>
FieldRow<R> AmountBox(BoxPlace place, FieldAccess<R, common::Currency> access, std::string picture,
                      common::Currency deflt = {}) {
  FieldRow<R> row;
  static_cast<BoxPlace&>(row) = std::move(place);
  row.show = [access, picture](const R& r) {
    return common::FormatNumber(field_detail::Get(access, r), picture);
  };
  row.readBack = [access, deflt](R& r, const std::string& text) { access(r) = AmountFromText(text, deflt); };
  return row;
}

// An amount box whose field may be negative: reads back by SignedAmountFromText.
template <class R>
FieldRow<R> SignedAmountBox(BoxPlace place, FieldAccess<R, common::Currency> access, std::string picture) {
  FieldRow<R> row = AmountBox<R>(std::move(place), access, std::move(picture));
  row.readBack = [access](R& r, const std::string& text) { access(r) = SignedAmountFromText(text); };
  return row;
}

// A 16-bit whole-number box: shows the field in the picture; reads back by WholeFromText
// (the value made whole: nearest, ties to even).
template <class R>
FieldRow<R> WholeBox(BoxPlace place, FieldAccess<R, std::int16_t> access, std::string picture,
                     std::int16_t deflt = 0) {
  FieldRow<R> row;
  static_cast<BoxPlace&>(row) = std::move(place);
  row.show = [access, picture](const R& r) {
    return common::FormatNumber(field_detail::Get(access, r), picture);
  };
  row.readBack = [access, deflt](R& r, const std::string& text) { access(r) = WholeFromText(text, deflt); };
  return row;
}

// A 16-bit count box: shows the field in the picture; reads back by CountFromText.
template <class R>
FieldRow<R> CountBox(BoxPlace place, FieldAccess<R, std::int16_t> access, std::string picture,
                     std::int16_t deflt) {
  FieldRow<R> row = WholeBox<R>(std::move(place), access, std::move(picture), deflt);
  row.readBack = [access, deflt](R& r, const std::string& text) { access(r) = CountFromText(text, deflt); };
  return row;
}

// A text box: shows the field with its blanks trimmed at both ends; reads the text back as
// typed (not trimmed) into the field's width, blank-filled.
template <class R>
FieldRow<R> TextFieldBox(BoxPlace place, FieldAccess<R, std::string> access) {
  FieldRow<R> row;
  static_cast<BoxPlace&>(row) = std::move(place);
  row.show = [access](const R& r) { return common::TrimBlanks(field_detail::Get(access, r)); };
  row.readBack = [access](R& r, const std::string& text) {
    std::string& field = access(r);
    field = common::FieldText(text, static_cast<int>(field.size()));
  };
  return row;
}

// A flag box ("Y" or "N"): shows the field trimmed; stores the upper-cased text when it is
// exactly "Y" or "N", the flag's default otherwise.
template <class R>
FieldRow<R> FlagBox(BoxPlace place, FieldAccess<R, std::string> access, char deflt) {
  FieldRow<R> row;
  static_cast<BoxPlace&>(row) = std::move(place);
  row.show = [access](const R& r) { return common::TrimBlanks(field_detail::Get(access, r)); };
  row.readBack = [access, deflt](R& r, const std::string& text) {
    access(r) = FlagFromText(text, std::string_view(&deflt, 1));
  };
  return row;
}

}  // namespace screens
