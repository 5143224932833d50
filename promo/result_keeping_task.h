#pragma once

#include <any>
#include <memory>
#include <optional>

#include "engine/task.h"

// Runs another task (awaited through `run()`, once) and keeps the last value it yielded, so a
// caller can wait for a download step and then read whether it succeeded.
class ResultKeepingTask {
 public:
  explicit ResultKeepingTask(engine::Task task) : task_(std::move(task)), state_(task_.state()) {}

  engine::Task run() { return std::move(task_); }

  template <class T>
  std::optional<T> result() const {
    if (!state_) return std::nullopt;
    if (const T* value = std::any_cast<T>(&state_->lastYielded)) return *value;
    return std::nullopt;
  }

 private:
  engine::Task task_;
  std::shared_ptr<engine::TaskState> state_;
};
