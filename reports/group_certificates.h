#pragma once
// Group certificates: each employee's statement of pay and tax for the tax year that ends on
// 30 June of the chosen year, printed as values only onto the pre-printed forms (37 lines a
// certificate, no page break between them) or shown on the plain text screen one at a time;
// and the options form PrnGrpCertsOptions that starts them.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/currency.h"
#include "common/records.h"
#include "platform/forms/forms.h"
#include "reports/reports_run.h"

namespace reports {

// The choices of the options form; they keep their values for the rest of the program's run.
struct GroupCertOptions {
  std::string printTo;          // "P" printer, "S" text screen
  std::string employerDetails;  // "Y" or "N": "Print Employer Details" (handed on, see below)
  std::string printerPort;      // "LPT1", "LPT2" or "LPT3"
  std::int16_t taxYear = 0;     // the year whose 30 June ends the tax year
};

// ---- the amounts of one certificate ----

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

// Everything one certificate is made of.
struct CertificateData {
  const common::EmployeeRecord& employee;
  const common::AllowanceRecord& allowances;
  const common::TotalsRecord& ytd;
  const common::TermPayRecord& term;
  const common::EmployerRecord& employer;
  int taxYear = 0;
};
inline constexpr int kCertificateLines = 37;
// The 37 printed lines (without line ends or trailing blanks).
std::vector<std::string> CertificateLines(const CertificateData& data);

// The rows of the text screen (from 1) that show printed lines, with the line each shows.
struct ScreenLine {
  int row;
  int line;
};
extern const std::array<ScreenLine, 18> kCertificateScreenLines;

// The heading of a certificate on the text screen (row 2, column 20).
std::string CertificateHeading(int employeeNumber, std::string_view payrollDate);

inline constexpr const char* kPrintingNotice = " Dorvi is printing Group Certificates. ";
inline constexpr const char* kCertificateKeyPrompt = "Press ESC to exit... OR ...any other key to continue...";
inline constexpr const char* kGroupCertErrorTitle = "Print Group Certificates";

// ---- the run ----

// Run by the pick on SelEEprn once the list is unloaded: shows PrnGrpCertsOptions modal; its
// OK prints the certificates of run.selection. Returns when the run has ended (or the form was
// closed by its control box); the start-up then hands back.
void ShowPrnGrpCertsOptions(ReportsRun& run);

// Prints (print to "P") or shows ("S") the certificates of the selection with the options'
// port and tax year. Employer details are handed on as chosen; the certificate carries the
// employer's fields whatever the choice.
void PrintGroupCertificates(ReportsRun& run, const GroupCertOptions& options, const std::string& printTo,
                            const std::string& employerDetails);

// ---- the options form (module PRNGCOPT) ----

class PrnGrpCertsOptions : public forms::Form {
 public:
  explicit PrnGrpCertsOptions(ReportsRun& run);
  GroupCertOptions options;  // GroupCertOptions

  forms::TextBox txtYearEnding{*this, "txtYearEnding"};
  forms::Frame fraERdetails{*this, "fraERdetails"};
  forms::ControlArray<forms::OptionButton> optPrintCOdetails{fraERdetails, "optPrintCOdetails"};
  forms::Frame fraPrinterPort{*this, "fraPrinterPort"};
  forms::ControlArray<forms::OptionButton> optPrinterPort{fraPrinterPort, "optPrinterPort"};
  forms::Frame frmPrinterORScreen{*this, "frmPrinterORScreen"};
  forms::ControlArray<forms::OptionButton> optPrinterORScreen{frmPrinterORScreen, "optPrinterORScreen"};
  forms::CommandButton cmdExit{*this, "cmdExit"};
  forms::Label lblYearEnding{*this, "lblYearEnding"};

  void Form_Load();
  void SetCertOptionDefaults();
  void CertOptionsRefresh();
  void ShowTaxYearEnding();
  void optPrintCOdetails_GotFocus(int index);
  void optPrinterORScreen_GotFocus(int index);
  void optPrinterPort_GotFocus(int index);
  void txtYearEnding_GotFocus();
  void cmdExit_Click();

 private:
  ReportsRun& run_;
};

}  // namespace reports
