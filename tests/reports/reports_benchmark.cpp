// Report 48 over 99 admitted employees: the report screen loaded (files opened, report built)
// and printed to a file port, to the last line written.
#include <benchmark/benchmark.h>

#include "common/records.h"
#include "reports/reports_run.h"
#include "reports/rpt_form.h"
#include "tests/reports/fixture/reports_fixture.h"

namespace {

using reports_test::ReportsFixture;

void BM_PayAnalysisOf99BuiltAndPrinted(benchmark::State& state) {
  ReportsFixture fx;
  for (int n = 1; n <= 99; ++n) {
    fx.SetEmployee(n, ReportsFixture::Employee(n, "Emp", n % 2 ? "" : "Middle", "Number"));
    common::PayRecord p = ReportsFixture::Pay(n, 1000 + n, 250.5, 700.25);
    p.unionDues = ReportsFixture::Money(10);
    p.employeeSuper = ReportsFixture::Money(20);
    p.otherDeductions = ReportsFixture::Money(19.25);
    fx.SetPay(n, p);
  }
  term::HeadlessSystem::Options o;
  o.programDir = fx.dir;
  term::HeadlessSystem system(o);
  system.Run([&](platform::System& sys) {
    reports::ReportsRun run(sys);
    ReportsFixture::Prepare(run, reports::kPayAnalysis, "W");
    for (auto _ : state) {
      reports::RptForm& form = run.rptForm.Get();  // Form_Load: the files opened, the report built
      form.PrintReportList();                     // to ports/lpt1, delivered at its end
      form.cmdExit_Click();
      state.PauseTiming();
      fx.ClearPrinted();
      state.ResumeTiming();
    }
  });
}
BENCHMARK(BM_PayAnalysisOf99BuiltAndPrinted)->Unit(benchmark::kMillisecond);

}  // namespace
