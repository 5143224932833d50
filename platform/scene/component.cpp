/*
 * Connects a component to the runtime that drives it. Memory comes from the component pool, while
 * delayed calls, tasks and destruction are forwarded to the current Runtime with the component as
 * their owner. Apart from setEnabled, which checks first, the forwarding methods need a current
 * runtime.
 */
#include "engine/component.h"

#include "platform/runtime.h"
#include "platform/scene/component_pool.h"

namespace engine {

Component::~Component() = default;

void* Component::operator new(std::size_t size) {
  return allocateComponent(size);
}

// Over-aligned components are rare; they take the general heap.
void* Component::operator new(std::size_t size, std::align_val_t alignment) {
  return ::operator new(size, alignment);
}

// The size must match the one given to operator new, because it alone decides between pool and
// general heap and picks the free list the memory returns to.
void Component::operator delete(void* memory, std::size_t size) {
  releaseComponent(memory, size);
}

void Component::operator delete(void* memory, std::size_t size, std::align_val_t alignment) {
  ::operator delete(memory, size, alignment);
}

void Component::setEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // Before creation, or in a scene that isn't live, just the flag changes;
  // Runtime::createAndEnable reads it later.
  if (created_ && object_->scene().isLive() && Runtime::exists())
    Runtime::current().lifecycle().enabledChanged(*this);
}

void Component::callLater(std::string name, float delay, std::function<void()> action) {
  // The -1.0 sits where callRepeating passes its interval, which is clamped to 0 or more so that
  // the two kinds can't be confused.
  Runtime::current().addDelayedCall(*this, std::move(name), delay, -1.0, std::move(action));
}

void Component::callRepeating(std::string name, float delay, float interval,
                              std::function<void()> action) {
  Runtime::current().addDelayedCall(*this, std::move(name), delay, std::max(interval, 0.0f),
                                    std::move(action));
}

void Component::cancelCall(const std::string& name) {
  Runtime::current().cancelDelayedCall(*this, name);
}

void Component::cancelAllCalls() {
  Runtime::current().cancelDelayedCalls(*this);
}

bool Component::isCallPending(const std::string& name) const {
  return Runtime::current().hasDelayedCall(*this, name);
}

TaskHandle Component::startTask(Task task) {
  return Runtime::current().startTask(*this, std::move(task));
}

void Component::stopTask(const TaskHandle& task) {
  Runtime::current().stopTask(task);
}

void Component::stopAllTasks() {
  Runtime::current().stopTasksOf(*this);
}

// Destruction is queued, not immediate: the object stays usable until Runtime::processDestroys
// reaches the request.
void destroy(SceneObject& object) {
  Runtime::current().requestDestroy(object, 0.0);
}
void destroy(SceneObject& object, float delay) {
  Runtime::current().requestDestroy(object, delay);
}
void destroy(Component& component) {
  Runtime::current().requestDestroy(component);
}

}  // namespace engine
