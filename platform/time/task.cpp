/*
 * Ties coroutine tasks to the runtime's scheduler. Creating a task makes the shared TaskState that
 * owns the coroutine frame, and the wait functions build the conditions that decide when it is
 * resumed. Awaiting another task starts it under the parent's owner and leaves the parent waiting
 * for it to be done.
 */
#include "engine/task.h"

#include "engine/component.h"
#include "platform/runtime.h"

namespace engine {

TaskState::~TaskState() {
  if (handle) handle.destroy();
}

Task Task::promise_type::get_return_object() {
  auto owned = std::make_shared<TaskState>();
  owned->handle = std::coroutine_handle<promise_type>::from_promise(*this);
  // A raw pointer, since the state owns the frame this promise lives in; a shared one would keep
  // both alive forever.
  state = owned.get();
  return Task(std::move(owned));
}

void Task::await_suspend(std::coroutine_handle<promise_type> awaiting) {
  TaskState& parent = *awaiting.promise().state;
  // The child's first step runs inside this call, so it may be done already when the parent's wait
  // is set; the parent still resumes no sooner than the next frame.
  const TaskHandle child = detail::startChild(parent, std::move(*this));
  detail::setWait(parent, {WaitCondition::Kind::Predicate, 0, detail::currentFrame(),
                           [child] { return child.done(); }});
}

const std::any& TaskHandle::lastYielded() const {
  static const std::any kNothing;
  return state_ ? state_->lastYielded : kNothing;
}

namespace detail {

long long currentFrame() {
  return Runtime::current().clock().frameCount;
}
double scaledNow() {
  return Runtime::current().clock().scaledTime;
}
double realNow() {
  return Runtime::current().clock().realTime;
}

void setWait(TaskState& state, WaitCondition wait) {
  state.wait = std::move(wait);
}

TaskHandle startChild(TaskState& parent, Task child) {
  if (!parent.owner) return TaskHandle(child.state());
  return Runtime::current().startTask(*parent.owner, std::move(child));
}

}  // namespace detail

Wait nextFrame() {
  return {{WaitCondition::Kind::NextFrame, 0, detail::currentFrame(), {}}};
}

Wait waitSeconds(float seconds) {
  return {
      {WaitCondition::Kind::ScaledTime, detail::scaledNow() + seconds, detail::currentFrame(), {}}};
}

Wait waitRealSeconds(float seconds) {
  return {{WaitCondition::Kind::RealTime, detail::realNow() + seconds, detail::currentFrame(), {}}};
}

Wait waitUntil(std::function<bool()> ready) {
  return {{WaitCondition::Kind::Predicate, 0, detail::currentFrame(), std::move(ready)}};
}

}  // namespace engine
