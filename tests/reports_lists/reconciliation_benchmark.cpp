// The reconciliation report over 99 employees whose thirty month and year totals are all in
// use: the report screen loaded (its files opened, the report built), printed to the file
// port, and closed by Exit.

#include <benchmark/benchmark.h>

#include "common/records.h"
#include "reports/reports_run.h"
#include "reports/rpt_form.h"
#include "tests/reports/fixture/reports_fixture.h"
#include "tests/reports_lists/lists_fixture.h"

namespace reports_test {
namespace {

using common::Currency;

// Every one of the thirty fields of a totals record set.
common::TotalsRecord Full(common::TotalsRecord t, double scale) {
  double v = 1.2345;
  for (Currency* f : ThirtyFields(t)) *f = Currency::From(v++ * scale);
  return t;
}

void BM_Reconciliation99EmployeesBuiltAndPrinted(benchmark::State& state) {
  ReportsFixture fx;
  for (int n = 1; n <= common::LastEmployeeNumber; ++n) {
    fx.SetEmployee(n, ReportsFixture::Employee(n, "Emp" + std::to_string(n), "", "Loyee"));
    fx.SetTotals(common::kEmployeeMtdFile, n, Full(common::TotalsRecord::Initial(n), 1));
    fx.SetTotals(common::kEmployeeYtdFile, n, Full(common::TotalsRecord::Initial(n), 12));
  }
  fx.SetTotals(common::kEmployerMtdFile, 1, Full(common::TotalsRecord::InitialEmployer(), 99));
  fx.SetTotals(common::kEmployerYtdFile, 1, Full(common::TotalsRecord::InitialEmployer(), 99 * 12));

  term::HeadlessSystem::Options o;
  o.programDir = fx.dir;
  term::HeadlessSystem system(o);
  std::size_t lines = 0;
  std::size_t printed = 0;
  system.Run([&](platform::System& sys) {
    reports::ReportsRun run(sys);
    run.reportCode = reports::kReconciliation;
    run.dataDrive = "C:";
    run.dataPath = "C:\\PAY\\";
    run.displayDirectory = "\\PAY";
    run.payrollDate = "15/03/1996";
    for (auto _ : state) {
      reports::RptForm& form = run.rptForm.Get();
      form.PrintReportList();
      lines = form.lstRpt.Items().size();
      form.cmdExit_Click();
      // Each report goes to an empty port, as the first one did.
      state.PauseTiming();
      printed = fx.Printed().size();
      fx.ClearPrinted();
      state.ResumeTiming();
    }
  });
  state.SetLabel(std::to_string(lines) + " lines, " + std::to_string(printed) + " bytes printed");
}
BENCHMARK(BM_Reconciliation99EmployeesBuiltAndPrinted)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace reports_test
