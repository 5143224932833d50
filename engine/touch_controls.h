#pragma once

#include <string>

#include "engine/input.h"
#include "engine/pointer.h"

namespace engine {

// The touch-controls package: on-screen controls that feed Input's named axes and keys while
// a pointer holds them. Put one on a widget object (with a UiRect and an Image).

// Arrow buttons and pedals: held, the axis ramps towards `value`; let go, it reads 0 again.
class TouchAxisButton : public PointerHandler {
 public:
  std::string axis = "Horizontal";
  float value = 1;
  float rampPerSecond = 4;  // 0 or less: at once
  bool held() const { return held_; }

  void onPointerDown(Vec2 point) override;
  void onPointerUp() override;
  void onDisabled() override;
  void onFrame() override;

 private:
  bool held_ = false;
  bool released_ = false;
  float current_ = 0;
};

// A held key, for example the hand brake on Space.
class TouchKeyButton : public PointerHandler {
 public:
  int key = Keys::kSpace;
  void onPointerDown(Vec2 point) override;
  void onPointerUp() override;
  void onDisabled() override;
};

// A steering wheel turned by dragging around its centre; the axis is the turn over
// `maxAngle`, and the widget turns with it. Let go, it winds back to the centre.
class TouchSteeringWheel : public PointerHandler {
 public:
  std::string axis = "Horizontal";
  float maxAngle = 180;                   // degrees of turn at full lock
  float returnSpeed = 540;                // degrees per second back to the centre
  float angle() const { return angle_; }  // positive: turned clockwise, steering right

  void onPointerDown(Vec2 point) override;
  void onPointerDrag(Vec2 point) override;
  void onPointerUp() override;
  void onDisabled() override;
  void onFrame() override;

 private:
  float pointerAngle(Vec2 point) const;
  bool held_ = false;
  bool wasTurned_ = false;
  float angle_ = 0;
  float grabAngle_ = 0;
};

}  // namespace engine
