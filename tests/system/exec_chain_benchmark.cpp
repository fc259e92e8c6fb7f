// The chain round trip with the real executables on a pseudo-terminal: the main menu hands
// Utilities > Initialize Files to dv32_IN (a new process image), dv32_IN takes its code, is
// answered N and hands back, and dorvi32 starts again and shows the menu. Timed from the key
// that chooses the item to the menu shown again: the two program starts together.
//
// Alternating with it, the same shape of round trip by two floors built in this tree: a bare
// ncursesw program that draws one full screen and hands over to itself on a key (twice), and a
// minimal static C program that does the same with one line. The counters give the medians
// and the ratios of the round trip to each floor, measured in the same run.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "common/records.h"
#include "platform/dos/dos.h"
#include "shell/setup/setup.h"
#include "tests/system/pty_terminal.h"

namespace {

namespace fs = std::filesystem;
using bench::Clock;
using bench::PtyProgram;

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// One round trip of a floor program that shows its first screen: a key, its second screen,
// a key, its first screen again. Negative when it failed.
double FloorRoundTrip(PtyProgram& floor) {
  const auto start = Clock::now();
  floor.Send("x");
  if (!floor.WaitFor("SECOND SCREEN SHOWN")) return -1;
  floor.Send("x");
  if (!floor.WaitFor("FIRST SCREEN SHOWN")) return -1;
  return Seconds(Clock::now() - start);
}

void BM_ExecChainRoundTrip(benchmark::State& state) {
  const fs::path programs = bench::ProgramsToMeasure(DORVI_BENCH_PROGRAM_DIR);
  const fs::path ncursesFloor = DORVI_BENCH_NCURSES_FLOOR;
  const fs::path staticFloor = DORVI_BENCH_STATIC_FLOOR;  // empty: no static C library to build it
  if (!fs::exists(programs / "dorvi32") || !fs::exists(programs / "dv32_IN") || !fs::exists(ncursesFloor)) {
    state.SkipWithError("the executables are not built");
    return;
  }
  const bool withStatic = !staticFloor.empty() && fs::exists(staticFloor);
  const fs::path root = fs::temp_directory_path() / ("dorvi-bench-" + std::to_string(::getpid()));
  fs::remove_all(root);
  shell::setup::Options options;
  options.programDir = root / "dorvi";
  options.programsFrom = programs;
  options.helpFile = fs::path(DORVI_BENCH_SOURCE_DIR) / "help" / "dorvi32.HLP";
  if (!shell::setup::Install(options).ok) {
    state.SkipWithError("the installation failed");
    return;
  }
  PtyProgram ncurses(root, {ncursesFloor.string()});
  if (!ncurses.Started() || !ncurses.WaitFor("FIRST SCREEN SHOWN")) {
    state.SkipWithError("the ncursesw floor did not start");
    return;
  }
  std::unique_ptr<PtyProgram> plain;
  if (withStatic) {
    plain = std::make_unique<PtyProgram>(root, std::vector<std::string>{staticFloor.string()});
    if (!plain->Started() || !plain->WaitFor("FIRST SCREEN SHOWN")) {
      state.SkipWithError("the static C floor did not start");
      return;
    }
  }
  std::vector<double> trips, ncursesTrips, staticTrips;
  for (auto _ : state) {
    {
      dos::RecordFile file(options.programDir / "codata32.reg", common::ControlRecord::kLength);
      common::ControlRecord control = common::ControlRecord::Decode(file.Read(1));
      control.menuChoice = -1;  // start at the menu, as after a hand-back
      file.Write(1, control.Encode());
    }
    PtyProgram term(options.programDir, {"./dorvi32"});
    if (!term.Started() || !term.WaitFor("Alt = Menu")) {
      state.SkipWithError("dorvi32 did not show its menu");
      break;
    }
    term.Send("\x1bu");
    // An item's access key is drawn apart from the rest of its caption.
    if (!term.WaitFor("estore Data")) {
      state.SkipWithError("the Utilities menu did not open");
      break;
    }
    const auto start = Clock::now();
    term.Send("f");
    if (!term.WaitFor("WARNING")) {
      state.SkipWithError("dv32_IN did not ask");
      break;
    }
    term.Send("n\r");
    if (!term.WaitFor("Alt = Menu")) {
      state.SkipWithError("dorvi32 did not come back");
      break;
    }
    const double trip = Seconds(Clock::now() - start);
    state.SetIterationTime(trip);
    trips.push_back(trip);
    term.Send("\x1bq");
    term.WaitFor("xit Dorvi");
    term.Send("e");
    term.Ended();

    const double floorTrip = FloorRoundTrip(ncurses);
    if (floorTrip < 0) {
      state.SkipWithError("the ncursesw floor did not hand over");
      break;
    }
    ncursesTrips.push_back(floorTrip);
    if (plain) {
      const double staticTrip = FloorRoundTrip(*plain);
      if (staticTrip < 0) {
        state.SkipWithError("the static C floor did not hand over");
        break;
      }
      staticTrips.push_back(staticTrip);
    }
  }
  ncurses.Send("q");
  ncurses.Ended();
  if (plain) {
    plain->Send("q");
    plain->Ended();
  }
  const double trip = bench::Median(trips);
  const double ncursesTrip = bench::Median(ncursesTrips);
  state.counters["median_ms"] = trip * 1000;
  state.counters["ncursesw_floor_ms"] = ncursesTrip * 1000;
  state.counters["x_ncursesw_floor"] = ncursesTrip > 0 ? trip / ncursesTrip : 0;
  if (plain) {
    const double staticTrip = bench::Median(staticTrips);
    state.counters["static_c_floor_ms"] = staticTrip * 1000;
    state.counters["x_static_c_floor"] = staticTrip > 0 ? trip / staticTrip : 0;
  } else {
    state.SetLabel("no static C floor: the C library has no static archive");
  }
  fs::remove_all(root);
}
BENCHMARK(BM_ExecChainRoundTrip)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(50);

}  // namespace
