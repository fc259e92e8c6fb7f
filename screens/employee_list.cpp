#include "screens/employee_list.h"

#include "common/text.h"
#include "platform/dos/dos.h"

namespace screens {

namespace {

char FirstCharacter(const std::string& field) { return field.empty() ? ' ' : field[0]; }

}  // namespace

std::string EmployeeListLine(int number, const common::EmployeeRecord& employee) {
  std::string line = common::RecordKey(number);
  line += ".  ";
  line += FirstCharacter(employee.firstName);
  line += ". ";
  line += FirstCharacter(employee.middleName);
  line += ". ";
  line += common::ReadField(employee.surname, 0, 10);
  return line;
}

std::vector<std::string> UsedEmployeeLines(dos::Dos& dos, int eefileNumber) {
  std::vector<std::string> lines;
  for (int number = 1; number <= common::LastEmployeeNumber; ++number) {
    const common::EmployeeRecord listed =
        common::EmployeeRecord::Decode(dos.Get(eefileNumber, number));
    if (common::NameInUse(listed.firstName)) lines.push_back(EmployeeListLine(number, listed));
  }
  return lines;
}

std::int16_t ListedRecordNumber(std::string_view lineText) {
  const std::string_view firstTwo = lineText.substr(0, 2);
  if (firstTwo.empty()) return 1;
  if (firstTwo[0] == '0') return common::ToWhole16(common::NumberValue(firstTwo.substr(1)));
  return common::ToWhole16(common::NumberValue(firstTwo));
}

}  // namespace screens
