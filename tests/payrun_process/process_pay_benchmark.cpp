// Processing the pays of all 99 employees, the undo set of every data file included.

#include <benchmark/benchmark.h>

#include "payrun/process_pay.h"
#include "tests/payrun_process/fixture.h"

namespace payrun_test {
namespace {

using common::Currency;

// 99 weekly full-time employees on rostered days off, each with a day paid, allowances,
// overtime, leave taken and a termination record, on award 1 of the fixture period.
void WriteFullRun(const PayData& data) {
  WriteFixturePeriod(data);
  const common::EmployeeRecord model = data.Employee(1);
  const common::PayRecord pay = data.Pay(1);
  const common::AllowanceRecord allowances = data.Get<common::AllowanceRecord>("allowdat", 1);
  const common::AccumRecord accum = data.Accum(1);
  for (int n = 1; n <= common::LastEmployeeNumber; ++n) {
    common::EmployeeRecord e = model;
    e.key = common::RecordKey(n);
    e.firstName = "Emp" + std::to_string(n);
    data.Put("eefile", n, e);
    common::PayRecord p = pay;
    p.key = common::RecordKey(n);
    p.annualLeaveHours = Money("7.6");
    data.Put("paypdata", n, p);
    common::AllowanceRecord a = allowances;
    a.key = common::RecordKey(n);
    data.Put("allowdat", n, a);
    common::AccumRecord c = accum;
    c.key = common::RecordKey(n);
    c.hoursSinceUpdate = Money("1950");  // some complete a leave year on the way
    data.Put("eecumdat", n, c);
    common::TermPayRecord t = common::TermPayRecord::Initial(n);
    t.alPayPost93 = Money("10");
    data.Put("termpay", n, t);
  }
}

void BM_ProcessPay99Employees(benchmark::State& state) {
  PayData data;
  WriteFullRun(data);
  PayRunSession session(data, "");
  for (auto _ : state) {
    // Each run takes pays entered anew, so it is not asked whether to process them again.
    state.PauseTiming();
    payrun::ForgetProcessedPays(session.Run().sys.dos, session.Run().dataPath);
    state.ResumeTiming();
    session.System().Type("{ENTER}");  // the closing message
    payrun::ProcessPay(session.Run(), session.Forms());
  }
  state.SetLabel(session.Messages().back().text);
}
BENCHMARK(BM_ProcessPay99Employees)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace payrun_test
