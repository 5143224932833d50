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

void WheelCollider::worldPose(Vec3& position, Quat& rotation) const {
  if (state_ && state_->simulated) {
    position = state_->center;
    rotation = state_->rotation;
    return;
  }
  // Not simulated yet: the wheel hangs at full travel below its mount.
  const Transform& t = transform();
  rotation = t.rotation() * angleAxis(steerAngle, kUp);
  position = t.position() - t.up() * suspensionDistance;
}

RigidBody* WheelCollider::attachedRigidBody() const {
  return object().componentInParent<RigidBody>();
}

}  // namespace engine
