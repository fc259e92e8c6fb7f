/*
 * Builds the column heading of a list report by setting heading texts at fixed columns of a blank
 * line. The report code picks a list of texts with their columns, and Place turns that list into
 * one string. Reports whose lists have the same columns share a case.
 */
#include "reports/printed_headings.h"

#include <initializer_list>
#include <string_view>

#include "reports/reports_run.h"

namespace reports {

namespace {

struct Placed {
  std::string_view text;
  int column;  // from 1
};

// Works from left to right: {"ID", 2} and {"Initials", 6} give " ID  Initials", with blanks in
// columns 1, 4 and 5.
std::string Place(std::initializer_list<Placed> parts) {
  std::string line;
  for (const Placed& p : parts) {
    // A column below 1 would wrap to a huge position here.
    const std::size_t at = static_cast<std::size_t>(p.column - 1);
    if (line.size() < at) line.resize(at, ' ');
    // Text at the line's end is appended, but text starting earlier overwrites, so parts go in
    // rising column order without overlap.
    line.replace(at, p.text.size(), p.text);
  }
  return line;
}

}  // namespace

std::string PrintedHeading(int reportCode) {
  switch (reportCode) {
    case kCoinageList:
      return Place({{"ID", 2}, {"Initials", 6}, {"$100", 17}, {"$50", 24}, {"$20", 30}, {"$10", 36}, {"$5", 42},
                    {"$2", 47}, {"$1", 52}, {"50c", 56}, {"20c", 61}, {"10c", 66}, {"5c", 72}});
    case kPayPeriodTotals:
      return Place({{"Total for", 2}, {"Total amount", 25}});
    case kBirthdays:
    case kAnniversaries:
    case kBirthdaysThenAnniversaries:
      return Place({{"ID", 2}, {"First Name", 6}, {"Middle Name", 18}, {"Surname", 32}, {"Date", 64}});
    case kBankPaymentList:
      return Place({{"ID", 2}, {"Employee's Name", 8}, {"BSB No", 35}, {"Account No", 44}, {"EFT ID", 57},
                    {"Deposit", 67}});
    case kEmployeeSuper:
    case kEmployerSuper:
    case kUnionDues:
      return Place({{"ID", 2}, {"First Name", 6}, {"Middle Name", 18}, {"Surname", 32}, {"Contribution", 62}});
    case kEmployeeIdNames:
      return Place({{"ID", 2}, {"First Name", 6}, {"Middle Name", 18}, {"Surname", 32}, {"Status", 68}});
    case kLeaveLiability:
      // A single text carries its own spacing: Initials still falls on column 6, and a blank added
      // inside shifts the titles after it.
      return Place({{"ID  Initials  Hrs Credit   Pay Rate  Holiday Pay Loading Pay       Total", 2}});
    case kAwardIdNames:
      return Place({{"ID", 2}, {"Award Name", 6}});
    case kPayAnalysis:
      return Place({{"ID", 2}, {"Initials", 6}, {"Gross Pay", 17}, {"Tax", 34}, {"Union", 41}, {"Super", 49},
                    {"Other", 58}, {"Net Pay", 67}});
    case kReconciliation:
      return Place({{"Total for", 2}, {"Employee MTD", 21}, {"Company MTD", 35}, {"Employee YTD", 48},
                    {"Company YTD", 62}});
    default:
      return {};
  }
}

}  // namespace reports
