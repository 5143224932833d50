#include <benchmark/benchmark.h>

#include "content/build_list.h"
#include "core/pref_keys.h"
#include "engine/input.h"
#include "engine/preferences.h"
#include "tests/support/test_world.h"

namespace {

// One headless frame of a running track level: the course, the vehicle with its rig, effects
// and engine sound, the chase camera and the HUD, driven on full throttle as a player would.
void BM_TrackLevelFrame(benchmark::State& state) {
  TestWorld world;
  world.runtime().addScene(content::trackScene());
  engine::Preferences::setInt(PrefKeys::kLevelNo, static_cast<int>(state.range(0)));
  engine::Preferences::setInt(PrefKeys::kWeaponNo, 0);
  world.start("TrackGamePlay");
  engine::Input::setAxis("Vertical", 1);
  engine::Input::setAxis("Horizontal", 0.2f);
  world.runSeconds(2);
  for (auto _ : state) world.runtime().frame();
}
BENCHMARK(BM_TrackLevelFrame)
    ->Arg(1)
    ->Arg(25)
    ->Arg(50)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
