#pragma once

namespace desktop {

// Two digital keys as one smooth axis: it moves towards the pressed side at `ramp` units per
// second, back to rest at `fall`, and jumps to zero first when the direction reverses, so a
// tap steers a little and a hold steers fully.
class RampedAxis {
 public:
  explicit RampedAxis(float ramp = 4.0f, float fall = 6.0f) : ramp_(ramp), fall_(fall) {}
  void setKeys(bool negative, bool positive) {
    negative_ = negative;
    positive_ = positive;
  }
  float update(float seconds);
  float value() const { return value_; }
  // Held, or still on its way back to rest.
  bool active() const { return negative_ != positive_ || value_ != 0; }
  void reset() {
    negative_ = positive_ = false;
    value_ = 0;
  }

 private:
  float ramp_;
  float fall_;
  bool negative_ = false;
  bool positive_ = false;
  float value_ = 0;
};

// Writes an axis only while a device drives it, plus once more when it comes to rest, so
// the keyboard, a gamepad, on-screen controls and scenarios can share one axis.
class AxisWriter {
 public:
  // Whether to write this frame, given whether the device drives the axis now.
  bool shouldWrite(bool driving);

 private:
  bool wasDriving_ = false;
};

}  // namespace desktop
