/*
 * Drives an engine runtime from a test: scenes go in, one is started, then frames are stepped
 * while objects are looked up and pressed by path. A TestWorld holds just the scenes its test
 * adds, while bootRealGame fills in the default settings and adds the whole build list. Both set
 * the log echo before the runtime is built.
 */
#include "tests/support/test_world.h"

#include <cstdlib>

#include "content/build_list.h"
#include "core/data_files.h"
#include "engine/input.h"
#include "engine/scenes.h"
#include "platform/log.h"

namespace {
bool echoWanted() {
  // Being set is what counts, so even an empty value turns the echo on.
  return std::getenv("OFFROAD_TEST_LOG") != nullptr;
}
}  // namespace

TestWorld::TestWorld(engine::RuntimeConfig config) {
  engine::setLogEcho(echoWanted());
  runtime_ = std::make_unique<engine::Runtime>(std::move(config));
}

TestWorld::~TestWorld() {
  runtime_.reset();
}

void TestWorld::addScene(const std::string& name, std::function<void(engine::Scene&)> build) {
  runtime_->addScene({name, {std::move(build)}});
}

void TestWorld::start(const std::string& scene) {
  runtime_->start(scene);
}

engine::SceneObject& TestWorld::startWithObject(const std::string& name) {
  addScene("Fixture", [name](engine::Scene& scene) { scene.createObject(name); });
  start("Fixture");
  return *runtime_->activeScene()->roots().front();
}

bool runUntil(engine::Runtime& runtime, const std::function<bool()>& done, double seconds) {
  const double giveUp = runtime.clock().realTime + seconds;
  while (!done()) {
    // The condition is tested before the time, so one that already holds runs no frame, and one
    // met by the last frame still counts.
    if (runtime.clock().realTime >= giveUp) return false;
    runtime.runFrames(1);
  }
  return true;
}

bool TestWorld::runUntil(const std::function<bool()>& done, double seconds) {
  // Without the leading colons the name would find this member, which hides the free function.
  return ::runUntil(*runtime_, done, seconds);
}

bool TestWorld::press(const std::string& path) {
  engine::SceneObject* object = engine::findByPath(path);
  auto* button = object ? object->component<engine::Button>() : nullptr;
  return button && button->press();
}

void TestWorld::setAxis(const std::string& name, float value) {
  engine::Input::setAxis(name, value);
}

void TestWorld::loadScene(const std::string& name) {
  engine::Scenes::load(name);
  runtime_->frame();
}

std::string TestWorld::activeScene() const {
  return engine::Scenes::activeSceneName();
}

engine::SceneObject* TestWorld::find(const std::string& path) const {
  return engine::findByPath(path);
}

std::unique_ptr<engine::Runtime> bootRealGame(engine::RuntimeConfig config) {
  engine::setLogEcho(echoWanted());
  // emplace leaves existing keys alone, so the caller's settings win over the defaults.
  for (auto& [key, value] : GameData::defaultSettings()) config.settings.emplace(key, value);
  auto runtime = std::make_unique<engine::Runtime>(std::move(config));
  for (auto& recipe : content::buildList()) runtime->addScene(std::move(recipe));
  runtime->start();
  return runtime;
}
