#include "editors/coe/codeted.h"

#include "common/text.h"
#include "editors/shared/entry_rules.h"
#include "editors/shared/field_rows.h"
#include "editors/shared/form_layout.h"
#include "screens/field_table.h"

namespace editors::coe {

namespace {

using common::EmployerRecord;
using Row = screens::FieldRow<EmployerRecord>;

screens::FieldAccess<EmployerRecord, std::string> Field(std::string EmployerRecord::*member) {
  return [member](EmployerRecord& r) -> std::string& { return r.*member; };
}

// A box shown trimmed and read back trimmed, cut to the field's width and blank-filled; a
// transform (the bank code's capitals) goes first.
Row Trimmed(screens::BoxPlace place, std::string EmployerRecord::*member,
            std::string (*transform)(std::string_view) = nullptr) {
  Row row;
  static_cast<screens::BoxPlace&>(row) = std::move(place);
  row.show = [member, transform](const EmployerRecord& r) {
    const std::string shown = common::TrimBlanks(r.*member);
    return transform != nullptr ? transform(shown) : shown;
  };
  row.readBack = [member, transform](EmployerRecord& r, const std::string& text) {
    std::string& field = r.*member;
    const std::string typed = transform != nullptr ? transform(text) : text;
    field = common::FieldText(common::TrimBlanks(typed), static_cast<int>(field.size()));
  };
  return row;
}

std::string Capitals(std::string_view text) { return common::UpperCase(text); }

Row Rule(screens::BoxPlace place, std::string EmployerRecord::*member, std::string (*rule)(std::string_view)) {
  return RuleRow<EmployerRecord>(std::move(place), Field(member), rule);
}

// The twelve boxes in the order they are filled and read back.
screens::FieldTable<EmployerRecord> EmployerFields() {
  return {
      Trimmed({3, 2, 6, 40, 0, "Street"}, &EmployerRecord::street),
      Trimmed({4, 2, 9, 18, 1, "Suburb"}, &EmployerRecord::suburb),
      Trimmed({5, 23, 9, 6, 2, "State"}, &EmployerRecord::state),
      Trimmed({6, 33, 9, 9, 3, "P Code"}, &EmployerRecord::postcode),
      Trimmed({7, 2, 12, 20, 4, "Telephone"}, &EmployerRecord::telephone),
      Trimmed({10, 2, 15, 16, 5, "Australian Company Number"}, &EmployerRecord::companyNumber),
      Trimmed({11, 20, 15, 16, 6, "Tax File Number"}, &EmployerRecord::taxFileNumber),
      Trimmed({8, 38, 15, 16, 7, "Group Tax Number"}, &EmployerRecord::groupTaxNumber),
      Trimmed({9, 2, 18, 7, 8, "User's Bank"}, &EmployerRecord::bankCode, &Capitals),
      Rule({0, 12, 18, 9, 9, "User's Number"}, &EmployerRecord::userNumber, &EmployerUserNumberRule),
      Rule({1, 24, 18, 11, 10, "Bank BSB"}, &EmployerRecord::bsb, &BsbRule),
      Rule({2, 38, 18, 16, 11, "Account Number"}, &EmployerRecord::accountNumber, &EmployerAccountRule),
  };
}

}  // namespace

std::string EmployerUserNumberRule(std::string_view text) {
  // Every separator goes before the cut, so that 123-456 keeps all six digits.
  std::string kept = WithoutSeparators(text);
  if (kept.size() > 6) kept.resize(6);
  return std::string(6 - kept.size(), '0') + kept;
}

std::string EmployerAccountRule(std::string_view text) {
  // An entry that fits is kept as typed (the bank file drops its separators); a longer one
  // loses them before the cut, so that 12-345-678 keeps all eight digits.
  std::string kept = common::TrimBlanks(text);
  if (kept.size() > 9) kept = WithoutSeparators(kept);
  const std::string field = common::FieldText(kept, 9);
  return common::NumberValue(field) == 0.0 ? std::string("000000000") : field;
}

screens::RecordScreenSettings dv32fm13::Settings() {
  screens::RecordScreenSettings s;
  s.formName = "dv32fm13";
  s.oneRecord = true;
  s.files = {common::kEmployerFile};
  s.printerTitle = "Print Employer Details";
  s.captionFileWord = "codata32";
  s.captionTail = " Details @ ";
  return s;
}

dv32fm13::dv32fm13(EditorRun& run) : KeyedRecordScreen(run, Settings(), common::kEmployerFile, run.employer) {
  PlaceForm(*this, "Employer Details Edit", 2, 2, 76, 22);

  PlaceLabel(lblCoName, "Company Name:", 2, 1, 14, 26);
  PlaceLabel(lblCompanyName, "", 16, 1, 35, 25);
  PlaceLabel(lblTradeName, "Trading Name:", 2, 3, 13, 27);
  PlaceLabel(lblTradingName, "", 16, 3, 26, 28);
  PlaceLabel(lblStreet, "Street", 2, 5, 7, 15);
  PlaceLabel(lblSuburb, "Suburb", 2, 8, 7, 22);
  PlaceLabel(lblState, "State", 23, 8, 6, 23);
  PlaceLabel(lblPostCode, "Post Code", 33, 8, 10, 17);
  PlaceLabel(lblTelephone, "Telephone", 2, 11, 10, 18);
  PlaceLabel(lblACNNo, "ACN or ARBN", 2, 14, 15, 29);
  PlaceLabel(lblTaxFileNo, "Tax File No", 20, 14, 16, 30);
  PlaceLabel(lblGroupTaxNo, "Group Tax No", 38, 14, 13, 19);
  PlaceLabel(lblBank, "Bank", 2, 17, 5, 20);
  PlaceLabel(lblUserNo, "User No", 12, 17, 7, 21);
  PlaceLabel(lblBSBNo, "BSB No", 24, 17, 6, 16);
  PlaceLabel(lblACNo, "Account No", 38, 17, 11, 24);
  PlaceButton(*cmdRecordChanges, 62, 4, 12);
  PlaceButton(*cmdPrint, 62, 14, 13);
  PlaceButton(*cmdExitButton, 62, 17, 14);

  AddFields(EmployerFields());
  ColourFieldBoxes(FieldBoxes);
  // The twelve edited fields; the names are written back as read and never compared.
  CompareFields(&EmployerRecord::street, &EmployerRecord::suburb, &EmployerRecord::state,
                &EmployerRecord::postcode, &EmployerRecord::telephone, &EmployerRecord::companyNumber,
                &EmployerRecord::taxFileNumber, &EmployerRecord::groupTaxNumber, &EmployerRecord::bankCode,
                &EmployerRecord::userNumber, &EmployerRecord::bsb, &EmployerRecord::accountNumber);
}

// ShowEmployerRecord's steps 2 and 3: the names as stored, then the boxes.
void dv32fm13::FillForm() {
  lblCompanyName.Caption = record.companyName;
  lblTradingName.Caption = record.tradingName;
  KeyedRecordScreen::FillForm();
}

}  // namespace editors::coe
