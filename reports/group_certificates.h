#pragma once
// Group certificates: each employee's statement of pay and tax for the tax year that ends on
// 30 June of the chosen year, printed as values only onto the pre-printed forms (37 lines a
// certificate, no page break between them) or shown on the plain text screen one at a time;
// and the options form PrnGrpCertsOptions that starts them. The figures of a certificate are
// worked out in group_certificate_rules.h.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/currency.h"
#include "common/records.h"
#include "platform/forms/forms.h"
#include "reports/group_certificate_rules.h"
#include "reports/reports_run.h"

namespace reports {

// The choices of the options form; they keep their values for the rest of the program's run.
struct GroupCertOptions {
  std::string printTo;          // "P" printer, "S" text screen
  std::string employerDetails;  // "Y" or "N": "Print Employer Details" (handed on, see below)
  std::string printerPort;      // "LPT1", "LPT2" or "LPT3"
  std::int16_t taxYear = 0;     // the year whose 30 June ends the tax year
};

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
