#include <benchmark/benchmark.h>

#include "app/autopilot_service.h"
#include "content/build_list.h"
#include "core/pref_keys.h"
#include "engine/physics.h"
#include "engine/preferences.h"
#include "engine/scenes.h"
#include "gameplay/t_ui_manager.h"
#include "gameplay/track_game_controller.h"
#include "tests/support/test_world.h"

namespace {

// A track run kept running: whenever it ends (finish, time-out) or the vehicle has left the
// course, the level is loaded again outside the timed part.
struct RunningLevel {
  explicit RunningLevel(int levelNo) {
    world.runtime().addScene(content::trackScene());
    engine::Preferences::setInt(PrefKeys::kLevelNo, levelNo);
    engine::Preferences::setInt(PrefKeys::kWeaponNo, 0);
    world.start("TrackGamePlay");
    engageAutopilot(world.runtime(), true);
    settle();
  }
  void settle() {
    world.runFrames(2);
    start = vehicle().transform().position();
    world.runSeconds(1);
  }
  engine::SceneObject& vehicle() { return *TrackGameController::instance->CurrnetVehicle; }
  bool ended() {
    return !T_UIManager::instance || T_UIManager::instance->onetimecheckComFailed ||
           vehicle().transform().position().y < start.y - 20;
  }
  void restart() {
    engine::Scenes::load("TrackGamePlay");
    settle();
  }

  TestWorld world;
  engine::Vec3 start{0, 0, 0};
};

// One headless frame of a running track level: the course with its moving platforms, the
// vehicle with its rig, effects and engine sound, the chase camera and the HUD, with the
// autopilot at the wheel as a player would be.
void BM_TrackLevelFrame(benchmark::State& state) {
  RunningLevel level(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    if (level.ended()) {
      state.PauseTiming();
      level.restart();
      state.ResumeTiming();
    }
    level.world.runtime().frame();
  }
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
