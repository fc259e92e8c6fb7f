#pragma once
// Form RptForm: the report screen of every list report. Loading it opens the report's data
// files and builds the report (title, column heading, lines); "&Print Report" prints the list
// to LPT1 with a header on every page, as often as wanted; "&Exit" closes the files and
// returns to the start-up.

#include <cstdint>
#include <string>

#include "common/records.h"
#include "platform/forms/forms.h"
#include "reports/report_frame.h"
#include "reports/reports_run.h"

namespace reports {

class RptForm : public forms::Form {
 public:
  explicit RptForm(ReportsRun& run);

  forms::CommandButton cmdExit{*this, "cmdExit"};
  forms::CommandButton cmdPrint{*this, "cmdPrint"};
  forms::ListBox lstRpt{*this, "lstRpt"};
  forms::Label LAB_title1{*this, "LAB_title1"};
  forms::Label LAB_footnote1{*this, "LAB_footnote1"};
  forms::TextBox txtStatus{*this, "txtStatus"};
  forms::Label lblFootNote{*this, "lblFootNote"};
  forms::Label lblHeading{*this, "lblHeading"};

  // The working state of the screen.
  ReportFiles files;
  common::EmployerRecord employer;  // record 1 of codata32
  std::int16_t page = 1;            // the page of the printing in hand

  void Form_Load();
  void OpenReportFiles();
  void BuildReport();
  void cmdPrint_Click();
  void PrintReportList();
  void cmdExit_Click();

  // The answers of the error handlers to error n: Retry or Cancel from their message box
  // (Cancel has closed all files), or Skip, without a message, for an error of a print step
  // that is not a printer error.
  enum class OnError { kRetry, kCancel, kSkip };
  OnError ReportLoadError(int errorNumber);
  OnError BuildReportError(int errorNumber);
  OnError ReportPrintError(int errorNumber);

 private:
  OnError AskRetryOrCancel(const std::string& text, const char* title);
  ReportsRun& run_;
};

}  // namespace reports
