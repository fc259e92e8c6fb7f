#include "reports/rpt_form.h"

#include <functional>
#include <string>

#include "common/text.h"
#include "platform/dos/dos.h"
#include "platform/dos/dos_error.h"
#include "platform/printer/printer.h"
#include "reports/list_reports.h"
#include "reports/pay_group_reports.h"
#include "reports/printed_headings.h"
#include "screens/printer_retry.h"

namespace reports {

namespace {

std::string ErrorNumberText(int number) { return common::TrimBlanks(common::NumberText(static_cast<std::int16_t>(number))); }

// The printing's Retry and Cancel leave the print loop through these.
struct RestartPrinting {};
struct CancelPrinting {};

}  // namespace

RptForm::RptForm(ReportsRun& run) : Form(run.sys.forms, "RptForm"), run_(run) {
  Caption = "Report Form";
  Move(1, 2, 78, 25);
  BorderStyle = forms::kBorderSizable;
  ControlBox = true;
  MinButton = true;
  MaxButton = true;
  BackColor = 7;
  ForeColor = 0;
  cmdExit.Move(59, 1, 16, 2);
  cmdExit.Caption = "&Exit";
  cmdExit.TabIndex = 0;
  cmdPrint.Move(1, 1, 18, 2);
  cmdPrint.Caption = "&Print Report";
  cmdPrint.TabIndex = 1;
  lstRpt.Move(0, 4, 76, 19);
  lstRpt.Sorted = false;
  lstRpt.TabIndex = 2;
  LAB_title1.Move(1, 0, 33, 1);
  LAB_title1.Alignment = forms::kLeftJustify;
  LAB_title1.TabIndex = 3;
  LAB_footnote1.Move(48, 0, 27, 1);
  LAB_footnote1.Alignment = forms::kRightJustify;
  LAB_footnote1.TabIndex = 4;
  txtStatus.Move(27, 1, 26, 1);
  txtStatus.Visible = false;
  txtStatus.BackColor = 15;
  txtStatus.TabIndex = 5;
  lblFootNote.Move(1, 23, 65, 1);
  lblFootNote.TabIndex = 6;
  lblHeading.Move(2, 3, 74, 1);
  lblHeading.Caption = "LblHeading";
  lblHeading.TabIndex = 7;

  onLoad = [this] { Form_Load(); };
  cmdPrint.onClick = [this] { cmdPrint_Click(); };
  cmdExit.onClick = [this] { cmdExit_Click(); };
}

void RptForm::Form_Load() {
  forms::CentreForm(*this);
  OpenReportFiles();
}

void RptForm::OpenReportFiles() {
  dos::Dos& dos = run_.sys.dos;
  // ReportLoadError: Retry runs the failed step again; Cancel closes all files and ends the
  // loading, and the form opens with what was set so far.
  auto step = [&](const std::function<void()>& body) {
    for (;;) {
      try {
        body();
        return true;
      } catch (const dos::DosError& error) {
        if (ReportLoadError(error.Number()) == OnError::kRetry) continue;
        return false;
      }
    }
  };
  auto open = [&](int& number, const common::DataFile& file) {
    return step([&] { number = dos.Open(run_.dataPath + std::string(file.name), file.recordLength); });
  };

  if (!step([&] { LAB_title1.Caption = "Data = " + run_.dataDrive + run_.displayDirectory; })) return;
  if (!step([&] { LAB_footnote1.Caption = "Date = " + run_.payrollDate; })) return;
  if (!open(files.employees, common::kEmployeeFile)) return;
  if (!open(files.employer, common::kEmployerFile)) return;
  if (!step([&] { employer = common::EmployerRecord::Decode(dos.Get(files.employer, 1)); })) return;

  bool opened = true;
  switch (run_.reportCode) {
    case kCoinageList:
    case kPayPeriodTotals:
      opened = open(files.pay, common::kPayFile) && open(files.termPay, common::kTermPayFile);
      break;
    case kBankPaymentList:
    case kPayAnalysis:
      opened = open(files.pay, common::kPayFile);
      break;
    case kEmployeeSuper:
    case kUnionDues:
      opened = open(files.employeeMtd, common::kEmployeeMtdFile);
      break;
    case kLeaveLiability:
      opened = step([&] { Caption = "Leave Liability List"; }) && open(files.accum, common::kAccumFile) &&
               open(files.awards, common::kAwardFile);
      break;
    case kEmployerSuper:
      opened = open(files.employeeMtd, common::kEmployeeMtdFile) && open(files.awards, common::kAwardFile);
      break;
    case kAwardIdNames:
      opened = open(files.awards, common::kAwardFile);
      break;
    case kReconciliation:
      opened = step([&] { Caption = "Reconciliation Report"; }) &&
               open(files.employeeMtd, common::kEmployeeMtdFile) &&
               open(files.employeeYtd, common::kEmployeeYtdFile) &&
               open(files.employerMtd, common::kEmployerMtdFile) && open(files.employerYtd, common::kEmployerYtdFile);
      break;
    default:
      break;
  }
  if (!opened) return;
  BuildReport();
}

void RptForm::BuildReport() {
  for (;;) {
    // A retry builds from the top of an empty list, so no line of the failed attempt stays.
    lstRpt.Clear();
    ReportBuild build(run_, *this);
    try {
      if (IsPayGroupReportCode(run_.reportCode)) {
        BuildPayGroupReport(build);
      } else if (IsListReportCode(run_.reportCode)) {
        BuildListReport(build);
      }
      return;
    } catch (const dos::DosError& error) {
      if (BuildReportError(error.Number()) == OnError::kRetry) continue;
      return;
    }
  }
}

void RptForm::cmdPrint_Click() { PrintReportList(); }

void RptForm::PrintReportList() {
  forms::Engine& engine = run_.sys.forms;
  printer::Printers& lpt = run_.sys.printer;
  // ReportPrintError: a printer error asks; Retry prints again from page 1, Cancel ends the
  // printing; any other error skips the failed step.
  auto step = [&](const std::function<void()>& body) {
    try {
      body();
    } catch (const dos::DosError& error) {
      switch (ReportPrintError(error.Number())) {
        case OnError::kSkip:
          return;
        case OnError::kRetry:
          throw RestartPrinting{};
        case OnError::kCancel:
          throw CancelPrinting{};
      }
    }
  };
  const std::string tradingName = common::TrimBlanks(employer.tradingName);
  const std::string heading = PrintedHeading(run_.reportCode);
  auto header = [&] {
    step([&] {
      lpt.PrintLine(" " + tradingName + " : " + Caption() + " @ " + run_.payrollDate + "  (Page" +
                    common::NumberText(page) + ")");
    });
    step([&] { lpt.PrintLine(); });
    step([&] { lpt.PrintLine(); });
    step([&] { lpt.PrintLine(heading); });
    step([&] { lpt.PrintLine(); });
  };

  for (;;) {
    try {
      step([&] { lpt.SetPort(1); });
      engine.screen.MousePointer = forms::kHourglass;
      page = 1;
      header();
      const std::vector<std::string> lines = lstRpt.Items();
      for (std::size_t i = 0; i < lines.size(); ++i) {
        step([&] { lpt.PrintLine(" " + lines[i]); });
        if (i > 0 && i % 50 == 0) {
          step([&] { lpt.NewPage(); });
          ++page;
          header();
        }
      }
      // The job ends here without an eject: the port receives every line at once.
      step([&] { lpt.Flush(); });
      engine.screen.MousePointer = forms::kArrow;
      return;
    } catch (const RestartPrinting&) {
      continue;
    } catch (const CancelPrinting&) {
      return;
    }
  }
}

void RptForm::cmdExit_Click() {
  run_.sys.dos.CloseAll();
  Unload();
}

RptForm::OnError RptForm::AskRetryOrCancel(const std::string& text, const char* title) {
  if (screens::AskRetry(run_.sys, text, title)) return OnError::kRetry;
  run_.sys.dos.CloseAll();
  return OnError::kCancel;
}

RptForm::OnError RptForm::ReportLoadError(int errorNumber) {
  return AskRetryOrCancel("There has been a DOS error number " + ErrorNumberText(errorNumber) + ".", "Error Report");
}

RptForm::OnError RptForm::BuildReportError(int errorNumber) {
  return AskRetryOrCancel(screens::IsPrinterError(errorNumber)
                              ? std::string(screens::kPrinterProblemText)
                              : "There has been a DOS " + ErrorNumberText(errorNumber) + " error.",
                          "Create Report");
}

RptForm::OnError RptForm::ReportPrintError(int errorNumber) {
  if (!screens::IsPrinterError(errorNumber)) return OnError::kSkip;
  return AskRetryOrCancel(screens::kPrinterProblemText, "Print Report");
}

}  // namespace reports
