#include "reports/group_certificate_rules.h"

#include <cctype>
#include <limits>
#include <optional>

#include "common/money/dorvilb.h"
#include "common/text.h"
#include "platform/dos/dos.h"

namespace reports {

using common::Currency;

namespace {

std::int32_t Checked32(std::int64_t value) {
  if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max())
    dos::Raise(dos::kOverflow);
  return static_cast<std::int32_t>(value);
}

// floor(x): the next lower whole number, into 32 bits.
std::int32_t Floor32(Currency value) { return Checked32(value.Int().Raw() / 10000); }

Currency Whole(std::int32_t value) { return Currency::FromInt(value); }

std::string YearText(int year) { return common::TrimBlanks(common::NumberText(static_cast<std::int32_t>(year))); }

bool IsNoDate(std::string_view date) { return date == common::NoDateText; }

}  // namespace

std::string CertificateDollars(std::int32_t value) { return common::FormatNumber(value, "######"); }

// ---- amounts ----

const std::string& NumberWords(int t, int u) {
  static const std::array<std::array<std::string, 10>, 11> words = [] {
    static const char* const units[] = {"Zero", "One", "Two", "Three", "Four", "Five", "Six",
                                        "Seven", "Eight", "Nine", "Ten", "Eleven", "Twelve", "Thirteen",
                                        "Fourteen", "Fifteen", "Sixteen", "Seventeen", "Eighteen", "Nineteen"};
    static const char* const tens[] = {"", "", "Twenty", "Thirty", "Forty", "Fifty", "Sixty", "Seventy", "Eighty",
                                       "Ninety"};
    std::array<std::array<std::string, 10>, 11> w;
    for (int tt = 0; tt <= 9; ++tt) {
      for (int uu = 0; uu <= 9; ++uu) {
        if (tt < 2) {
          w[tt][uu] = units[tt * 10 + uu];
        } else {
          w[tt][uu] = tens[tt];
          if (uu > 0) w[tt][uu] += std::string("-") + units[uu];
        }
      }
    }
    for (int h = 1; h <= 9; ++h) w[10][h] = std::to_string(h) + "00 + ";
    return w;
  }();
  static const std::string none;
  if (t < 0 || t > 10 || u < 0 || u > 9) return none;
  return words[t][u];
}

CertificateAmounts WorkOutCertificateAmounts(const common::TotalsRecord& ytd, const common::TermPayRecord& term) {
  CertificateAmounts a;
  a.lumpTotal = Floor32(term.alPayPre93 + term.alBonusPre93 + term.alPayPost93 + term.alBonusPost93 +
                        term.lslPayPre78 + term.lslPay78To93 + term.lslPayPost93 + term.eligibleTermPay);
  std::int64_t total = 0;
  for (std::size_t k = 0; k < a.allowance.size(); ++k) {
    a.allowance[k] = Floor32(ytd.allowancePay[k]);
    total += a.allowance[k];
  }
  a.allowanceTotal = Checked32(total);

  const std::int32_t g0 = common::ToWhole32(ytd.grossPay);
  std::int32_t g1 = common::ToWhole32(Whole(g0) - Whole(a.lumpTotal) - term.taxFreeRedundancy);
  const Currency post93 = term.alPayPost93 + term.alBonusPost93 + term.lslPayPost93;
  if (post93 > Currency()) g1 = common::ToWhole32(Whole(g1) + post93);
  a.gross = Checked32(std::int64_t{g1} - a.allowanceTotal);

  if (term.processedFlag != 0) {
    if (term.bonaFideRedundancy == "Y") {
      if (Whole(a.lumpTotal) - term.lslPayPre78 > Currency())
        a.lumpSumA = Floor32(Whole(a.lumpTotal) - term.eligibleTermPay - term.lslPayPre78);
    } else if (term.bonaFideRedundancy == "N") {
      if (Whole(a.lumpTotal) - term.lslPayPost93 - term.alBonusPost93 - term.alPayPost93 > Currency())
        a.lumpSumA = Floor32(term.alPayPre93 + term.alBonusPre93 + term.lslPay78To93);
    }
  }
  a.lumpSumB = Floor32(term.lslPayPre78);
  a.lumpSumC = Floor32(term.eligibleTermPay);
  a.lumpSumD = Floor32(term.taxFreeRedundancy);
  a.deductionsTotal = common::ToWhole32(ytd.unionDues + ytd.employeeSuper);
  a.tax = ytd.taxPayable;
  return a;
}

EmploymentPeriod PeriodOfEmployment(const common::EmployeeRecord& employee, int taxYear) {
  const std::optional<long> start = dos::DayNumber(employee.startDate);
  const std::optional<long> yearStart = dos::DayNumber("01/07/" + YearText(taxYear - 1));
  if (!start || !yearStart) dos::Raise(13);
  // A termination date that cannot be read counts as none.
  const std::optional<long> end = IsNoDate(employee.terminationDate) ? std::nullopt
                                                                      : dos::DayNumber(employee.terminationDate);
  const bool endsAfterStart = end && *end > *start;
  if (*start >= *yearStart) {
    if (endsAfterStart) return {employee.startDate, employee.terminationDate};
    if (!end) return {employee.startDate, "30/06/" + YearText(taxYear)};
    return {};
  }
  if (endsAfterStart) return {"01/07/" + YearText(taxYear - 1), employee.terminationDate};
  return {};
}

DeductionPayee ChooseDeductionPayee(const common::EmployeeRecord& employee, const common::TotalsRecord& ytd,
                                    std::int32_t deductionsTotal) {
  const bool unionDues = ytd.unionDues > Currency();
  const bool super = ytd.employeeSuper > Currency();
  if (unionDues && super) return {"Various", CertificateDollars(deductionsTotal)};
  if (unionDues) return {common::TrimBlanks(employee.unionName), common::FormatNumber(ytd.unionDues, "######")};
  if (super) return {common::TrimBlanks(employee.superFund), common::FormatNumber(ytd.employeeSuper, "######")};
  return {};
}

TaxInWords TaxWords(Currency tax) {
  const std::string rounded = common::RoundToCents(common::NumberText(tax));
  if (common::NumberValue(rounded) >= 1000000.0) return {};
  const std::size_t point = rounded.find('.');
  const std::string whole = rounded.substr(0, point);
  std::string cents = point == std::string::npos ? "00" : rounded.substr(point + 1);
  if (cents.size() == 1) cents += "0";
  // The k-th digit from the right; one the amount does not have (or its sign) counts as 0.
  auto digit = [&whole](std::size_t k) {
    if (k > whole.size()) return 0;
    const auto c = static_cast<unsigned char>(whole[whole.size() - k]);
    return std::isdigit(c) ? c - '0' : 0;
  };
  const int thousands = digit(5) * 10 + digit(4);
  TaxInWords w;
  w.thousands = NumberWords(10, digit(6)) + NumberWords(thousands / 10, thousands % 10);
  w.hundreds = NumberWords(0, digit(3));
  w.tens = NumberWords(0, digit(2));
  w.units = NumberWords(0, digit(1));
  w.cents = cents;
  return w;
}

std::string GroupTaxNumberText(std::string_view groupTaxNumber) {
  std::string digits;
  for (char c : groupTaxNumber)
    if (c != ' ') digits += c;
  const std::string last2 = digits.size() >= 2 ? digits.substr(digits.size() - 2) : digits;
  const std::string middle = digits.size() > 3 ? digits.substr(3, 3) : std::string();
  return digits.substr(0, 3) + " " + middle + " " + last2;
}

}  // namespace reports
