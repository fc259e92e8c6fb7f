#include "reports/group_certificates.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>

#include "common/text.h"
#include "platform/dos/dos.h"
#include "platform/printer/printer.h"
#include "reports/pay_slips.h"
#include "screens/printer_retry.h"

namespace reports {

using common::Currency;

namespace {

// A printed line: each value from its column; a value whose column an earlier text has passed
// follows that text after one blank.
class CertificateLine {
 public:
  CertificateLine& At(int column, std::string_view text) {
    if (text.empty()) return *this;
    const auto start = static_cast<std::size_t>(column - 1);
    if (text_.size() <= start) {
      text_.resize(start, ' ');
    } else {
      text_ += ' ';
    }
    text_ += text;
    return *this;
  }
  // An amount whose digits end in column 24.
  CertificateLine& EndingAt24(std::int32_t amount) {
    return At(26 - static_cast<int>(common::NumberText(amount).size()), CertificateDollars(amount));
  }
  std::string Text() const { return common::TrimTrailingBlanks(text_); }

 private:
  std::string text_;
};

}  // namespace

// ---- the layout ----

std::vector<std::string> CertificateLines(const CertificateData& d) {
  const CertificateAmounts a = WorkOutCertificateAmounts(d.ytd, d.term);
  const EmploymentPeriod period = PeriodOfEmployment(d.employee, d.taxYear);
  const DeductionPayee payee = ChooseDeductionPayee(d.employee, d.ytd, a.deductionsTotal);
  const TaxInWords words = TaxWords(a.tax);
  using common::TrimBlanks;

  std::vector<CertificateLine> lines(kCertificateLines + 1);  // lines[1] to lines[37]
  lines[6].At(8, TrimBlanks(d.employee.taxFileNumber));
  lines[8].At(5, TrimBlanks(d.employee.surname));
  lines[10].At(5, TrimBlanks(d.employee.firstName) + "  " + TrimBlanks(d.employee.middleName));
  lines[12].At(5, TrimBlanks(d.employee.street) + " " + TrimBlanks(d.employee.suburb) + " " +
                      TrimBlanks(d.employee.state) + " " + TrimBlanks(d.employee.postcode));
  lines[16].At(5, period.from).At(25, period.to);
  lines[17].At(54, payee.payee);
  // Allowance k on line 18 + k.
  for (int k = 1; k <= 5; ++k) {
    const std::int32_t amount = a.allowance[static_cast<std::size_t>(k - 1)];
    if (amount <= 0) continue;
    const std::string& name = d.allowances.entries[static_cast<std::size_t>(k - 1)].name;
    lines[static_cast<std::size_t>(18 + k)].At(5, name.substr(0, 15)).EndingAt24(amount);
  }
  lines[19].At(34, CertificateDollars(a.lumpSumA)).At(54, payee.amount);
  lines[21].At(34, CertificateDollars(a.lumpSumB));
  lines[23].At(34, CertificateDollars(a.lumpSumC)).At(54, CertificateDollars(a.gross));
  lines[25].At(34, CertificateDollars(a.lumpSumD));
  lines[26].At(54, common::FormatNumber(a.tax, "#####0.00"));
  if (a.allowanceTotal > 0) lines[27].EndingAt24(a.allowanceTotal);
  lines[29]
      .At(5, GroupTaxNumberText(d.employer.groupTaxNumber))
      .At(32, words.thousands)
      .At(45, words.hundreds)
      .At(56, words.tens)
      .At(64, words.units)
      .At(71, words.cents);
  lines[31].At(5, TrimBlanks(d.employer.companyName));
  lines[33].At(5, TrimBlanks(d.employer.taxFileNumber));
  lines[35].At(5, "ID - " + TrimBlanks(d.employee.key));

  std::vector<std::string> out;
  out.reserve(kCertificateLines);
  for (int i = 1; i <= kCertificateLines; ++i) out.push_back(lines[static_cast<std::size_t>(i)].Text());
  return out;
}

const std::array<ScreenLine, 18> kCertificateScreenLines{{{4, 6},
                                                          {5, 8},
                                                          {6, 10},
                                                          {7, 12},
                                                          {9, 16},
                                                          {10, 17},
                                                          {11, 19},
                                                          {12, 20},
                                                          {13, 21},
                                                          {14, 22},
                                                          {15, 23},
                                                          {17, 25},
                                                          {18, 26},
                                                          {19, 27},
                                                          {20, 29},
                                                          {21, 31},
                                                          {22, 33},
                                                          {23, 35}}};

std::string CertificateHeading(int employeeNumber, std::string_view payrollDate) {
  return "Employee " + common::TrimBlanks(common::NumberText(static_cast<std::int16_t>(employeeNumber))) +
         " Group Certificate as at  " + std::string(payrollDate);
}

// ---- the run ----

namespace {

constexpr int kScreenFore = 7;
constexpr int kScreenBack = 1;
constexpr int kEscape = 27;
constexpr int kScreenWidth = 80;

// The files of a run, opened at its start and closed at its end.
struct CertificateFiles {
  int employer = 0, employee = 0, ytd = 0, allowances = 0, termPay = 0;
};

// One employee's certificate, or nothing when he is not taken (or his records could not be
// read or worked out: he is passed over rather than printed from anything else).
std::optional<std::vector<std::string>> EmployeeCertificate(dos::Dos& dos, const CertificateFiles& files,
                                                            const common::EmployerRecord& employer,
                                                            const screens::PaySelection& selection, int taxYear,
                                                            int n) {
  try {
    const auto employee = common::EmployeeRecord::Decode(dos.Get(files.employee, n));
    const auto allowances = common::AllowanceRecord::Decode(dos.Get(files.allowances, n));
    const auto ytd = common::TotalsRecord::Decode(dos.Get(files.ytd, n));
    const auto term = common::TermPayRecord::Decode(dos.Get(files.termPay, n));
    if (!common::NameInUse(employee.firstName)) return std::nullopt;
    if (employee.startDate == common::NoDateText) return std::nullopt;
    if (ytd.grossPay <= Currency()) return std::nullopt;
    if (selection.groupCode != screens::kGroupStartFrom && !selection.TakesFrequency(employee.payFrequency))
      return std::nullopt;
    return CertificateLines({employee, allowances, ytd, term, employer, taxYear});
  } catch (const dos::DosError& error) {
    if (screens::IsPrinterError(error.Number())) throw;
    return std::nullopt;
  }
}

void ShowOnScreen(forms::TextScreen& text, int n, std::string_view payrollDate, const std::vector<std::string>& lines) {
  text.Locate(2, 20);
  text.Write(CertificateHeading(n, payrollDate));
  for (const ScreenLine& s : kCertificateScreenLines) {
    const std::string& line = lines[static_cast<std::size_t>(s.line - 1)];
    if (line.empty()) continue;
    text.Locate(s.row, 1);
    text.Write(line.substr(0, kScreenWidth));  // never past the row: the screen must not scroll
  }
  text.Locate(25, 2);
  text.Write(kCertificateKeyPrompt);
}

}  // namespace

// The certificate carries the employer's fields whatever the employer details choice.
void PrintGroupCertificates(ReportsRun& run, const GroupCertOptions& options, const std::string& printTo,
                            [[maybe_unused]] const std::string& employerDetails) {
  platform::System& sys = run.sys;
  dos::Dos& dos = sys.dos;
  forms::TextScreen& text = sys.forms.text;
  screens::PaySelection& selection = run.selection;
  const bool toScreen = printTo == "S";

  if (selection.groupCode == screens::kGroupStartFrom)
    selection.firstEmployee = AskStartEmployeeNumber(sys, selection.lastEmployee);
  if (toScreen) {
    text.Color(kScreenFore, kScreenBack);
    text.Cls();
  }
  sys.forms.screen.MousePointer = forms::kHourglass;
  CertificateFiles files;
  common::EmployerRecord employer;
  try {
    auto open = [&](const common::DataFile& f) { return dos.Open(run.dataPath + std::string(f.name), f.recordLength); };
    files.employer = open(common::kEmployerFile);
    files.employee = open(common::kEmployeeFile);
    files.ytd = open(common::kEmployeeYtdFile);
    files.allowances = open(common::kAllowanceFile);
    files.termPay = open(common::kTermPayFile);
    employer = common::EmployerRecord::Decode(dos.Get(files.employer, 1));
  } catch (const dos::DosError& error) {
    // A file that will not open leaves its employees' records unread: they are passed over.
    if (screens::IsPrinterError(error.Number())) throw;
  }

  const int first = std::max<int>(selection.firstEmployee, 1);
  const int last = std::min<int>(selection.lastEmployee, common::LastEmployeeNumber);
  printer::Printers& printers = sys.printer;
  // Retry of a printer error prints every certificate of the run again, from the notice on.
  const bool finished = screens::PrinterErrorRetry(sys, kGroupCertErrorTitle, [&] {
    if (!toScreen) {
      text.Color(kScreenFore, kScreenBack);
      text.Locate(11, 21);
      text.Write(std::string(39, ' '));
      text.Locate(12, 21);
      text.Write(kPrintingNotice);
      text.Locate(13, 21);
      text.Write(std::string(39, ' '));
    }
    for (int n = first; n <= last; ++n) {
      const auto lines = EmployeeCertificate(dos, files, employer, selection, options.taxYear, n);
      if (!lines) continue;
      if (toScreen) {
        ShowOnScreen(text, n, run.payrollDate, *lines);
        if (text.ReadKey().ascii == kEscape) break;
        text.Cls();
      } else {
        printers.SetPort(options.printerPort);
        for (const std::string& line : *lines) printers.PrintLine(line);
      }
      if (first == last) sys.forms.screen.MousePointer = forms::kArrow;
    }
    if (!toScreen) printers.EndDoc();
  });
  if (!finished) {
    dos.CloseAll();
    sys.forms.screen.MousePointer = forms::kArrow;
    return;
  }
  if (toScreen) sys.forms.ShowAllForms();
  for (int f : {files.employer, files.employee, files.ytd, files.allowances, files.termPay})
    if (f != 0) dos.Close(f);
}

// ---- the options form ----

PrnGrpCertsOptions::PrnGrpCertsOptions(ReportsRun& run) : Form(run.sys.forms, "PrnGrpCertsOptions"), run_(run) {
  Caption = "Print Group Certificate Options";
  Move(14, 3, 54, 16);
  BorderStyle = forms::kBorderSizable;
  BackColor = 7;
  ForeColor = 0;

  txtYearEnding.Move(31, 3, 7, 1);
  txtYearEnding.TabIndex = 0;
  fraERdetails.Move(2, 1, 26, 5);
  fraERdetails.Caption = "Print Employer Details";
  fraERdetails.TabIndex = 10;
  struct OptionDesign {
    forms::ControlArray<forms::OptionButton>& array;
    int index, left, top, width, tabIndex;
    const char* caption;
    bool value;
  };
  const OptionDesign designs[] = {
      {optPrintCOdetails, 0, 1, 1, 9, 1, "Yes", true},      {optPrintCOdetails, 1, 12, 1, 8, 2, "No", false},
      {optPrinterPort, 0, 3, 1, 10, 3, "LPT 1", true},      {optPrinterPort, 1, 3, 3, 10, 4, "LPT 2", false},
      {optPrinterPort, 2, 3, 5, 10, 5, "LPT 3", false},     {optPrinterORScreen, 0, 2, 0, 12, 6, "Printer", true},
      {optPrinterORScreen, 1, 2, 2, 11, 7, "Screen", false},
  };
  fraPrinterPort.Move(2, 6, 26, 8);
  fraPrinterPort.Caption = "Printer Port";
  fraPrinterPort.TabIndex = 9;
  frmPrinterORScreen.Move(31, 6, 19, 5);
  frmPrinterORScreen.Caption = "Print To";
  frmPrinterORScreen.TabIndex = 12;
  for (const OptionDesign& o : designs) {
    forms::OptionButton& b = o.array.Add(o.index);
    b.Move(o.left, o.top, o.width, 1);
    b.Caption = o.caption;
    b.TabIndex = o.tabIndex;
    if (o.value) b.Value = true;
  }
  cmdExit.Move(31, 12, 19, 2);
  cmdExit.Caption = "&OK";
  cmdExit.TabIndex = 8;
  lblYearEnding.Move(31, 1, 17, 1);
  lblYearEnding.Caption = "Tax Year Ending";
  lblYearEnding.TabIndex = 11;

  onLoad = [this] { Form_Load(); };
  optPrintCOdetails.onGotFocus = [this](int i) { optPrintCOdetails_GotFocus(i); };
  optPrinterORScreen.onGotFocus = [this](int i) { optPrinterORScreen_GotFocus(i); };
  optPrinterPort.onGotFocus = [this](int i) { optPrinterPort_GotFocus(i); };
  txtYearEnding.onGotFocus = [this] { txtYearEnding_GotFocus(); };
  cmdExit.onClick = [this] { cmdExit_Click(); };
}

void PrnGrpCertsOptions::Form_Load() {
  forms::CentreForm(*this);
  SetCertOptionDefaults();
}

void PrnGrpCertsOptions::SetCertOptionDefaults() {
  options.employerDetails = "Y";
  options.printTo = "P";
  CertOptionsRefresh();
}

namespace {

// A typed tax year: 4 characters after trimming, a value above 0 (its whole part is the year).
std::optional<std::int16_t> TypedTaxYear(std::string_view typed) {
  const std::string t = common::TrimBlanks(typed);
  if (t.size() != 4) return std::nullopt;
  const double value = common::NumberValue(t);
  if (!(value > 0) || value >= 32768) return std::nullopt;
  return static_cast<std::int16_t>(value);
}

std::string PayrollYear(std::string_view payrollDate) {
  return std::string(payrollDate.size() >= 4 ? payrollDate.substr(payrollDate.size() - 4) : payrollDate);
}

}  // namespace

void PrnGrpCertsOptions::CertOptionsRefresh() {
  const std::optional<std::int16_t> typed = TypedTaxYear(txtYearEnding.Text());
  options.taxYear = typed ? *typed : common::ToWhole16(common::NumberValue(PayrollYear(run_.payrollDate)));

  const bool details = options.employerDetails == "Y";
  if (!details) options.employerDetails = "N";
  optPrintCOdetails[0].Value = details;
  optPrintCOdetails[1].Value = !details;

  const bool screen = options.printTo == "S";
  if (!screen) options.printTo = "P";
  optPrinterORScreen[0].Value = !screen;
  optPrinterORScreen[1].Value = screen;

  int port = 0;
  if (options.printerPort == "LPT2") port = 1;
  else if (options.printerPort == "LPT3") port = 2;
  else options.printerPort = "LPT1";
  for (int i = 0; i <= 2; ++i) optPrinterPort[i].Value = i == port;

  ShowTaxYearEnding();
}

void PrnGrpCertsOptions::ShowTaxYearEnding() {
  if (!TypedTaxYear(txtYearEnding.Text())) txtYearEnding.Text = PayrollYear(run_.payrollDate);
}

void PrnGrpCertsOptions::optPrintCOdetails_GotFocus(int index) {
  options.employerDetails = index == 0 ? "Y" : "N";
  CertOptionsRefresh();
}

void PrnGrpCertsOptions::optPrinterORScreen_GotFocus(int index) {
  if (index == 0) {
    options.printTo = "P";
  } else {
    optPrintCOdetails[0].Value = true;
    optPrintCOdetails[1].Value = false;
    options.employerDetails = "Y";
    options.printTo = "S";
  }
  CertOptionsRefresh();
}

void PrnGrpCertsOptions::optPrinterPort_GotFocus(int index) {
  static const char* const ports[] = {"LPT1", "LPT2", "LPT3"};
  if (index >= 0 && index <= 2) options.printerPort = ports[index];
  CertOptionsRefresh();
}

void PrnGrpCertsOptions::txtYearEnding_GotFocus() {
  txtYearEnding.SelLength = static_cast<int>(txtYearEnding.Text().size());
}

void PrnGrpCertsOptions::cmdExit_Click() {
  // A year typed and followed at once by OK counts, as the box shows it.
  CertOptionsRefresh();
  const GroupCertOptions chosen = options;
  ReportsRun& run = run_;
  engine().HideAllForms();
  Unload();
  PrintGroupCertificates(run, chosen, chosen.printTo, chosen.employerDetails);
}

void ShowPrnGrpCertsOptions(ReportsRun& run) {
  forms::FormHandle<PrnGrpCertsOptions> form(run.sys.forms, [&run] { return std::make_unique<PrnGrpCertsOptions>(run); });
  form->Show(forms::kModal);
}

}  // namespace reports
