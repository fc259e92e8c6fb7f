// What every record screen does on load: open the ten data files of the pay screen by DataPath
// and read one record of each, then close them all.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>

#include "common/records.h"
#include "platform/dos/dos.h"

namespace {

namespace fs = std::filesystem;

constexpr common::DataFile kScreenFiles[] = {
    common::kEmployeeFile,    common::kAllowanceFile,   common::kAccumFile, common::kPayFile,
    common::kTermPayFile,     common::kEmployeeMtdFile, common::kEmployeeYtdFile,
    common::kAwardFile,       common::kTaxScaleFile,    common::kEmployerFile};

class ProgramDir {
 public:
  ProgramDir() {
    std::string tmpl = (fs::temp_directory_path() / "dorvi-bench-XXXXXX").string();
    if (!::mkdtemp(tmpl.data())) std::abort();
    dir_ = tmpl;
    fs::create_directories(dir_ / "drives" / "c" / "PAY");
  }
  ~ProgramDir() {
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  const fs::path& Path() const { return dir_; }

 private:
  fs::path dir_;
};

void BM_ScreenLoad(benchmark::State& state) {
  ProgramDir dir;
  dos::Dos dos({dir.Path(), {}});
  const std::string dataPath = "C:\\PAY\\";
  // Initialised files: 99 records each (one for the employer file).
  for (const common::DataFile& f : kScreenFiles) {
    int n = dos.Open(dataPath + std::string(f.name), f.recordLength);
    for (int r = 1; r <= common::LastEmployeeNumber; ++r) {
      dos.Put(n, r, std::string(static_cast<std::size_t>(f.recordLength), 'x'));
    }
  }
  dos.CloseAll();

  for (auto _ : state) {
    int numbers[10];
    for (int i = 0; i < 10; ++i) {
      numbers[i] = dos.Open(dataPath + std::string(kScreenFiles[i].name), kScreenFiles[i].recordLength);
    }
    common::EmployeeRecord employee = common::EmployeeRecord::Decode(dos.Get(numbers[0], 1));
    benchmark::DoNotOptimize(employee);
    for (int i = 1; i < 10; ++i) {
      std::string bytes = dos.Get(numbers[i], 1);
      benchmark::DoNotOptimize(bytes);
    }
    dos.CloseAll();
  }
}
BENCHMARK(BM_ScreenLoad)->Unit(benchmark::kMicrosecond);

}  // namespace
