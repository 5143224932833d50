/*
 * Decides each frame whether the driving controls should show and moves one shared alpha towards
 * that, writing it to every live group.
 */
#include "content/hud/touch_controls_visibility.h"

#include "engine/device.h"
#include "engine/input.h"
#include "engine/pointer.h"
#include "engine/time.h"

void TouchControlsVisibility::onStart() {
  shown_ = engine::Device::platform() == engine::Platform::Android;
  alpha_ = shown_ ? 1.0f : 0.0f;
  for (auto& group : groups)
    if (group) group->alpha = alpha_;
}

bool TouchControlsVisibility::anyHeld() const {
  for (const auto& group : groups) {
    if (!group) continue;
    for (auto* control : group->object().componentsInChildren<engine::PointerHandler>())
      if (engine::Pointer::holds(control->object())) return true;
  }
  return false;
}

void TouchControlsVisibility::onFrame() {
  if (engine::Device::platform() == engine::Platform::Android || anyHeld()) {
    shown_ = true;
  } else {
    // With any other last device shown_ keeps its value, so moving a mouse alone reveals nothing.
    const engine::InputDevice last = engine::Input::lastDevice();
    if (last == engine::InputDevice::Keyboard || last == engine::InputDevice::Gamepad)
      shown_ = false;
  }
  // Unscaled time keeps the fade running while the game's time is slowed or stopped; a frame of
  // 0.018 s in a 0.18 s fade moves alpha by 0.1.
  const float step = fadeSeconds > 0 ? engine::Time::unscaledFrameDuration() / fadeSeconds : 1;
  alpha_ = engine::moveTowards(alpha_, shown_ ? 1.0f : 0.0f, step);
  for (auto& group : groups)
    if (group) group->alpha = alpha_;
}
