#include "ads/play_time_text.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace PlayTimeText {

namespace {
// Truncates toward zero; a time beyond what a counter can hold (or not a number) reads as its
// bound rather than overflowing.
std::int64_t truncated(double value) {
  constexpr double kMax = 9.0e15;
  if (std::isnan(value)) return 0;
  return static_cast<std::int64_t>(std::trunc(std::fmax(-kMax, std::fmin(kMax, value))));
}
}  // namespace

std::string Format(float seconds) {
  const double s = seconds;
  const std::int64_t h = truncated(s / 3600.0);
  const float r = static_cast<float>(s - static_cast<double>(h) * 3600.0);
  const std::int64_t m = truncated(r / 60.0);
  const std::int64_t sec = truncated(r - static_cast<double>(m) * 60.0);
  return std::to_string(h) + ":" + std::to_string(m) + ":" + std::to_string(sec);
}

void Clock::Advance(float& field, float seconds) {
  if (field != shown_) total_ = field;
  total_ += seconds;
  shown_ = static_cast<float>(total_);
  field = shown_;
}

}  // namespace PlayTimeText
