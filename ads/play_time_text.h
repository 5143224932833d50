#pragma once

#include <string>

// Play time as hours, minutes and seconds, "h:m:s" with no leading zeros (3725.6 s is "1:2:5").
namespace PlayTimeText {
std::string Format(float seconds);

// Adds frame after frame to a 32-bit seconds field. A float sum of 1/60 s steps drifts by
// seconds within an hour, so the sum is kept in double and the field follows it; a value
// written into the field from outside is taken over.
class Clock {
 public:
  void Advance(float& field, float seconds);

 private:
  double total_ = 0;
  float shown_ = 0;
};
}  // namespace PlayTimeText
