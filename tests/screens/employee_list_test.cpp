#include <gtest/gtest.h>

#include <string>

#include "common/records.h"
#include "screens/employee_list.h"

namespace screens {
namespace {

common::EmployeeRecord Named(int n, std::string first, std::string middle, std::string surname) {
  common::EmployeeRecord e = common::EmployeeRecord::Initial(n);
  e.firstName = first;
  e.firstName.resize(10, ' ');
  e.middleName = middle;
  e.middleName.resize(10, ' ');
  e.surname = surname;
  e.surname.resize(20, ' ');
  return e;
}

TEST(EmployeeListLine, TakesInitialsAndTenCharactersOfTheSurnameAsStored) {
  struct Case {
    int number;
    const char* first;
    const char* middle;
    const char* surname;
    std::string line;
  } cases[] = {
      // a seven-letter surname keeps three of its filling blanks
      {7, "John", "Andrew", "Citizen", "07.  J. A. Citizen   "},
      // a blank middle name still gives its ". "
      {23, "Mary", "", "Smith", "23.  M.  . Smith     "},
      // a surname longer than ten characters is cut
      {99, "Zed", "Q", "Abercrombie-Fitch", "99.  Z. Q. Abercrombi"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(EmployeeListLine(c.number, Named(c.number, c.first, c.middle, c.surname)), c.line) << c.number;
  }
}

TEST(ListedRecordNumber, ReadsTheFirstTwoCharacters) {
  struct Case {
    const char* text;
    int number;
  } cases[] = {
      {"07.  J. A. Citizen   ", 7},
      {"23.  M.  . Smith     ", 23},
      {"01.", 1},
      {"08.", 8},
      {"29.  Clerks         ", 29},
      {"", 1},  // no line selected: the first record
  };
  for (const Case& c : cases) EXPECT_EQ(ListedRecordNumber(c.text), c.number) << '"' << c.text << '"';
}

}  // namespace
}  // namespace screens
