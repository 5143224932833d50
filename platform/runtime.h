#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/component.h"
#include "engine/device.h"
#include "engine/scene.h"
#include "engine/scenes.h"
#include "engine/task.h"
#include "engine/template.h"
#include "platform/store/preference_backend.h"

namespace engine {

// A service of the engine that takes part in the main loop (physics, web, audio, rendering).
// Services are created on first use and hear the loop's phases in creation order.
class Service {
 public:
  virtual ~Service() = default;
  virtual void beginFrame() {}
  virtual void physicsStep(float /*step*/) {}
  virtual void endOfFrame() {}
  // Called before a scene is torn down, so a service can drop what belongs to it.
  virtual void sceneUnloading(Scene& /*scene*/) {}
};

struct RuntimeConfig {
  float frameDuration = 1.0f / 60.0f;  // headless fixed frame; 0 measures the real clock
  float physicsStep = 0.02f;
  std::uint64_t seed = 1;
  std::filesystem::path dataDir;  // empty: a fresh temporary folder
  Platform platform = Platform::Desktop;
  bool headless = true;
  std::map<std::string, std::string> settings;
};

class BackgroundLoad;

// Our engine: owns the scenes, the clock, the scheduler and the services; one frame at a time.
class Runtime {
 public:
  explicit Runtime(RuntimeConfig config = {});
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  static Runtime& current();
  static bool exists();

  const RuntimeConfig& config() const { return config_; }
  const std::filesystem::path& dataDir() const { return dataDir_; }

  // Build list.
  void addScene(SceneRecipe recipe);
  bool hasScene(const std::string& name) const;
  std::vector<std::string> buildList() const;

  // Loads the first scene of the build list (or the named one) at once and activates it.
  void start(const std::string& firstScene = "");
  void frame();
  void frame(float realDuration);
  void runFrames(int count);
  void runSeconds(double seconds);
  // Brings what is only seen up to date with the simulation; renderers call it before drawing.
  void prepareDrawing();
  void quitApplication();
  bool quitRequested() const { return quitRequested_; }

  // Scenes.
  Scene* activeScene() const { return active_.get(); }
  Scene& keptScene() { return *kept_; }
  void loadNow(const std::string& name);
  std::shared_ptr<SceneLoad> loadInBackground(const std::string& name, bool allowActivation);
  std::shared_ptr<SceneLoad> unloadInBackground(const std::string& name);
  std::vector<SceneObject*> rootObjects() const;

  // Services.
  template <class T>
  T& service() {
    auto it = serviceIndex_.find(typeid(T));
    if (it != serviceIndex_.end()) return static_cast<T&>(*services_[it->second]);
    auto created = std::make_unique<T>(*this);
    T& ref = *created;
    serviceIndex_.emplace(typeid(T), services_.size());
    services_.push_back(std::move(created));
    return ref;
  }
  template <class T>
  T* findService() {
    auto it = serviceIndex_.find(typeid(T));
    return it == serviceIndex_.end() ? nullptr : static_cast<T*>(services_[it->second].get());
  }

  PreferenceBackend& preferences() { return *preferences_; }
  std::mt19937_64& random() { return random_; }

  // Clock.
  struct Clock {
    float frameDuration = 0;
    float unscaledFrameDuration = 0;
    float timeScale = 1;
    double scaledTime = 0;
    double realTime = 0;
    long long frameCount = 0;
    double physicsAccumulator = 0;
    bool inPhysicsStep = false;
  };
  const Clock& clock() const { return clock_; }
  // For the facades that set the clock (time scale) and tests that stage a moment of it.
  Clock& mutableClock() { return clock_; }

  // Device and input state, read through the engine's facades.
  struct DeviceState {
    Reachability reachability = Reachability::ViaLocalAreaNetwork;
    int qualityLevel = 1;
    int sleepTimeout = -1;
    std::vector<std::string> openedLinks;
  };
  const DeviceState& device() const { return device_; }
  // For the device facade and tests that simulate the network or watch opened links.
  DeviceState& mutableDevice() { return device_; }
  struct InputState {
    std::unordered_map<std::string, float> axes;
    std::unordered_map<int, bool> held;
    std::vector<int> wentDown;
    std::vector<int> wentUp;
    bool back = false;
  };
  const InputState& input() const { return input_; }
  // For the input facade, which the desktop backends and tests feed.
  InputState& mutableInput() { return input_; }

  // What the destroy and template facades ask for.
  void requestDestroy(SceneObject& object, double delay);
  void requestDestroy(Component& component);
  // Builds a template's copy with callbacks held back, then activates it when its scene is live.
  SceneObject& placeCopy(Scene& scene, SceneObject* parent, const Template& recipe,
                         const Vec3& position, const Quat& rotation);

