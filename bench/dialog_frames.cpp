// Whole frames (game update, drawing, finish) of the screens whose dialogs sit over the 3D view:
// the first-start dialogs, the pause dialog and the result dialog, at 1280 by 720 with Mesa's
// software renderer. Reports the median frame rate and the slowest second of a 6 s run. Run on
// two cores for the target figure: taskset -c 0,1 bench_dialog_frames
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include "engine/preferences.h"
#include "engine/scenes.h"
#include "engine/ui.h"
#include "gameplay/t_ui_manager.h"
#include "platform/desktop/offscreen_renderer.h"
#include "tests/support/test_world.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kFrames = 360;

std::unique_ptr<engine::Runtime> menuAfterStartUp() {
  auto game = bootRealGame();
  while (engine::Scenes::activeSceneName() != "MainMenu") game->frame();
  game->runSeconds(2.5);  // the start-up overlay has gone
  return game;
}

std::unique_ptr<engine::Runtime> trackLevelOne() {
  auto game = menuAfterStartUp();
  engine::Preferences::setInt("Privacypolicycheck", 1);
  engine::Preferences::setInt("LevelNo", 1);
  engine::Scenes::load("TrackGamePlay");
  game->runSeconds(2);
  return game;
}

bool shown(const std::string& path) {
  engine::SceneObject* object = engine::findByPath(path);
  return object && object->activeInHierarchy();
}

double processSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

double median(std::vector<double> values) {
  std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
  return values[values.size() / 2];
}

struct Frames {
  std::vector<double> seconds;  // wall time of each frame
  std::vector<double> work;     // processor time of all threads
};

Frames drawFrames(engine::Runtime& game, desktop::OffscreenRenderer& renderer) {
  Frames frames;
  for (int i = 0; i < kFrames; ++i) {
    const auto start = Clock::now();
    const double busy = processSeconds();
    game.frame();
    renderer.draw(1280, 720);
    frames.seconds.push_back(std::chrono::duration<double>(Clock::now() - start).count());
    frames.work.push_back(processSeconds() - busy);
  }
  return frames;
}

double worstSecondFps(const std::vector<double>& seconds) {
  double worst = 1e9;
  for (std::size_t first = 0; first < seconds.size(); ++first) {
    double spent = 0;
    std::size_t last = first;
    while (last < seconds.size() && spent < 1.0) spent += seconds[last++];
    if (spent < 1.0) break;
    worst = std::min(worst, static_cast<double>(last - first) / spent);
  }
  return worst;
}

void showInterface(bool shown) {
  for (engine::SceneObject* root : engine::Scenes::rootObjects())
    for (auto* canvas : root->componentsInChildren<engine::Canvas>(true)) canvas->setEnabled(shown);
}

// Frame rates of the median frame and of the slowest run of frames lasting a second; the
// processor time of all threads for the median frame (what a frame costs when cores are shared)
// and how much of it the interface takes (against the same frames with every canvas switched
// off; those draw the live view, so this falls below zero where a dialog's held picture costs
// less than the view it stands in for).
void measure(benchmark::State& state, engine::Runtime& game) {
  auto& renderer = game.service<desktop::OffscreenRenderer>();
  renderer.draw(1280, 720);  // uploads and shader compiles happen once
  Frames with, without;
  for (auto _ : state) {
    with = drawFrames(game, renderer);
    showInterface(false);
    without = drawFrames(game, renderer);
    showInterface(true);
  }
  state.counters["median_fps"] = 1.0 / median(with.seconds);
  state.counters["worst_second_fps"] = worstSecondFps(with.seconds);
  state.counters["work_ms"] = 1e3 * median(with.work);
  state.counters["ui_work_ms"] = 1e3 * (median(with.work) - median(without.work));
}

void BM_FirstStartDialogs(benchmark::State& state) {
  auto game = menuAfterStartUp();
  if (!shown("//PrivacyPolicyDialog") || !shown("//LanguagePanel")) {
    state.SkipWithError("the first-start dialogs are not both up");
    return;
  }
  measure(state, *game);
}

void BM_PauseDialog(benchmark::State& state) {
  auto game = trackLevelOne();
  engine::findByPath("HUD/ControlsDialog/PauseBtn")->component<engine::Button>()->press();
  game->frame();
  if (!shown("HUD/PauseDialog")) {
    state.SkipWithError("the pause dialog is not up");
    return;
  }
  measure(state, *game);
}

void BM_ResultDialog(benchmark::State& state) {
  auto game = trackLevelOne();
  T_UIManager::instance->LevelComplete();
  game->runSeconds(5.5);
  if (!shown("HUD/LevelCompleteDialog")) {
    state.SkipWithError("the result dialog is not up");
    return;
  }
  measure(state, *game);
}

BENCHMARK(BM_FirstStartDialogs)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_PauseDialog)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_ResultDialog)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

int main(int argc, char** argv) {
  // Mesa's software renderer with two threads, as on the two-core machine the target is for.
  setenv("LP_NUM_THREADS", "2", 0);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
