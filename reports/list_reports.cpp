#include "reports/list_reports.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/currency.h"
#include "common/money/dorvilb.h"
#include "common/records.h"
#include "common/text.h"
#include "platform/dos/dos_error.h"
#include "reports/report_fields.h"

namespace reports {

namespace {

using common::AwardRecord;
using common::Currency;
using common::EmployeeRecord;
using common::TotalsRecord;

constexpr std::string_view kNamesHeading = "ID  First Name  Middle Name   Surname";

// The ID, two blanks and the three names in 12, 14 and 20 columns: 50 characters that open
// the lines of the employee lists and of the super and union reports.
std::string NamesBlock(int n, const EmployeeRecord& employee) {
  return IdField(n) + "  " + NameField(employee.firstName, 12) + NameField(employee.middleName, 14) +
         NameField(employee.surname, 20);
}

// The month of a dd/mm/yyyy date: the value of its characters 4 and 5 (0 when they hold no
// number, so an empty or damaged date matches no month).
double MonthOf(std::string_view date) {
  return date.size() > 3 ? common::NumberValue(date.substr(3, 2)) : 0.0;
}

// ---- 24, 64 and 25: birthdays and anniversaries of the coming month ----

void BuildComingMonth(ReportBuild& build, bool anniversaries) {
  build.SetTitle(anniversaries ? "Employment Anniversaries" : "Employee Birthdays");
  build.SetHeading(std::string(kNamesHeading) + "                         Date");
  const double payrollMonth = MonthOf(build.run.payrollDate);
  const double comingMonth = payrollMonth == 12 ? 1 : payrollMonth + 1;
  for (int n = 1; n <= common::LastEmployeeNumber; ++n) {
    const EmployeeRecord employee = build.Employee(n);
    const std::string& date = anniversaries ? employee.startDate : employee.birthDate;
    if (UsedSlot(employee) && MonthOf(date) == comingMonth) {
      build.AddListed(NamesBlock(n, employee) + std::string(12, ' ') + date);
    }
  }
  build.AddLine(kBlankLine);
  build.AddLine(EmployeesCountLine(build.count));
}

// ---- 43: every used slot with its status ----

std::string StatusText(std::string_view status) {
  if (status == "A") return "      Active";
  if (status == "D") return "De-activated";
  if (status == "T") return "  TERMINATED";
  // Only a short or damaged eefile holds another status: blanks keep the line's columns.
  return std::string(12, ' ');
}

void BuildEmployeeIdNames(ReportBuild& build) {
  build.SetTitle("Employee ID-Name List");
  build.SetHeading(std::string(kNamesHeading) + "                             Status");
  for (int n = 1; n <= common::LastEmployeeNumber; ++n) {
    const EmployeeRecord employee = build.Employee(n);
    if (UsedSlot(employee)) {
      build.AddListed(NamesBlock(n, employee) + std::string(10, ' ') + StatusText(employee.status));
    }
  }
  build.AddLine(kBlankLine);
  build.AddLine(EmployeesCountLine(build.count));
}

// ---- 44: the annual-leave liability of the permanent employees ----

bool Is(std::string_view code, std::string_view letter) {
  return common::UpperCase(common::TrimBlanks(code)) == letter;
}

struct Liability {
  Currency credit;
  Currency holidayPay;
  Currency loading;
  Currency total;
};

Liability LeaveLiability(const EmployeeRecord& employee, const common::AccumRecord& accum, const AwardRecord& award) {
  const Currency accrued = (accum.hoursSinceUpdate - accum.absentHoursSinceUpdate) * award.annualLeaveHours;
  const Currency yearHours = award.normalHours * 52;
  // A floating quotient by 0 would give no error of its own.
  if (yearHours == Currency()) dos::Raise(dos::kDivisionByZero);
  const Currency share = Currency::From(accrued.ToDouble() / yearHours.ToDouble());
  Liability l;
  l.credit = common::RoundToCents(accum.annualLeaveCredit + share);
  l.holidayPay = common::RoundToCents(employee.hourlyRate * l.credit);
  l.loading = common::RoundToCents(
      Currency::From(l.holidayPay.ToDouble() * award.leaveLoadingPercent.ToDouble() / 100.0));
  l.total = common::RoundToCents(l.holidayPay + l.loading);
  return l;
}

void BuildLeaveLiability(ReportBuild& build) {
  build.SetHeading("ID  Initials  Hrs Credit   Pay Rate  Holiday Pay Loading Pay       Total");
  Liability sum;
  for (int n = 1; n <= common::LastEmployeeNumber; ++n) {
    const EmployeeRecord employee = build.Employee(n);
    const common::AccumRecord accum = build.Accum(n);
    const AwardRecord award = build.Award(employee.awardNumber);
    if (!UsedSlot(employee) || Is(employee.employmentType, "C") || Is(employee.status, "T")) continue;
    const Liability l = LeaveLiability(employee, accum, award);
    sum.credit += l.credit;
    sum.holidayPay += l.holidayPay;
    sum.loading += l.loading;
    sum.total += l.total;
    if (l.credit == Currency()) continue;
    build.AddListed(IdField(n) + "  " + Initials(employee) + AmountField(l.credit, WidthAfterInitials(employee, 15)) +
                    AmountField(employee.hourlyRate, 11) + AmountField(l.holidayPay, 13) +
                    AmountField(l.loading, 12) + AmountField(l.total, 12));
  }
  build.AddLine(kBlankLine);
  build.AddLine("TOTAL" + AmountField(sum.credit, 19) + AmountField(sum.holidayPay, 24) + AmountField(sum.loading, 12) +
                AmountField(sum.total, 12));
  build.AddLine(EmployeesCountLine(build.count));
}

// ---- 47: the awards in use ----

void BuildAwardIdNames(ReportBuild& build) {
  build.SetTitle("Award ID-Name List");
  build.SetHeading("ID  Award Name");
  for (int a = 1; a <= common::LastAwardNumber; ++a) {
    const AwardRecord award = build.Award(a);
    if (common::NameInUse(award.name)) build.AddListed(IdField(a) + "  " + common::TrimBlanks(award.name));
  }
  build.AddLine(kBlankLine);
  build.AddLine("(" + CountText(build.count) + " Awards)");
}

// ---- 42, 45, 46: the month's contributions to the chosen fund or union ----

// A name as the name list merged it: trimmed and upper-cased. A field never written (zero
// bytes, as in an award beyond the end of the awards file) is a blank name.
std::string MatchedName(std::string_view field) {
  if (field.find_first_not_of('\0') == std::string_view::npos) return {};
  return common::UpperCase(common::TrimBlanks(field));
}

bool SameName(std::string_view a, std::string_view b) { return MatchedName(a) == MatchedName(b); }

enum class Contribution { EmployeeSuper, EmployerSuper, UnionDues };

void BuildContributions(ReportBuild& build, Contribution kind) {
  const std::string& chosen = build.run.chosenFundName;
  switch (kind) {
    case Contribution::EmployeeSuper:
      build.SetTitle("Personal Super to " + chosen);
      build.SetHeading(std::string(kNamesHeading) + "                       Contribution");
      break;
    case Contribution::EmployerSuper:
      build.SetTitle("Company Super to " + chosen);
      build.SetHeading(std::string(kNamesHeading) + "                       Contribution");
      break;
    case Contribution::UnionDues:
      build.SetTitle("Union Dues to " + chosen);
      build.SetHeading(std::string(kNamesHeading) + "                               Dues");
      break;
  }
  Currency total;
  for (int n = 1; n <= common::LastEmployeeNumber; ++n) {
    const EmployeeRecord employee = build.Employee(n);
    const TotalsRecord month = build.Totals(build.files.employeeMtd, n);
    if (!UsedSlot(employee)) continue;
    Currency amount;
    switch (kind) {
      case Contribution::EmployeeSuper:
        amount = month.employeeSuper;
        if (amount <= Currency() || !SameName(employee.superFund, chosen)) continue;
        break;
      case Contribution::EmployerSuper:
        amount = month.employerSuper;
        // The award is read only for an employee with employer super to report.
        if (amount <= Currency() || !SameName(build.Award(employee.awardNumber).superFundName, chosen)) continue;
        break;
      case Contribution::UnionDues:
        amount = month.unionDues;
        if (amount <= Currency() || !SameName(employee.unionName, chosen)) continue;
        break;
    }
    total += amount;
    build.AddListed(NamesBlock(n, employee) + AmountField(amount, 22));
  }
  build.AddLine(kBlankLine);
  if (kind == Contribution::UnionDues) {
    build.AddLine("Total dues" + AmountField(total, 62));
  } else {
    build.AddLine("Total contributions" + AmountField(total, 53));
  }
  build.AddLine(EmployeesCountLine(build.count));
}

// ---- 59: the employees' totals beside the employer's ----

struct ReconciledField {
  std::string_view label;  // 19 characters
  Currency TotalsRecord::*field;
  int allowance;  // 1 to 5 for the allowance pays (field unused), 0 otherwise
};

constexpr std::array<ReconciledField, 30> kReconciledFields{{
    {"Normal Hours       ", &TotalsRecord::normalHours, 0},
    {"Overtime Hours     ", &TotalsRecord::overtimeHours, 0},
    {"Off Sick Hours     ", &TotalsRecord::sickHours, 0},
    {"Abs/Unworked Hours ", &TotalsRecord::absentHours, 0},
    {"Public Hol Hours   ", &TotalsRecord::publicHolidayHours, 0},
    {"Holiday Hours      ", &TotalsRecord::annualLeaveHours, 0},
    {"Allowance 1 Pay    ", nullptr, 1},
    {"Allowance 2 Pay    ", nullptr, 2},
    {"Allowance 3 Pay    ", nullptr, 3},
    {"Allowance 4 Pay    ", nullptr, 4},
    {"Allowance 5 Pay    ", nullptr, 5},
    {"Normal Pay         ", &TotalsRecord::normalPay, 0},
    {"Sick Pay           ", &TotalsRecord::sickPay, 0},
    {"RDO Pay            ", &TotalsRecord::rdoPay, 0},
    {"Pre-calc Pay       ", &TotalsRecord::preCalcPay, 0},
    {"Overtime Pay       ", &TotalsRecord::overtimePay, 0},
    {"Holiday Pay        ", &TotalsRecord::holidayPay, 0},
    {"Hol Loading Pay    ", &TotalsRecord::holidayLoadingPay, 0},
    {"LS Term Pay        ", &TotalsRecord::lsTermPay, 0},
    {"AL Term Pay        ", &TotalsRecord::alTermPay, 0},
    {"Eligible Term Pay  ", &TotalsRecord::eligibleTermPay, 0},
    {"Public Hol Pay     ", &TotalsRecord::publicHolidayPay, 0},
    {"Gross Pay          ", &TotalsRecord::grossPay, 0},
    {"Tax Payable        ", &TotalsRecord::taxPayable, 0},
    {"Union Dues         ", &TotalsRecord::unionDues, 0},
    {"Employee Super     ", &TotalsRecord::employeeSuper, 0},
    {"Company Super      ", &TotalsRecord::employerSuper, 0},
    {"Other Deduction    ", &TotalsRecord::otherDeductions, 0},
    {"Net Pay            ", &TotalsRecord::netPay, 0},
    {"Award Other        ", &TotalsRecord::awardOther, 0},
}};

Currency FieldOf(const TotalsRecord& totals, const ReconciledField& f) {
  return f.allowance > 0 ? totals.allowancePay[static_cast<std::size_t>(f.allowance - 1)] : totals.*f.field;
}

void BuildReconciliation(ReportBuild& build) {
  build.SetHeading("Total for          Employee MTD  Company MTD  Employee YTD  Company YTD");
  std::array<Currency, kReconciledFields.size()> monthSums{};
  std::array<Currency, kReconciledFields.size()> yearSums{};
  // The count of used slots; no line is listed per employee.
  std::int16_t used = 0;
  for (int n = 1; n <= common::LastEmployeeNumber; ++n) {
    const EmployeeRecord employee = build.Employee(n);
    const TotalsRecord month = build.Totals(build.files.employeeMtd, n);
    const TotalsRecord year = build.Totals(build.files.employeeYtd, n);
    if (UsedSlot(employee)) ++used;
    // A number no longer in use may still hold totals: they belong in the sums all the same.
    for (std::size_t i = 0; i < kReconciledFields.size(); ++i) {
      monthSums[i] += FieldOf(month, kReconciledFields[i]);
      yearSums[i] += FieldOf(year, kReconciledFields[i]);
    }
  }
  const TotalsRecord employerMonth = build.Totals(build.files.employerMtd, 1);
  const TotalsRecord employerYear = build.Totals(build.files.employerYtd, 1);
  for (std::size_t i = 0; i < kReconciledFields.size(); ++i) {
    const ReconciledField& f = kReconciledFields[i];
    build.AddLine(std::string(f.label) + AmountField(monthSums[i], 12) + AmountField(FieldOf(employerMonth, f), 13) +
                  AmountField(yearSums[i], 14) + AmountField(FieldOf(employerYear, f), 13));
  }
  build.AddLine(kBlankLine);
  build.AddLine("Employee totals are for " + CountText(used) + " Employees");
}

}  // namespace

void BuildListReport(ReportBuild& build) {
  switch (build.run.reportCode) {
    case kBirthdays:
    case kBirthdaysThenAnniversaries: BuildComingMonth(build, false); break;
    case kAnniversaries: BuildComingMonth(build, true); break;
    case kEmployeeIdNames: BuildEmployeeIdNames(build); break;
    case kLeaveLiability: BuildLeaveLiability(build); break;
    case kAwardIdNames: BuildAwardIdNames(build); break;
    case kEmployeeSuper: BuildContributions(build, Contribution::EmployeeSuper); break;
    case kEmployerSuper: BuildContributions(build, Contribution::EmployerSuper); break;
    case kUnionDues: BuildContributions(build, Contribution::UnionDues); break;
    case kReconciliation: BuildReconciliation(build); break;
    default: break;
  }
}

}  // namespace reports
