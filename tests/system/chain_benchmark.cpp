// The chain round trip: the main menu hands Utilities > Initialize Files to dv32_IN, which
// takes its code, is answered N and hands back, and the main menu shows again (then Quit).
#include <benchmark/benchmark.h>

#include "tests/kit/harness.h"

namespace {

void BM_ChainRoundTrip(benchmark::State& state) {
  harness::Installation inst;
  for (auto _ : state) {
    state.PauseTiming();
    inst.SetHandedBack();  // start at the menu
    state.ResumeTiming();
    harness::WholeRun run(inst, "{ALT-u}fn{ENTER}{ALT-q}e");
    const harness::ChainResult result = run.Chain();
    if (result.programs.size() != 3) {
      state.SkipWithError("the chain did not come back to the menu");
      return;
    }
    benchmark::DoNotOptimize(result);
  }
}
BENCHMARK(BM_ChainRoundTrip)->Unit(benchmark::kMillisecond);

}  // namespace
