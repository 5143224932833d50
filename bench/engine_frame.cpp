/*
 * Benchmarks of the engine's own overhead: a frame over many small components, a background scene
 * load up to its activation, and a whole headless run of one frame. The first two build their
 * scenes in code from objects whose component does almost nothing, so the figures show the
 * engine's cost rather than gameplay's.
 */
#include <benchmark/benchmark.h>

#include "engine/component.h"
#include "engine/scenes.h"
#include "tests/support/run_game.h"
#include "tests/support/test_world.h"

namespace {

struct Ticker : engine::Component {
  int ticks = 0;
  void onFrame() override { ++ticks; }
};

// One frame of a flat scene: groups of a hundred objects, each with one ticking component.
void BM_FrameOfComponents(benchmark::State& state) {
  // The argument counts the ticking items: 10,000 makes 100 groups of 100, with the group objects
  // on top.
  const auto groups = static_cast<int>(state.range(0) / 100);
  TestWorld world;
  world.addScene("Big", [groups](engine::Scene& scene) {
    for (int i = 0; i < groups; ++i) {
      engine::SceneObject& group = scene.createObject("Group");
      for (int j = 0; j < 100; ++j) group.createChild("Item").addComponent<Ticker>();
    }
  });
  world.start();
  // One untimed frame first, so work done only on a scene's first frame stays out of the figure.
  world.runFrames(1);
  for (auto _ : state) world.runtime().frame();
}
BENCHMARK(BM_FrameOfComponents)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMicrosecond);

void BM_StageAndActivate1000Objects(benchmark::State& state) {
  TestWorld world;
  world.addScene("Empty", [](engine::Scene&) {});
  world.addScene("Thousand", [](engine::Scene& scene) {
    for (int i = 0; i < 10; ++i) {
      engine::SceneObject& group = scene.createObject("Group");
      // Ten groups of one parent and 99 children make the 1000 objects; 990 of them tick.
      for (int j = 0; j < 99; ++j) group.createChild("Item").addComponent<Ticker>();
    }
  });
  world.start("Empty");
  for (auto _ : state) {
    auto load = engine::Scenes::loadInBackground("Thousand", true);
    while (!load->isDone()) world.runtime().frame();
    // Going back to the empty scene is untimed, and lets each iteration load "Thousand" from the
    // same start.
    state.PauseTiming();
    engine::Scenes::load("Empty");
    world.runtime().frame();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_StageAndActivate1000Objects)->Unit(benchmark::kMillisecond);

void BM_HeadlessStartToFirstFrame(benchmark::State& state) {
  for (auto _ : state) {
    const GameRun run = runScenario("frames 1\nquit\n");
    if (run.exitCode != 0) state.SkipWithError(run.output.c_str());
  }
}
// Wall time also counts waiting, which this thread's processor time would leave out.
BENCHMARK(BM_HeadlessStartToFirstFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
