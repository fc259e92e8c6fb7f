#pragma once
// The frame every list report is built in: the report screen's open files and employer
// record, the title, the column heading, the count and the lines. A report routine reads its
// records through the frame and adds each admitted record's line at index count - 1, then
// its totals lines at the indexes that follow.

#include <cstdint>
#include <string>
#include <string_view>

#include "common/records.h"
#include "reports/reports_run.h"

namespace dos { class Dos; }

namespace reports {

class RptForm;

// The file numbers of the report screen's data files; 0 for a file the code does not open.
struct ReportFiles {
  int employees = 0;    // eefile
  int employer = 0;     // codata32
  int pay = 0;          // paypdata
  int termPay = 0;      // termpay
  int accum = 0;        // eecumdat
  int awards = 0;       // awards
  int employeeMtd = 0;  // eemtddat
  int employeeYtd = 0;  // eeytddat
  int employerMtd = 0;  // comtddat
  int employerYtd = 0;  // coytddat
};

class ReportBuild {
 public:
  // Over the report screen: its caption, lblHeading and lstRpt take what the build sets.
  ReportBuild(ReportsRun& run, RptForm& form);

  ReportsRun& run;
  dos::Dos& dos;
  const ReportFiles& files;
  const common::EmployerRecord& employer;

  // The report's count: the records listed (the employees counted, for the reconciliation;
  // a report that lists no line per record adds to it itself).
  std::int16_t count = 0;

  // The report's title (the form's caption) and column heading (lblHeading).
  void SetTitle(std::string_view title);
  void SetHeading(std::string_view heading);
  // An admitted record: adds 1 to the count and its line at index count - 1.
  void AddListed(std::string_view line);
  // A line after the listed ones (the totals), at the next index.
  void AddLine(std::string_view line);

  // Record n of the open data files.
  common::EmployeeRecord Employee(int n);
  common::PayRecord Pay(int n);
  common::TermPayRecord TermPay(int n);
  common::AccumRecord Accum(int n);
  common::AwardRecord Award(int n);
  common::TotalsRecord Totals(int fileNumber, int n);

 private:
  RptForm& form_;
  int nextIndex_ = 0;
};

}  // namespace reports
