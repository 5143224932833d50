#pragma once

#include <any>
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace engine {

class Component;

// What a suspended task waits for before the scheduler resumes it.
struct WaitCondition {
  enum class Kind { Nothing, NextFrame, ScaledTime, RealTime, Predicate };
  Kind kind = Kind::Nothing;
  double until = 0;             // for the two time kinds
  long long afterFrame = -1;    // resume only in a later frame than this one
  std::function<bool()> ready;  // for Predicate
};

// Shared between a running task, the scheduler and every handle to it.
struct TaskState {
  std::coroutine_handle<> handle;
  WaitCondition wait;
  std::any lastYielded;
  std::exception_ptr error;
  Component* owner = nullptr;
  bool finished = false;
  bool stopped = false;
  ~TaskState();
  bool done() const { return finished || stopped; }
};

// A resumable task: a C++20 coroutine owned by a component and advanced by the main loop.
// `co_await` one of the waits below; `co_yield value` keeps the value and waits one frame.
class Task {
 public:
  struct promise_type {
    TaskState* state = nullptr;  // the state owns this frame, so it outlives the promise
    Task get_return_object();
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept {
      state->finished = true;
      return {};
    }
    void return_void() {}
    void unhandled_exception() { state->error = std::current_exception(); }
    template <class T>
    std::suspend_always yield_value(T&& value);
  };

  Task() = default;
  explicit Task(std::shared_ptr<TaskState> state) : state_(std::move(state)) {}
  Task(Task&&) noexcept = default;
  Task& operator=(Task&&) noexcept = default;

  const std::shared_ptr<TaskState>& state() const { return state_; }

  // Awaiting a task runs it under the awaiting task's owner and resumes when it ends.
  bool await_ready() const noexcept { return !state_ || state_->done(); }
  void await_suspend(std::coroutine_handle<promise_type> awaiting);
  void await_resume() const noexcept {}

 private:
  std::shared_ptr<TaskState> state_;
};

// A handle to a started task.
class TaskHandle {
 public:
  TaskHandle() = default;
  explicit TaskHandle(std::shared_ptr<TaskState> state) : state_(std::move(state)) {}
  bool done() const { return !state_ || state_->done(); }
  bool running() const { return state_ && !state_->done(); }
  const std::shared_ptr<TaskState>& state() const { return state_; }
  const std::any& lastYielded() const;

 private:
  std::shared_ptr<TaskState> state_;
};

namespace detail {
long long currentFrame();
double scaledNow();
double realNow();
void setWait(TaskState& state, WaitCondition wait);
TaskHandle startChild(TaskState& parent, Task child);
}  // namespace detail

template <class T>
std::suspend_always Task::promise_type::yield_value(T&& value) {
  state->lastYielded = std::any(std::forward<T>(value));
  detail::setWait(*state, {WaitCondition::Kind::NextFrame, 0, detail::currentFrame(), {}});
  return {};
}

// Waits. Each resumes in a later frame than the one it was awaited in, at the earliest.
struct Wait {
  WaitCondition condition;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<Task::promise_type> h) const {
    detail::setWait(*h.promise().state, condition);
  }
  void await_resume() const noexcept {}
};

Wait nextFrame();
Wait waitSeconds(float seconds);      // scaled time: never ends while the time scale is 0
Wait waitRealSeconds(float seconds);  // unscaled time
Wait waitUntil(std::function<bool()> ready);

// Waits for anything that reports `isDone()`: a scene load, a download, a video preparation.
template <class Pending>
Wait waitFor(std::shared_ptr<Pending> pending) {
  return waitUntil([p = std::move(pending)] { return !p || p->isDone(); });
}

}  // namespace engine
