// One drawn frame of a synthetic course and of the game's own scenes at 1280 by 720 with Mesa's
// software renderer, per quality level. Run on two cores for the target figure: taskset -c 0,1
// bench_render_frame
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <ctime>
#include <string>
#include <string_view>

#include "engine/camera.h"
#include "engine/device.h"
#include "engine/mesh.h"
#include "engine/particles.h"
#include "engine/preferences.h"
#include "engine/scenes.h"
#include "engine/ui.h"
#include "platform/desktop/frame_renderer.h"
#include "platform/desktop/offscreen_renderer.h"
#include "tests/support/test_world.h"

namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vec3;

SceneObject& solid(SceneObject& parent, const std::shared_ptr<engine::Mesh>& mesh,
                   const std::shared_ptr<engine::Material>& material, Vec3 position, Vec3 scale) {
  SceneObject& object = parent.createChild(mesh->name);
  object.transform().setLocalPosition(position);
  object.transform().setLocalScale(scale);
  auto& renderer = object.addComponent<engine::MeshRenderer>();
  renderer.mesh = mesh;
  renderer.material = material;
  return object;
}

// Rolling ground of 256 by 256 cells, 2 m apart.
std::shared_ptr<engine::Mesh> terrain() {
  constexpr int kSide = 257;
  std::vector<float> heights(kSide * kSide);
  for (int r = 0; r < kSide; ++r)
    for (int c = 0; c < kSide; ++c)
      heights[r * kSide + c] =
          3 * std::sin(c * 0.07f) * std::cos(r * 0.05f) + 0.5f * std::sin(c * 0.9f);
  return engine::Mesh::heightfield(heights, kSide, kSide, 2);
}

// A course of ramps, rocks and trees with water: what a track level puts around the road.
void buildCourse(engine::Scene& scene) {
  SceneObject& world = scene.createObject("Level");
  SceneObject& ground =
      solid(world, terrain(), engine::Material::create("Mud", {0.45f, 0.35f, 0.22f, 1}),
            {-256, -3, -100}, {1, 1, 1});
  ground.component<engine::MeshRenderer>()->castShadows = false;
  const auto rock = engine::Material::create("Rock", {0.5f, 0.5f, 0.5f, 1});
  const auto wood = engine::Material::create("Wood", {0.5f, 0.3f, 0.15f, 1});
  const auto leaves = engine::Material::create("Leaves", {0.2f, 0.5f, 0.2f, 1});
  const auto box = engine::Mesh::box(), sphere = engine::Mesh::sphere(),
             cylinder = engine::Mesh::cylinder();
  for (int i = 0; i < 60; ++i) {
    const float z = 10.0f + i * 6.0f, x = 8 * std::sin(i * 0.7f);
    solid(world, box, rock, {x, 0, z}, {4, 0.6f, 3})
        .transform()
        .setLocalEulerAngles({-12, i * 9.0f, 0});
    solid(world, sphere, rock, {x + 9, 0.5f, z}, {2, 1.5f, 2});
    solid(world, cylinder, wood, {x - 12, 2, z}, {0.4f, 2, 0.4f});
    solid(world, sphere, leaves, {x - 12, 5, z}, {3, 3, 3});
  }
  const auto water = engine::Material::create("Water", {0.2f, 0.4f, 0.6f, 0.6f});
  water->transparent = true;
  solid(world, engine::Mesh::plane(), water, {0, -0.5f, 60}, {4, 1, 4});
}

// A vehicle of some forty parts with its exhaust.
void buildVehicle(engine::Scene& scene) {
  const auto steel = engine::Material::create("Steel", {0.5f, 0.5f, 0.5f, 1});
  const auto box = engine::Mesh::box(), cylinder = engine::Mesh::cylinder();
  SceneObject& car = scene.createObject("Vehicle");
  car.transform().setPosition({0, 1, 0});
  const auto paint = engine::Material::create("Paint", {0.8f, 0.1f, 0.1f, 1});
  const auto dark = engine::Material::create("Rubber", {0.1f, 0.1f, 0.1f, 1});
  solid(car, box, paint, {0, 0.6f, 0}, {2, 0.8f, 4.2f});
  solid(car, box, paint, {0, 1.3f, -0.4f}, {1.8f, 0.7f, 2});
  for (int w = 0; w < 4; ++w) {
    const Vec3 at{w % 2 ? 1.1f : -1.1f, 0, w < 2 ? 1.4f : -1.4f};
    solid(car, cylinder, dark, at, {0.9f, 0.2f, 0.9f}).transform().setLocalEulerAngles({0, 0, 90});
    for (int part = 0; part < 8; ++part)
      solid(car, box, steel, at * 0.7f + Vec3(0, 0.1f * part, 0), {0.1f, 0.1f, 0.6f});
  }
  auto& smoke = car.createChild("Exhaust").addComponent<engine::ParticleSystem>();
  smoke.emissionRate = 40;
  smoke.startColor = {0.3f, 0.3f, 0.3f, 0.6f};
}

