/*
 * Runs two kinds of deferred work on the runtime's clock: tasks, resumed once their wait condition
 * holds, and delayed calls, run when scaled time reaches their due time. Starting a task runs it
 * to its first wait at once; later steps come from runTasks, which then drops the finished ones.
 * Both kinds remember an owner component, so they can be stopped by owner. Stopping a task only
 * sets a flag, while cancelling a call removes its entry immediately.
 */
#include <algorithm>

#include "engine/log.h"
#include "platform/runtime.h"

namespace engine {

namespace {
// A wait stamped with frame N is not ready before frame N + 1, whatever its kind, so even a wait
// of zero seconds gives up one frame.
bool isReady(const WaitCondition& wait, const Runtime::Clock& clock) {
  if (clock.frameCount <= wait.afterFrame) return false;
  switch (wait.kind) {
    case WaitCondition::Kind::Nothing:
    case WaitCondition::Kind::NextFrame:
      return true;
    case WaitCondition::Kind::ScaledTime:
      return clock.scaledTime >= wait.until - 1e-9;
    case WaitCondition::Kind::RealTime:
      return clock.realTime >= wait.until - 1e-9;
    case WaitCondition::Kind::Predicate:
      return !wait.ready || wait.ready();
  }
  return true;
}
}  // namespace

// Runs a task to its next wait; a task that threw is stopped and logged with its owner's name.
void Runtime::resumeTask(TaskState& state) {
  state.handle.resume();
  if (!state.error) return;
  state.stopped = true;
  try {
    std::rethrow_exception(state.error);
  } catch (const std::exception& e) {
    reportFailure(*state.owner, "task", e.what());
  } catch (...) {
    reportFailure(*state.owner, "task", "unknown exception");
  }
}

TaskHandle Runtime::startTask(Component& owner, Task task) {
  std::shared_ptr<TaskState> state = task.state();
  if (!state || state->done()) return TaskHandle(state);
  if (!owner.object().activeInHierarchy() || owner.destroyed_) {
    Log::warning("Task not started: " + owner.name() + " is inactive");
    state->stopped = true;
    return TaskHandle(state);
  }
  state->owner = &owner;
  tasks_.push_back(state);
  // The first step runs at once, inside this call.
  resumeTask(*state);
  return TaskHandle(state);
}

void Runtime::runTasks() {
  // Walks by index and holds its own shared pointer, because a resumed task may start others and
  // make the vector reallocate.
  for (std::size_t i = 0; i < tasks_.size(); ++i) {
    std::shared_ptr<TaskState> state = tasks_[i];
    if (state->done() || !isReady(state->wait, clock_)) continue;
    // Cleared before resuming, so the wait that the task sets during this step is the one that
    // remains.
    state->wait = {};
    resumeTask(*state);
  }
  std::erase_if(tasks_, [](const auto& s) { return s->done(); });
}

void Runtime::stopTasksOf(const Component& owner) {
  for (auto& state : tasks_)
    if (state->owner == &owner) state->stopped = true;
}

void Runtime::stopTask(const TaskHandle& handle) {
  if (handle.state()) handle.state()->stopped = true;
}

void Runtime::addDelayedCall(Component& owner, std::string name, double delay, double interval,
                             std::function<void()> action) {
  calls_.push_back({Ref<Component>(owner), &owner, std::move(name), clock_.scaledTime + delay,
                    interval, std::move(action), callOrder_++});
}

void Runtime::cancelDelayedCall(const Component& owner, const std::string& name) {
  std::erase_if(calls_,
                [&](const DelayedCall& c) { return c.ownerKey == &owner && c.name == name; });
}

void Runtime::cancelDelayedCalls(const Component& owner) {
  std::erase_if(calls_, [&](const DelayedCall& c) { return c.ownerKey == &owner; });
}

bool Runtime::hasDelayedCall(const Component& owner, const std::string& name) const {
  return std::any_of(calls_.begin(), calls_.end(), [&](const DelayedCall& c) {
    return c.ownerKey == &owner && c.name == name && c.owner;
  });
}

void Runtime::runDelayedCalls() {
  // Due calls are noted as time and order number first, because an action may add or cancel calls
  // and so invalidate iterators into calls_. Sorting runs earlier times first, and equal times in
  // the order they were added.
  std::vector<std::pair<double, std::uint64_t>> due;
  for (const auto& c : calls_)
    if (c.due <= clock_.scaledTime + 1e-9) due.emplace_back(c.due, c.order);
  std::sort(due.begin(), due.end());
  for (const auto& [when, order] : due) {
    auto it = std::find_if(calls_.begin(), calls_.end(),
                           [order = order](const DelayedCall& c) { return c.order == order; });
    if (it == calls_.end()) continue;  // cancelled by an earlier call this frame
    Component* owner = it->owner.get();
    std::function<void()> action = it->action;
    if (!owner || it->interval < 0) {
      calls_.erase(it);
    } else {
      // Counts on from the due time, not from now, so the rhythm holds: due at 1.0 with interval
      // 0.5 and run at 1.1, the call is next due at 1.5.
      it->due += std::max(it->interval, 1e-6);
    }
    if (owner) guarded(*owner, "delayed call", action);
  }
}

}  // namespace engine
