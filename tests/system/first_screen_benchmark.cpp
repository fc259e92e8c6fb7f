// Each of the eight programs from its exec to its first complete screen on a pseudo-terminal,
// against the bare ncursesw floor's first screen, measured alternately in one run. A screen is
// complete when the program's output falls quiet (it waits for a key): the time is that of the
// last byte before the quiet. The sub-programs start as the main program hands over to them
// (the start flag and a command code in the control record), on initialised data files.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "common/control.h"
#include "common/records.h"
#include "platform/dos/dos.h"
#include "shell/setup/setup.h"
#include "tests/system/pty_terminal.h"

namespace {

namespace fs = std::filesystem;
using bench::Clock;
using bench::PtyProgram;

constexpr int kQuietMs = 100;

void SetHandOver(const fs::path& dir, std::int16_t menuChoice, std::int16_t startFlag) {
  dos::RecordFile file(dir / "codata32.reg", common::ControlRecord::kLength);
  common::ControlRecord control = common::ControlRecord::Decode(file.Read(1));
  control.menuChoice = menuChoice;
  control.startFlag = startFlag;
  file.Write(1, control.Encode());
}

// One installation for every program, its data files initialised through dv32_IN.
class Installation {
 public:
  Installation() {
    root_ = fs::temp_directory_path() / ("dorvi-bench-first-" + std::to_string(::getpid()));
    fs::remove_all(root_);
    shell::setup::Options options;
    options.programDir = root_ / "dorvi";
    options.programsFrom = bench::ProgramsToMeasure(DORVI_BENCH_PROGRAM_DIR);
    options.helpFile = fs::path(DORVI_BENCH_SOURCE_DIR) / "help" / "dorvi32.HLP";
    dir_ = options.programDir;
    if (!shell::setup::Install(options).ok) return;
    SetHandOver(dir_, 3, common::kHandedOver);  // Utilities > Initialize Files
    PtyProgram init(dir_, {"./dv32_IN"});
    if (!init.WaitFor("WARNING")) return;
    init.Send("y\r");
    ok_ = init.WaitFor("Alt = Menu", 10000);  // initialised and handed back
  }
  ~Installation() { fs::remove_all(root_); }
  bool Ok() const { return ok_; }
  const fs::path& Dir() const { return dir_; }

 private:
  fs::path root_, dir_;
  bool ok_ = false;
};

const Installation& TheInstallation() {
  static const Installation installation;
  return installation;
}

// Seconds from the start to the last byte of the first screen; negative when nothing came.
double FirstScreen(const fs::path& dir, const std::string& program) {
  PtyProgram p(dir, {program});
  Clock::time_point last{};
  if (!p.Started() || !p.WaitQuiet(kQuietMs, last)) return -1;
  return std::chrono::duration<double>(last - p.StartedAt()).count();
}

void BM_FirstScreen(benchmark::State& state, const char* program, int code) {
  const Installation& installation = TheInstallation();
  if (!installation.Ok()) {
    state.SkipWithError("the installation or its initialisation failed");
    return;
  }
  const fs::path& dir = installation.Dir();
  std::vector<double> times, floors;
  for (auto _ : state) {
    const double floor = FirstScreen(dir, DORVI_BENCH_NCURSES_FLOOR);
    // The main program comes back to its menu; a sub-program is handed its command.
    if (code < 0) SetHandOver(dir, common::kHandedBack, 0);
    else SetHandOver(dir, static_cast<std::int16_t>(code), common::kHandedOver);
    const double time = FirstScreen(dir, (dir / program).string());
    if (floor < 0 || time < 0) {
      state.SkipWithError("a program showed nothing");
      break;
    }
    state.SetIterationTime(time);
    times.push_back(time);
    floors.push_back(floor);
  }
  const double median = bench::Median(times);
  const double floor = bench::Median(floors);
  state.counters["median_ms"] = median * 1000;
  state.counters["ncursesw_floor_ms"] = floor * 1000;
  state.counters["x_ncursesw_floor"] = floor > 0 ? median / floor : 0;
}

#define DORVI_FIRST_SCREEN(name, program, code)                                              \
  BENCHMARK_CAPTURE(BM_FirstScreen, name, program, code)                                      \
      ->UseManualTime()                                                                       \
      ->Unit(benchmark::kMillisecond)                                                         \
      ->Iterations(51)

DORVI_FIRST_SCREEN(dorvi32, "dorvi32", -1);  // the menu after a hand-back
DORVI_FIRST_SCREEN(dv32_CAL, "dv32_CAL", 1);
DORVI_FIRST_SCREEN(dv32_PRN, "dv32_PRN", 41);
DORVI_FIRST_SCREEN(dv32_EEE, "dv32_EEE", 1);
DORVI_FIRST_SCREEN(dv32_EE2, "dv32_EE2", 4);
DORVI_FIRST_SCREEN(dv32_COE, "dv32_COE", 1);
DORVI_FIRST_SCREEN(dv32_ATE, "dv32_ATE", 1);
DORVI_FIRST_SCREEN(dv32_IN, "dv32_IN", 3);

}  // namespace
