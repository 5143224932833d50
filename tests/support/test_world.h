#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/log.h"
#include "engine/scene.h"
#include "engine/ui.h"
#include "platform/runtime.h"

// A headless engine for one test: null backends, a temporary data folder, a fixed frame.
class TestWorld {
 public:
  explicit TestWorld(engine::RuntimeConfig config = {});
  ~TestWorld();

  engine::Runtime& runtime() { return *runtime_; }
  engine::LogCapture& log() { return log_; }

  // Adds a scene to the build list; the first one added is loaded by start().
  void addScene(const std::string& name, std::function<void(engine::Scene&)> build);
  void start(const std::string& scene = "");
  // A scene with one empty root object, started at once: the quickest fixture.
  engine::SceneObject& startWithObject(const std::string& name = "Root");

  void runFrames(int count) { runtime_->runFrames(count); }
  void runSeconds(double seconds) { runtime_->runSeconds(seconds); }
  // Runs frames until `done` holds, for at most `seconds` of the game's real time; says whether
  // it came to hold.
  bool runUntil(const std::function<bool()>& done, double seconds);
  bool press(const std::string& path);
  void setAxis(const std::string& name, float value);
  void loadScene(const std::string& name);
  std::string activeScene() const;
  engine::SceneObject* find(const std::string& path) const;

 private:
  engine::LogCapture log_;
  std::unique_ptr<engine::Runtime> runtime_;
};

// The same for a runtime of its own (a booted game).
bool runUntil(engine::Runtime& runtime, const std::function<bool()>& done, double seconds);

// The game's real build list on a fresh data folder, as the executable boots it.
std::unique_ptr<engine::Runtime> bootRealGame(engine::RuntimeConfig config = {});
