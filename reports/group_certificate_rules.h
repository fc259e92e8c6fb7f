#pragma once
// The rules of a group certificate: its whole-dollar amounts, the period of employment within
// the tax year, the deduction payee, the tax in words and the group tax number as printed.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/currency.h"
#include "common/records.h"

namespace reports {

// words(t, u): the English word of 10t + u for t, u = 0..9; words(10, h) the hundreds mark
// "h00 + " (empty for h = 0). Any other pair gives an empty text.
const std::string& NumberWords(int t, int u);

// Whole dollars of one certificate. A value that does not fit 32 bits raises error 6.
struct CertificateAmounts {
  std::int32_t lumpTotal = 0;
  std::array<std::int32_t, 5> allowance{};  // floor of each year-to-date allowance
  std::int32_t allowanceTotal = 0;
  std::int32_t gross = 0;
  std::int32_t lumpSumA = 0;
  std::int32_t lumpSumB = 0;
  std::int32_t lumpSumC = 0;
  std::int32_t lumpSumD = 0;
  std::int32_t deductionsTotal = 0;
  common::Currency tax;
};
CertificateAmounts WorkOutCertificateAmounts(const common::TotalsRecord& ytd, const common::TermPayRecord& term);

// The period of employment within the tax year: both dates, or both empty (the whole year
// worked, or a termination date not after the start). A start date that is no date raises
// error 13.
struct EmploymentPeriod {
  std::string from;
  std::string to;
};
EmploymentPeriod PeriodOfEmployment(const common::EmployeeRecord& employee, int taxYear);

// The deduction payee of line 17 and the amount of line 19 (both empty when there is none).
struct DeductionPayee {
  std::string payee;
  std::string amount;
};
DeductionPayee ChooseDeductionPayee(const common::EmployeeRecord& employee, const common::TotalsRecord& ytd,
                                    std::int32_t deductionsTotal);

// The tax in words of line 29, its five columns: four word texts and the two cent digits. A
// tax of 1,000,000 or more leaves all five empty (the boxes have no room for its digits).
struct TaxInWords {
  std::string thousands;  // the hundred-thousands mark followed by the thousands word
  std::string hundreds;
  std::string tens;
  std::string units;
  std::string cents;
};
TaxInWords TaxWords(common::Currency tax);

// The group tax number as printed: every blank removed, then "nnn nnn nn".
std::string GroupTaxNumberText(std::string_view groupTaxNumber);

// A whole-dollar amount as the certificate prints it ("######").
std::string CertificateDollars(std::int32_t value);

}  // namespace reports
