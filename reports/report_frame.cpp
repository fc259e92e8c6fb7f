/*
 * Links a report routine to the report screen: records are read from the form's open files and
 * decoded, and finished lines go into its list box. The form must outlive the build, which holds
 * references to it.
 */
#include "reports/report_frame.h"

#include "platform/dos/dos.h"
#include "reports/rpt_form.h"

namespace reports {

ReportBuild::ReportBuild(ReportsRun& reportsRun, RptForm& form)
    : run(reportsRun), dos(reportsRun.sys.dos), files(form.files), employer(form.employer), form_(form) {}

void ReportBuild::SetTitle(std::string_view title) { form_.Caption = std::string(title); }

void ReportBuild::SetHeading(std::string_view heading) { form_.lblHeading.Caption = std::string(heading); }

// The third record makes count 3, takes index 2 and leaves index 3 for the first totals line. A
// call after AddLine would set that index back.
void ReportBuild::AddListed(std::string_view line) {
  ++count;
  form_.lstRpt.AddItem(line, count - 1);
  nextIndex_ = count;
}

// Leaves count alone, so totals lines are not counted as records.
void ReportBuild::AddLine(std::string_view line) { form_.lstRpt.AddItem(line, nextIndex_++); }

common::EmployeeRecord ReportBuild::Employee(int n) {
  return common::EmployeeRecord::Decode(dos.Get(files.employees, n));
}
common::PayRecord ReportBuild::Pay(int n) { return common::PayRecord::Decode(dos.Get(files.pay, n)); }
common::TermPayRecord ReportBuild::TermPay(int n) {
  return common::TermPayRecord::Decode(dos.Get(files.termPay, n));
}
common::AccumRecord ReportBuild::Accum(int n) { return common::AccumRecord::Decode(dos.Get(files.accum, n)); }
common::AwardRecord ReportBuild::Award(int n) { return common::AwardRecord::Decode(dos.Get(files.awards, n)); }
common::TotalsRecord ReportBuild::Totals(int fileNumber, int n) {
  return common::TotalsRecord::Decode(dos.Get(fileNumber, n));
}

}  // namespace reports
