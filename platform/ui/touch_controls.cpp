#include "engine/touch_controls.h"

#include "engine/time.h"
#include "engine/ui.h"

namespace engine {

void TouchAxisButton::onPointerDown(Vec2) {
  held_ = true;
}

void TouchAxisButton::onPointerUp() {
  held_ = false;
  released_ = true;
}

void TouchAxisButton::onDisabled() {
  if (held_ || current_ != 0) Input::setAxis(axis, 0);
  held_ = false;
  released_ = false;
  current_ = 0;
}

void TouchAxisButton::onFrame() {
  if (held_) {
    current_ = rampPerSecond > 0
                   ? moveTowards(current_, value, rampPerSecond * Time::unscaledFrameDuration())
                   : value;
    Input::setAxis(axis, current_);
  } else if (released_) {
    // Let go: back to rest at once, written once so the keyboard and other controls can
    // take the axis over again.
    released_ = false;
    current_ = 0;
    Input::setAxis(axis, 0);
  }
}

void TouchKeyButton::onPointerDown(Vec2) {
  Input::setKey(key, true);
}

void TouchKeyButton::onPointerUp() {
  Input::setKey(key, false);
}

void TouchKeyButton::onDisabled() {
  if (Input::key(key)) Input::setKey(key, false);
}

float TouchSteeringWheel::pointerAngle(Vec2 point) const {
  const Vec4 area =
      object().component<UiRect>() ? object().component<UiRect>()->screenRect() : Vec4{0, 0, 0, 0};
  const Vec2 centre{area.x + area.z * 0.5f, area.y + area.w * 0.5f};
  // Clockwise positive, the way the wheel turns for a right turn.
  return -std::atan2(point.y - centre.y, point.x - centre.x) * kRadToDeg;
}

void TouchSteeringWheel::onPointerDown(Vec2 point) {
  held_ = true;
  grabAngle_ = pointerAngle(point) - angle_;
}

void TouchSteeringWheel::onPointerDrag(Vec2 point) {
  if (!held_) return;
  // Follow the pointer along the shorter arc from the last angle, so a full circle of the
  // pointer never flips the wheel from one lock to the other.
  const float wanted = angle_ + deltaAngle(angle_, pointerAngle(point) - grabAngle_);
  angle_ = clamp(wanted, -maxAngle, maxAngle);
  grabAngle_ = pointerAngle(point) - angle_;
}

void TouchSteeringWheel::onPointerUp() {
  held_ = false;
}

void TouchSteeringWheel::onDisabled() {
  if (held_ || angle_ != 0) Input::setAxis(axis, 0);
  held_ = false;
  angle_ = 0;
  wasTurned_ = false;
  transform().setLocalEulerAngles({0, 0, 0});
}

void TouchSteeringWheel::onFrame() {
  if (!held_) angle_ = moveTowards(angle_, 0, returnSpeed * Time::unscaledFrameDuration());
  const bool turned = held_ || angle_ != 0;
  if (turned || wasTurned_) {
    Input::setAxis(axis, maxAngle > 0 ? clamp(angle_ / maxAngle, -1, 1) : 0);
    transform().setLocalEulerAngles({0, 0, -angle_});
  }
  wasTurned_ = turned;
}

}  // namespace engine
