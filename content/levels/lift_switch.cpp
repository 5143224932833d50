/*
 * Remembers the last rigid body to touch the trigger and, on each frame the lift is not moving,
 * tests whether that body is over the platform to choose between LiftUp and LiftDown.
 */
#include "content/levels/lift_switch.h"

#include <cmath>

#include "engine/time.h"

namespace {
// A vehicle counts as aboard when its middle is this far inside the platform's ends.
constexpr float kEndMargin = 1.5f;
}  // namespace

void LiftSwitch::onTriggerContact(engine::Collider& other) {
  if (engine::RigidBody* body = other.attachedRigidBody()) rider_ = body;
}

bool LiftSwitch::riderAboard() const {
  const engine::Vec3 local =
      lift->transform().inverseTransformPoint(rider_->transform().position());
  // Measured in the lift's own axes, so it holds at any yaw; at the default 8 m length, z must
  // stay within 2.5 m of the middle.
  return std::abs(local.z) < platformLength * 0.5f - kEndMargin &&
         std::abs(local.x) < platformWidth * 0.5f && local.y > -0.5f;
}

void LiftSwitch::onFrame() {
  if (!lift || !rider_ || lift->Lifting) return;
  const bool aboard = riderAboard();
  if (!lift->IsUp) {
    if (aboard && glm::length(rider_->velocity()) < restSpeed) lift->LiftUp();
    return;
  }
  // Coming back aboard restarts the count, so the delay has to pass in one unbroken stretch.
  awayFor_ = aboard ? 0.0f : awayFor_ + engine::Time::frameDuration();
  if (awayFor_ >= returnDelay) {
    lift->LiftDown();
    awayFor_ = 0;
  }
}
