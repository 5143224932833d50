/*
 * Turns key states into a gradual axis value, and decides when a device may write it.
 */
#include "platform/desktop/ramped_axis.h"

#include "engine/math.h"

namespace desktop {

float RampedAxis::update(float seconds) {
  const float target = negative_ == positive_ ? 0.0f : (positive_ ? 1.0f : -1.0f);
  // Steering from 0.8 to the left starts at 0, not 0.8.
  if (target != 0 && value_ * target < 0) value_ = 0;
  const float speed = target == 0 ? fall_ : ramp_;
  value_ = engine::moveTowards(value_, target, speed * seconds);
  return value_;
}

bool AxisWriter::shouldWrite(bool driving) {
  const bool write = driving || wasDriving_;
  wasDriving_ = driving;
  return write;
}

}  // namespace desktop
