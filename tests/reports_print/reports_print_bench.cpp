// The pay slips and the group certificates of 99 employees, printed to a file port.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

#include "common/text.h"
#include "reports/group_certificates.h"
#include "reports/pay_slips.h"
#include "tests/reports_print/print_fixture.h"

namespace print_test {
namespace {

// 99 active weekly employees like Kate, every third with a termination pay taken into the pay
// (so printing marks him terminated), each with year-to-date totals like John's.
void WriteNinetyNine(const ReportsFixture& fx) {
  WriteKate(fx);
  for (int n = 1; n <= common::LastEmployeeNumber; ++n) {
    common::EmployeeRecord e = Kate();
    e.key = common::RecordKey(n);
    e.firstName = common::FieldText("Emp" + std::to_string(n), 10);
    e.startDate = "14/09/1995";
    fx.SetEmployee(n, e);
    common::PayRecord p = KatePay();
    p.key = common::RecordKey(n);
    fx.SetPay(n, p);
    SetAllowances(fx, n, ToolAllowance(n));
    common::TotalsRecord ytd = JohnYtd();
    ytd.key = common::RecordKey(n);
    fx.SetTotals(common::kEmployeeYtdFile, n, ytd);
    if (n % 3 == 0) {
      common::TermPayRecord t = common::TermPayRecord::Initial(n);
      t.alPayPre93 = M(1000.40);
      t.eligibleTermPay = M(2000);
      t.processedFlag = 1;
      fx.SetTermPay(n, t);
    }
  }
}

std::string FileBytes(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), {});
}

void BM_PaySlips99Employees(benchmark::State& state) {
  ReportsFixture fx;
  WriteNinetyNine(fx);
  const std::string employees = FileBytes(fx.data / "eefile");
  std::size_t printed = 0;
  for (auto _ : state) {
    state.PauseTiming();
    std::ofstream(fx.data / "eefile", std::ios::binary | std::ios::trunc) << employees;  // nobody marked yet
    fx.ClearPrinted();
    state.ResumeTiming();
    PrintSlips(fx, Pick("ALL"));
    state.PauseTiming();
    printed = fx.Printed().size();
    state.ResumeTiming();
  }
  state.SetLabel(std::to_string(printed) + " bytes");
}
BENCHMARK(BM_PaySlips99Employees)->Unit(benchmark::kMillisecond);

void BM_GroupCertificates99Employees(benchmark::State& state) {
  ReportsFixture fx;
  WriteNinetyNine(fx);
  reports::GroupCertOptions options;
  options.printTo = "P";
  options.employerDetails = "Y";
  options.printerPort = "LPT1";
  options.taxYear = 1996;
  std::size_t printed = 0;
  for (auto _ : state) {
    state.PauseTiming();
    fx.ClearPrinted();
    state.ResumeTiming();
    RunWithPick(fx, Pick("ALL"), "", [&](reports::ReportsRun& run) {
      reports::PrintGroupCertificates(run, options, options.printTo, options.employerDetails);
    });
    state.PauseTiming();
    printed = fx.Printed().size();
    state.ResumeTiming();
  }
  state.SetLabel(std::to_string(printed) + " bytes");
}
BENCHMARK(BM_GroupCertificates99Employees)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace print_test
