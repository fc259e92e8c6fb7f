/*
 * Turns record values into the fixed-width pieces that report lines are joined from. Numbers are
 * formatted first and then pass through RightField, which refuses a text that is too wide, while
 * names are padded on the right and may overrun. Nothing is kept between calls.
 */
#include "reports/report_fields.h"

#include "common/text.h"
#include "platform/dos/dos_error.h"

namespace reports {

std::string RightField(std::string_view text, int width) {
  // Tested before the subtraction below, which is unsigned and would wrap to a huge blank count
  // for a longer text.
  if (static_cast<int>(text.size()) > width) dos::Raise(dos::kIllegalFunctionCall);
  return std::string(static_cast<std::size_t>(width) - text.size(), ' ') + std::string(text);
}

std::string NameField(std::string_view text, int width) {
  std::string field = common::TrimBlanks(text);
  if (static_cast<int>(field.size()) < width) field.append(static_cast<std::size_t>(width) - field.size(), ' ');
  return field;
}

// Two columns hold numbers up to 99; 100 needs three characters and raises the error in
// RightField.
std::string IdField(int number) {
  return RightField(common::TrimBlanks(common::NumberText(static_cast<std::int16_t>(number))), 2);
}

std::string AmountText(common::Currency value) { return common::FormatNumber(value, kAmountPicture); }

std::string AmountField(common::Currency value, int width) { return RightField(AmountText(value), width); }

std::string CountField(std::int32_t value, int width) {
  return RightField(common::FormatNumber(value, kCountPicture), width);
}

std::string CountText(std::int16_t count) { return common::TrimBlanks(common::NumberText(count)); }

std::string EmployeesCountLine(std::int16_t count) { return "(" + CountText(count) + " Employees)"; }

namespace {

// An empty field counts as a blank, so the name routines need no length test of their own.
char FirstCharacter(const std::string& field) { return field.empty() ? ' ' : field[0]; }

}  // namespace

bool HasMiddleInitial(const common::EmployeeRecord& employee) { return FirstCharacter(employee.middleName) != ' '; }

std::string Initials(const common::EmployeeRecord& employee) {
  std::string text;
  text += FirstCharacter(employee.firstName);
  text += ". ";
  if (HasMiddleInitial(employee)) {
    text += FirstCharacter(employee.middleName);
    text += ". ";
  }
  text += FirstCharacter(employee.surname);
  text += '.';
  return text;
}

// The middle initial adds a letter, a point and a blank. With width 20, the initials and the next
// column take 5 + 20 or 8 + 17, both 25.
int WidthAfterInitials(const common::EmployeeRecord& employee, int width) {
  return HasMiddleInitial(employee) ? width - 3 : width;
}

bool UsedSlot(const common::EmployeeRecord& employee) { return common::NameInUse(employee.firstName); }

}  // namespace reports
