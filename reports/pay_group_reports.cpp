#include "reports/pay_group_reports.h"

#include <array>
#include <cstdint>

#include "common/currency.h"
#include "common/money/dorvilb.h"
#include "common/text.h"
#include "reports/report_fields.h"

namespace reports {

using common::Currency;

bool PayGroupFilter(const common::EmployeeRecord& employee, const common::PayRecord& pay, std::string_view groupCode,
                    bool bankPaymentList) {
  if (!UsedSlot(employee) || employee.status != "A") return false;
  if (groupCode != "ALL" && groupCode != employee.payFrequency) return false;
  if (bankPaymentList) return common::NumberValue(employee.bsb) > 0 && pay.netPay > Currency();
  return pay.grossPay > Currency();
}

std::string TitlePrefix(std::string_view groupCode, int reportCode) {
  if (groupCode == "W") return "Weekly";
  if (groupCode == "F") return "Fortnightly";
  if (groupCode == "M") return "Monthly";
  if (groupCode == "ALL")
    return reportCode == kCoinageList || reportCode == kPayPeriodTotals ? "All Employees" : "All Employee";
  return {};
}

namespace {

// The employees of the pay group, in number order, with their current pay (and, for the
// coinage list and the pay period totals, their termination pay): every record is read for
// each number before the test.
template <class Admit>
void ForEachAdmitted(ReportBuild& build, bool readTermPay, bool bankPaymentList, Admit admit) {
  const std::string& group = build.run.selection.groupCode;
  for (int n = 1; n <= common::LastEmployeeNumber; ++n) {
    const common::EmployeeRecord employee = build.Employee(n);
    const common::PayRecord pay = build.Pay(n);
    const common::TermPayRecord termPay = readTermPay ? build.TermPay(n) : common::TermPayRecord{};
    if (PayGroupFilter(employee, pay, group, bankPaymentList)) admit(n, employee, pay, termPay);
  }
}

// A value rounded to cents through its number text.
Currency Cents(Currency value) { return common::RoundToCents(value); }

void CoinageList(ReportBuild& build) {
  build.SetTitle(TitlePrefix(build.run.selection.groupCode, kCoinageList) + " Coinage List");
  build.SetHeading("ID  Initials   $100   $50   $20   $10   $5   $2   $1  50c  20c  10c   5c");
  constexpr std::array<int, 11> kWidths{10, 6, 6, 6, 5, 5, 5, 5, 5, 5, 5};
  std::array<std::int32_t, 11> coins{};
  Currency net;
  ForEachAdmitted(build, true, false,
                  [&](int n, const common::EmployeeRecord& e, const common::PayRecord& pay, const common::TermPayRecord&) {
                    std::string line = IdField(n) + "  " + Initials(e);
                    for (std::size_t j = 0; j < coins.size(); ++j) {
                      const int width = j == 0 ? WidthAfterInitials(e, kWidths[j]) : kWidths[j];
                      line += CountField(pay.coinCounts[j], width);
                    }
                    build.AddListed(line);
                    for (std::size_t j = 0; j < coins.size(); ++j) coins[j] += pay.coinCounts[j];
                    net += pay.netPay;
                  });
  net = Cents(net);
  const std::int64_t whole = 100LL * coins[0] + 50LL * coins[1] + 20LL * coins[2] + 10LL * coins[3] +
                             5LL * coins[4] + 2LL * coins[5] + coins[6];
  // The fractional coins in floating point, the factors held in single precision.
  const double value = static_cast<double>(whole) + 0.5 * coins[7] + static_cast<double>(0.2f) * coins[8] +
                       static_cast<double>(0.1f) * coins[9] + static_cast<double>(0.05f) * coins[10];
  const Currency coinage = Cents(Currency::From(value));

  build.AddLine(kBlankLine);
  std::string total = "Total";
  for (std::size_t j = 0; j < coins.size(); ++j) total += CountField(coins[j], j == 0 ? 14 : kWidths[j]);
  build.AddLine(total);
  build.AddLine(EmployeesCountLine(build.count));
  build.AddLine(kBlankLine);
  build.AddLine("Total Net Pay = $ " + AmountText(net) + " and Total Coinage = $ " + AmountText(coinage));
}

void PayPeriodTotals(ReportBuild& build) {
  build.SetTitle(TitlePrefix(build.run.selection.groupCode, kPayPeriodTotals) + " Pay Period Totals");
  build.SetHeading("Total for              Total amount");
  using P = common::PayRecord;
  using T = common::TermPayRecord;
  struct Row {
    const char* label;
    Currency (*of)(const P&, const T&);
  };
  static constexpr Row kRows[] = {
      {"Normaltime 1 Hours ", [](const P& p, const T&) { return p.normalHoursAt[0]; }},
      {"Normaltime 2 Hours ", [](const P& p, const T&) { return p.normalHoursAt[1]; }},
      {"Normaltime 3 Hours ", [](const P& p, const T&) { return p.normalHoursAt[2]; }},
      {"Normaltime 4 Hours ", [](const P& p, const T&) { return p.normalHoursAt[3]; }},
      {"Normaltime 5 Hours ", [](const P& p, const T&) { return p.normalHoursAt[4]; }},
      {"Overtime 1 Hours   ", [](const P& p, const T&) { return p.overtimeHoursAt[0]; }},
      {"Overtime 2 Hours   ", [](const P& p, const T&) { return p.overtimeHoursAt[1]; }},
      {"Overtime 3 Hours   ", [](const P& p, const T&) { return p.overtimeHoursAt[2]; }},
      {"Overtime 4 Hours   ", [](const P& p, const T&) { return p.overtimeHoursAt[3]; }},
      {"Overtime 5 Hours   ", [](const P& p, const T&) { return p.overtimeHoursAt[4]; }},
      {"Off Sick Hours     ", [](const P& p, const T&) { return p.sickHours; }},
      {"Abs/Unworked Hours ", [](const P& p, const T&) { return p.absentHours; }},
      {"Public Hol Hours   ", [](const P& p, const T&) { return p.publicHolidayHours + p.alPublicHolidayHours; }},
      {"Holiday Hours      ", [](const P& p, const T&) { return p.annualLeaveHours; }},
      {"Allowance 1 Pay    ", [](const P& p, const T&) { return p.allowancePay[0]; }},
      {"Allowance 2 Pay    ", [](const P& p, const T&) { return p.allowancePay[1]; }},
      {"Allowance 3 Pay    ", [](const P& p, const T&) { return p.allowancePay[2]; }},
      {"Allowance 4 Pay    ", [](const P& p, const T&) { return p.allowancePay[3]; }},
      {"Allowance 5 Pay    ", [](const P& p, const T&) { return p.allowancePay[4]; }},
      {"Normal Pay         ", [](const P& p, const T&) { return p.normalPay; }},
      {"Sick Pay           ", [](const P& p, const T&) { return p.sickPay; }},
      {"RDO Pay            ", [](const P& p, const T&) { return p.rdoPay; }},
      {"Pre-calc Pay       ", [](const P& p, const T&) { return p.preCalcPay; }},
      {"Overtime Pay       ", [](const P& p, const T&) { return p.overtimePay; }},
      {"Holiday Pay        ", [](const P& p, const T&) { return p.holidayPay; }},
      {"Hol Loading Pay    ", [](const P& p, const T&) { return p.holidayLoadingPay; }},
      // Whatever the processed flag holds; the two leave-loading bonuses are not in it.
      {"Termination Pay    ",
       [](const P&, const T& t) {
         return t.alPayPre93 + t.alPayPost93 + t.lslPayPre78 + t.lslPay78To93 + t.lslPayPost93 + t.eligibleTermPay +
                t.taxFreeRedundancy;
       }},
      {"Public Hol Pay     ", [](const P& p, const T&) { return p.publicHolidayPay; }},
      {"Gross Pay          ", [](const P& p, const T&) { return p.grossPay; }},
      {"Tax Payable        ", [](const P& p, const T&) { return p.taxPayable; }},
      {"Union Dues         ", [](const P& p, const T&) { return p.unionDues; }},
      {"Employee Super     ", [](const P& p, const T&) { return p.employeeSuper; }},
      {"Other Deduction    ", [](const P& p, const T&) { return p.otherDeductions; }},
      {"Net Pay            ", [](const P& p, const T&) { return p.netPay; }},
  };
  std::array<Currency, std::size(kRows)> totals{};
  ForEachAdmitted(build, true, false,
                  [&](int, const common::EmployeeRecord&, const common::PayRecord& pay, const common::TermPayRecord& t) {
                    ++build.count;
                    for (std::size_t r = 0; r < totals.size(); ++r) totals[r] += kRows[r].of(pay, t);
                  });
  for (std::size_t r = 0; r < totals.size(); ++r) build.AddLine(kRows[r].label + AmountField(totals[r], 16));
  build.AddLine(kBlankLine);
  build.AddLine("Totals are for " + CountText(build.count) + " Employees");
}

void BankPaymentList(ReportBuild& build) {
  build.SetTitle(TitlePrefix(build.run.selection.groupCode, kBankPaymentList) + " Bank Payment List");
  build.SetHeading("ID  Employee's Name              BSB No   Account No   EFT ID    Deposit");
  Currency deposit;
  ForEachAdmitted(build, false, true,
                  [&](int n, const common::EmployeeRecord& e, const common::PayRecord& pay, const common::TermPayRecord&) {
                    std::string line = IdField(n) + "  " + e.firstName.substr(0, 1) + ". ";
                    if (HasMiddleInitial(e)) line += e.middleName.substr(0, 1) + ". ";
                    line += NameField(e.surname, WidthAfterInitials(e, 25)) + e.bsb + "    " + e.accountNumber + "   " +
                            e.eftId + AmountField(pay.netPay, 11);
                    build.AddListed(line);
                    deposit += pay.netPay;
                  });
  build.AddLine(kBlankLine);
  const common::EmployerRecord& er = build.employer;
  build.AddLine("Total deduction from account    " + er.bsb + "    " + er.accountNumber + "   " + er.userNumber +
                AmountField(deposit, 11));
  build.AddLine(EmployeesCountLine(build.count));
}

void PayAnalysis(ReportBuild& build) {
  build.SetTitle(TitlePrefix(build.run.selection.groupCode, kPayAnalysis) + " Pay Analysis");
  build.SetHeading("ID  Initials   Gross Pay        Tax    Union   Super    Other    Net Pay");
  constexpr std::array<int, 6> kWidths{15, 11, 9, 8, 9, 11};
  std::array<Currency, 6> totals{};
  ForEachAdmitted(build, false, false,
                  [&](int n, const common::EmployeeRecord& e, const common::PayRecord& pay, const common::TermPayRecord&) {
                    const std::array<Currency, 6> amounts{pay.grossPay,      pay.taxPayable,      pay.unionDues,
                                                          pay.employeeSuper, pay.otherDeductions, pay.netPay};
                    std::string line = IdField(n) + "  " + Initials(e);
                    for (std::size_t j = 0; j < amounts.size(); ++j)
                      line += AmountField(amounts[j], j == 0 ? WidthAfterInitials(e, kWidths[j]) : kWidths[j]);
                    build.AddListed(line);
                    for (std::size_t j = 0; j < amounts.size(); ++j) totals[j] += amounts[j];
                  });
  build.AddLine(kBlankLine);
  std::string total = "TOTAL";
  for (std::size_t j = 0; j < totals.size(); ++j) total += AmountField(totals[j], j == 0 ? 19 : kWidths[j]);
  build.AddLine(total);
  build.AddLine(EmployeesCountLine(build.count));
}

}  // namespace

void BuildPayGroupReport(ReportBuild& build) {
  switch (build.run.reportCode) {
    case kCoinageList:
      return CoinageList(build);
    case kPayPeriodTotals:
      return PayPeriodTotals(build);
    case kBankPaymentList:
      return BankPaymentList(build);
    case kPayAnalysis:
      return PayAnalysis(build);
    default:
      return;
  }
}

}  // namespace reports
