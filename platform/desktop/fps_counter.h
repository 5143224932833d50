#pragma once

#include <functional>
#include <string>

namespace desktop {

// Counts drawn frames and, once a second while it is on, reports the frames of that second
// and the slowest frame among them.
class FpsCounter {
 public:
  explicit FpsCounter(std::function<void(const std::string&)> report, bool on = false)
      : report_(std::move(report)), on_(on) {}
  void toggle() { on_ = !on_; }
  bool on() const { return on_; }
  // One frame that took `seconds`.
  void frame(double seconds);

 private:
  std::function<void(const std::string&)> report_;
  bool on_;
  double elapsed_ = 0;
  double slowest_ = 0;
  int frames_ = 0;
};

}  // namespace desktop
