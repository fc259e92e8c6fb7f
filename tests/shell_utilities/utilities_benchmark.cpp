// Age Year over 99 employees, each with a take-back, from the menu's answer to the start of the
// reports; and a backup of an initialised data directory to B:\BACKUP.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "common/records.h"
#include "tests/kit/harness.h"

namespace {

namespace fs = std::filesystem;

// An installation initialised by dv32_IN, every employee on award 1 with a month's gross under
// its super minimum.
void Prepare(harness::Installation& inst) {
  inst.SetHandOver(3);
  harness::WholeRun init(inst, "y{ENTER}");
  init.Chain("dv32_IN", 1);
  const fs::path data = inst.DataDir();
  auto award = harness::ReadRecord<common::AwardRecord>(data, common::kAwardFile, 1);
  award.superMinimum = common::Currency::FromRaw(4500000);
  harness::WriteRecord(data, common::kAwardFile, 1, award);
  for (int n = 1; n <= common::LastEmployeeNumber; ++n) {
    auto employee = harness::ReadRecord<common::EmployeeRecord>(data, common::kEmployeeFile, n);
    employee.awardNumber = 1;
    harness::WriteRecord(data, common::kEmployeeFile, n, employee);
    auto month = harness::ReadRecord<common::TotalsRecord>(data, common::kEmployeeMtdFile, n);
    month.grossPay = common::Currency::FromRaw(4000000);
    month.employerSuper = common::Currency::FromRaw(125000);
    harness::WriteRecord(data, common::kEmployeeMtdFile, n, month);
  }
  fs::create_directories(inst.Dir() / "drives" / "b" / "BACKUP");
}

void RestoreDirectory(const fs::path& saved, const fs::path& data) {
  fs::remove_all(data);
  fs::copy(saved, data, fs::copy_options::recursive);
}

void BM_AgeYear(benchmark::State& state) {
  harness::Installation inst;
  Prepare(inst);
  const fs::path saved = inst.Dir() / "saved";
  fs::copy(inst.DataDir(), saved, fs::copy_options::recursive);
  for (auto _ : state) {
    state.PauseTiming();
    RestoreDirectory(saved, inst.DataDir());
    inst.SetHandedBack();
    harness::WholeRun run(inst, "{ALT-a}yy{ENTER}");
    state.ResumeTiming();
    const harness::ChainResult result = run.Chain("dorvi32", 1);
    if (result.runs.empty() || result.Last().program != "dv32_PRN.exe") {
      state.SkipWithError("the ageing did not start the reports");
      return;
    }
  }
}
BENCHMARK(BM_AgeYear)->Unit(benchmark::kMillisecond);

void BM_Backup(benchmark::State& state) {
  harness::Installation inst;
  Prepare(inst);
  for (auto _ : state) {
    state.PauseTiming();
    inst.SetHandedBack();
    harness::WholeRun run(inst, "{ALT-u}bb{ENTER}backup{ENTER}{ENTER}");
    state.ResumeTiming();
    const harness::ChainResult result = run.Chain("dorvi32", 1);
    if (run.System().MessageBoxes().empty() ||
        run.System().MessageBoxes()[0].text != "Data files were successfully backed up.") {
      state.SkipWithError("the backup did not succeed");
      return;
    }
  }
}
BENCHMARK(BM_Backup)->Unit(benchmark::kMillisecond);

}  // namespace