// The chase camera, a sun and the HUD.
void buildViewAndHud(engine::Scene& scene) {
  SceneObject& eye = scene.createObject("Main Camera");
  eye.transform().setPosition({0, 4, -8});
  eye.transform().lookAt({0, 1, 4});
  eye.addComponent<engine::Camera>().farClip = 600;
  SceneObject& sun = scene.createObject("Sun");
  sun.transform().setEulerAngles({50, -30, 0});
  sun.addComponent<engine::DirectionalLight>();

  SceneObject& hud = scene.createObject("HUD");
  hud.addComponent<engine::Canvas>();
  auto& full = hud.addComponent<engine::UiRect>();
  full.anchorMin = {0, 0};
  full.anchorMax = {1, 1};
  full.size = {0, 0};
  for (int i = 0; i < 12; ++i) {
    SceneObject& widget = hud.createChild("Control");
    auto& rect = widget.addComponent<engine::UiRect>();
    rect.anchoredPosition = {-560.0f + i * 100, -280};
    rect.size = {90, 90};
    widget.addComponent<engine::Image>().color = {1, 1, 1, 0.5f};
    auto& label = widget.createChild("Text").addComponent<engine::TextLabel>();
    label.text = i % 2 ? "GAS" : "01:23";
    widget.child(0).addComponent<engine::UiRect>().size = {90, 40};
  }
}

// Draws frames of the game as it stands, each waited for until done.
void timeFrames(benchmark::State& state, desktop::OffscreenRenderer& renderer) {
  renderer.draw(1280, 720);  // uploads and shader compiles happen once, not per frame
  timespec start{}, end{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &start);
  for (auto _ : state) renderer.draw(1280, 720);
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &end);
  // The work of all threads together: what the frame costs when the cores are shared.
  const double workMs = (end.tv_sec - start.tv_sec) * 1e3 + (end.tv_nsec - start.tv_nsec) / 1e6;
  state.counters["work_ms"] = workMs / static_cast<double>(state.iterations());
  state.counters["triangles"] =
      static_cast<double>(renderer.frameRenderer().scene().trianglesDrawn());
}

// What a track level puts on screen.
void buildTrack(engine::Scene& scene) {
  buildCourse(scene);
  buildVehicle(scene);
  buildViewAndHud(scene);
}

void BM_TrackFrame1280x720(benchmark::State& state) {
  TestWorld world;
  world.addScene("Track", buildTrack);
  world.start();
  world.runFrames(30);  // the exhaust is going
  engine::Device::setQualityLevel(static_cast<int>(state.range(0)));
  auto& renderer = world.runtime().service<desktop::OffscreenRenderer>();
  timeFrames(state, renderer);
}
BENCHMARK(BM_TrackFrame1280x720)
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

bool pressButton(const std::string& path) {
  engine::SceneObject* object = engine::findByPath(path);
  auto* button = object ? object->component<engine::Button>() : nullptr;
  return button && button->press();
}

// The game's own scenes as a player meets them: the menu with its first-start dialogs closed,
// the garage, levels, the open world, each a few seconds in.
struct GameScene {
  const char* scene;
  int level;      // for the track
  bool garage;    // the garage panel over the menu
  double settle;  // seconds to run before timing
};

// Settings given as "--set key=value" after the benchmark's own flags, to try a quality line.
engine::RuntimeConfig& overrides() {
  static engine::RuntimeConfig config;
  return config;
}

void BM_GameSceneFrame1280x720(benchmark::State& state, GameScene wanted) {
  auto game = bootRealGame(overrides());
  while (engine::Scenes::activeSceneName() != "MainMenu") game->frame();
  game->runSeconds(2.5);  // the menu's start-up overlay lifts
  pressButton("//AcceptButton");
  pressButton("//DoneButton");
  if (wanted.garage) pressButton("//GarageButton");
  if (std::string(wanted.scene) != "MainMenu") {
    engine::Preferences::setInt("LevelNo", wanted.level);
    engine::Scenes::load(wanted.scene);
  }
  game->runSeconds(wanted.settle);
  if (engine::Scenes::activeSceneName() != wanted.scene) {
    state.SkipWithError("the scene did not load");
    return;
  }
  engine::Device::setQualityLevel(static_cast<int>(state.range(0)));
  auto& renderer = game->service<desktop::OffscreenRenderer>();
  timeFrames(state, renderer);
}
BENCHMARK_CAPTURE(BM_GameSceneFrame1280x720, Menu, GameScene{"MainMenu", 1, false, 1})
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_GameSceneFrame1280x720, Garage, GameScene{"MainMenu", 1, true, 1})
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_GameSceneFrame1280x720, Level1, GameScene{"TrackGamePlay", 1, false, 2})
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_GameSceneFrame1280x720, Level25, GameScene{"TrackGamePlay", 25, false, 2})
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_GameSceneFrame1280x720, Level50, GameScene{"TrackGamePlay", 50, false, 2})
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_GameSceneFrame1280x720, OpenWorld, GameScene{"Terrain", 1, false, 2})
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  // Mesa's software renderer with two threads, as on the two-core machine the target is for.
  setenv("LP_NUM_THREADS", "2", 0);
  benchmark::Initialize(&argc, argv);
  for (int i = 1; i + 1 < argc; ++i) {
    const std::string_view flag = argv[i], line = argv[i + 1];
    const auto equals = line.find('=');
    if (flag != "--set" || equals == std::string_view::npos) continue;
    overrides().settings[std::string(line.substr(0, equals))] =
        std::string(line.substr(equals + 1));
    ++i;
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
