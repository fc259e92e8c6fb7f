#include "editors/shared/entry_rules.h"

#include "common/records.h"
#include "common/text.h"
#include "editors/shared/check_date.h"

namespace editors {

std::string DateFromBox(std::string& boxText) {
  CheckDate(boxText);
  if (boxText.empty()) return std::string(common::NoDateText);
  return common::FieldText(boxText, 10);
}

std::string BsbRule(std::string_view text) {
  std::string field = common::FieldText(text, 7);
  auto dashed = [](const std::string& f) { return f.substr(0, 3) + "-" + f.substr(3, 3); };
  if (common::TrimTrailingBlanks(field).size() < 7) {
    field = dashed(field);
  } else if (common::TrimLeadingBlanks(field).size() < 7) {
    field = dashed(common::FieldText(common::TrimLeadingBlanks(field), 7));
  } else if (field[3] != '-') {
    field = field.substr(0, 3) + "-" + field.substr(4, 3);
  }
  if (common::NumberValue(field) == 0.0) field = "000-000";
  return field;
}

std::string WithoutSeparators(std::string_view text) {
  std::string kept;
  for (char c : text)
    if (c != '-' && c != ' ' && c != '\0') kept += c;
  return kept;
}

std::string EmployeeAccountRule(std::string_view text) {
  std::string kept = WithoutSeparators(text);
  if (kept.size() > 9) kept.resize(9);
  std::string field = std::string(9 - kept.size(), ' ') + kept;
  if (common::NumberValue(field) == 0.0) field = "000000000";
  return field;
}

std::string EftIdRule(std::string_view text) {
  std::string field = common::FieldText(text, 6);
  if (common::NumberValue(field) == 0.0) field = "000000";
  return field;
}

}  // namespace editors
