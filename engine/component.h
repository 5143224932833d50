#pragma once

#include <cstdint>
#include <functional>
#include <new>
#include <string>
#include <type_traits>

#include "engine/ref.h"
#include "engine/scene_object.h"
#include "engine/task.h"

namespace engine {

class Collider;

// Behaviour attached to a scene object. The runtime calls the lifecycle callbacks below; a
// callback that throws is logged with its object's name and the loop goes on.
class Component : public Tracked {
 public:
  Component() = default;
  ~Component() override;

  // Components come from a pool of their own, so a frame's walk over them stays in few pages.
  static void* operator new(std::size_t size);
  static void* operator new(std::size_t size, std::align_val_t alignment);
  static void operator delete(void* memory, std::size_t size);
  static void operator delete(void* memory, std::size_t size, std::align_val_t alignment);

  SceneObject& object() const { return *object_; }
  Transform& transform() const { return object_->transform(); }
  const std::string& name() const { return object_->name(); }

  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  bool isActiveAndEnabled() const { return enabled_ && object_->activeInHierarchy(); }

  // Named delayed calls, counted in scaled time. A repeating call first runs after `delay`.
  void callLater(std::string name, float delay, std::function<void()> action);
  void callRepeating(std::string name, float delay, float interval, std::function<void()> action);
  void cancelCall(const std::string& name);
  void cancelAllCalls();
  bool isCallPending(const std::string& name) const;

  // Resumable tasks live until they finish, until this component's object is deactivated or
  // destroyed, or until stopped.
  TaskHandle startTask(Task task);
  void stopTask(const TaskHandle& task);
  void stopAllTasks();

  // Lifecycle, in plain words.
  virtual void onCreated() {}
  virtual void onStart() {}
  virtual void onEnabled() {}
  virtual void onDisabled() {}
  virtual void onFrame() {}
  virtual void onAfterFrame() {}
  virtual void onPhysicsStep() {}
  virtual void onTriggerContact(Collider& /*other*/) {}
  virtual void onTriggerLeave(Collider& /*other*/) {}
  virtual void onGuiPass() {}
  // Before a frame is drawn or its poses are read (a window, a screenshot, a test), after the
  // frame's own callbacks; a parent's components hear it before their children's. Parts that
  // are only seen are placed here, so frames nobody draws cost nothing.
  virtual void onBeforeDraw() {}
  virtual void onInverseKinematics(int /*layer*/) {}
  virtual void onApplicationPause(bool /*paused*/) {}
  virtual void onApplicationQuit() {}
  virtual void onDestroyed() {}

  // The per-frame callbacks a class defines, found when a component of it is added, so the
  // runtime walks only the components that have something to do in each pass.
  enum FrameCallback : std::uint8_t {
    kPhysicsStep = 1 << 0,
    kFrame = 1 << 1,
    kAfterFrame = 1 << 2,
    kGuiPass = 1 << 3,
    kBeforeDraw = 1 << 4,
  };
  static constexpr std::size_t kFrameCallbackKinds = 5;
  template <class T>
  static constexpr std::uint8_t frameCallbacksOf();

 private:
  friend class SceneObject;
  friend class Runtime;
  SceneObject* object_ = nullptr;
  bool enabled_ = true;
  bool created_ = false;
  bool started_ = false;
  bool live_ = false;  // created and enabled callbacks delivered while active
  bool destroyed_ = false;
  std::uint8_t frameCallbacks_ = 0;
  std::uint32_t registryIndex_ = 0;
};

namespace detail {
// Sees the callbacks of T even where it overrides them as protected. A callback's member
// pointer names the class that last defined it: Component's own when nothing overrides it.
template <class T>
struct CallbackProbe : T {
  using T::onAfterFrame;
  using T::onBeforeDraw;
  using T::onFrame;
  using T::onGuiPass;
  using T::onPhysicsStep;
};
}  // namespace detail

template <class T>
constexpr std::uint8_t Component::frameCallbacksOf() {
  // A final class cannot be derived from; its callbacks are seen where they are public.
  using Probe = std::conditional_t<std::is_final_v<T>, T, detail::CallbackProbe<T>>;
  using Empty = void (Component::*)();
  return (std::is_same_v<decltype(&Probe::onPhysicsStep), Empty> ? 0 : kPhysicsStep) |
         (std::is_same_v<decltype(&Probe::onFrame), Empty> ? 0 : kFrame) |
         (std::is_same_v<decltype(&Probe::onAfterFrame), Empty> ? 0 : kAfterFrame) |
         (std::is_same_v<decltype(&Probe::onGuiPass), Empty> ? 0 : kGuiPass) |
         (std::is_same_v<decltype(&Probe::onBeforeDraw), Empty> ? 0 : kBeforeDraw);
}

// Destroys an object (with its children) or a component at the end of the frame.
void destroy(SceneObject& object);
void destroy(Component& component);
void destroy(SceneObject& object, float delay);

}  // namespace engine
