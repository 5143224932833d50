#include "engine/wheel_collider.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/physics_world.h"

namespace engine {

using physics_detail::PhysicsWorld;
using physics_detail::WheelState;

float WheelFrictionCurve::evaluate(float slip) const {
  const float s = std::abs(slip);
  float value;
  if (s <= peakSlip) {
    value = peakSlip > 0 ? peakValue * s / peakSlip : peakValue;
  } else if (s < slideSlip) {
    value = peakValue + (slideValue - peakValue) * (s - peakSlip) / (slideSlip - peakSlip);
  } else {
    value = slideValue;
  }
  return value * stiffness;
}

void WheelCollider::onEnabled() {
  PhysicsWorld::get().addWheel(*this);
}

void WheelCollider::onDisabled() {
  if (auto* world = PhysicsWorld::find()) world->removeWheel(*this);
}

float WheelCollider::rpm() const {
  return state_ ? state_->omega / kRpmToRadPerSecond : 0.0f;
}

bool WheelCollider::isGrounded() const {
  return state_ && state_->grounded;
}

bool WheelCollider::groundHit(WheelHit& hit) const {
  if (!isGrounded()) return false;
  hit = state_->hit;
  return true;
}

// Placed on the wheel object as it is now, which the step moved with its body: a pose kept from
// before the step would trail a moving vehicle by a step's travel.
void WheelCollider::worldPose(Vec3& position, Quat& rotation) const {
  const Transform& t = transform();
  const bool simulated = state_ && state_->simulated;
  const Quat frame = t.rotation();
  rotation = frame * angleAxis(simulated ? state_->steer : steerAngle, kUp);
  if (simulated) rotation = rotation * angleAxis(state_->spinDeg, kRight);
  // Not simulated yet: the wheel hangs at full travel below its mount.
  position = t.position() - frame * kUp * (simulated ? state_->travel : suspensionDistance);
}

RigidBody* WheelCollider::attachedRigidBody() const {
  return object().componentInParent<RigidBody>();
}

}  // namespace engine