  // The door through which scene objects and components report their own changes; nothing
  // else can call it.
  class Lifecycle {
    friend class Runtime;
    friend class SceneObject;
    friend class Component;
    explicit Lifecycle(Runtime& runtime) : runtime_(runtime) {}
    void componentAttached(Component& component) { runtime_.componentAttached(component); }
    void activeChanged(SceneObject& object) { runtime_.activeChanged(object); }
    void enabledChanged(Component& component) { runtime_.enabledChanged(component); }
    Runtime& runtime_;
  };
  Lifecycle lifecycle() { return Lifecycle(*this); }

  // Scheduler.
  TaskHandle startTask(Component& owner, Task task);
  void stopTasksOf(const Component& owner);
  void stopTask(const TaskHandle& handle);
  void addDelayedCall(Component& owner, std::string name, double delay, double interval,
                      std::function<void()> action);
  void cancelDelayedCall(const Component& owner, const std::string& name);
  void cancelDelayedCalls(const Component& owner);
  bool hasDelayedCall(const Component& owner, const std::string& name) const;

  // Runs one lifecycle callback, logging what it throws with its object's name.
  template <class F>
  void guarded(Component& component, const char* what, F&& callback);

 private:
  static void reportFailure(const Component& component, const char* what, const char* message);
  void componentAttached(Component& component);
  void activeChanged(SceneObject& object);
  void enabledChanged(Component& component);
  void activateTree(SceneObject& root);
  // Runs a recipe's steps with callbacks held back, so nothing is created half built.
  void buildHeld(const std::function<void()>& build);
  struct DelayedCall {
    Ref<Component> owner;
    const Component* ownerKey;
    std::string name;
    double due;
    double interval;  // negative: once
    std::function<void()> action;
    std::uint64_t order;
  };

  void beginFrame(float realDuration);
  void runPhysics();
  void runPendingStarts();
  void runTasks();
  void resumeTask(TaskState& state);
  void runDelayedCalls();
  void forEachLive(Component::FrameCallback which, void (Component::*callback)(), const char* what);
  void registerCreated(Component& component);
  void processLoads();
  void processDestroys();
  void endInputFrame();
  void createAndEnable(Component& c);
  void deliverActivation(SceneObject& object);
  static std::vector<Ref<SceneObject>> childrenOf(
      const std::vector<std::unique_ptr<SceneObject>>& children);
  void deliverDeactivation(SceneObject& object);
  void teardownObject(SceneObject& object);
  void teardownComponent(Component& component);
  void teardownScene(Scene& scene);
  void deleteObject(SceneObject& object);
  void compactRegistry();
  void replaceActiveScene(std::unique_ptr<Scene> next);
  std::unique_ptr<Scene> buildScene(const std::string& name);
  void applicationQuit();

  RuntimeConfig config_;
  std::filesystem::path dataDir_;
  bool ownsDataDir_ = false;
  std::vector<SceneRecipe> buildList_;
  std::unique_ptr<Scene> active_;
  std::unique_ptr<Scene> kept_;
  std::string pendingLoad_;
  std::vector<std::shared_ptr<BackgroundLoad>> loads_;
  std::vector<Component*> registry_;  // every created component, in creation order
  bool registryHasGaps_ = false;
  // For each per-frame callback, the registry slots of the components whose class defines it,
  // in creation order.
  std::array<std::vector<std::uint32_t>, Component::kFrameCallbackKinds> callbackSlots_;
  std::vector<Component*> pendingStarts_;
  std::vector<std::shared_ptr<TaskState>> tasks_;
  std::vector<DelayedCall> calls_;
  std::uint64_t callOrder_ = 0;
  struct PendingDestroy {
    Ref<SceneObject> object;
    Ref<Component> component;
    double due;
  };
  std::vector<PendingDestroy> destroys_;
  int holdActivation_ = 0;
  bool quitRequested_ = false;
  bool quitDelivered_ = false;
  Clock clock_;
  DeviceState device_;
  InputState input_;
  std::unique_ptr<PreferenceBackend> preferences_;
  std::mt19937_64 random_;
  std::unordered_map<std::type_index, std::size_t> serviceIndex_;
  std::vector<std::unique_ptr<Service>> services_;
  Runtime* previous_ = nullptr;
};

template <class F>
void Runtime::guarded(Component& component, const char* what, F&& callback) {
  try {
    callback();
  } catch (const std::exception& error) {
    reportFailure(component, what, error.what());
  } catch (...) {
    reportFailure(component, what, "unknown exception");
  }
}

}  // namespace engine
