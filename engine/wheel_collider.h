#pragma once

#include "engine/component.h"
#include "engine/math.h"
#include "engine/physics.h"

namespace engine {

namespace physics_detail {
struct WheelState;
}

// Grip of a tyre as a function of slip (m/s of sliding at the contact patch): rises linearly
// to `peakValue` at `peakSlip`, falls to `slideValue` at `slideSlip` and stays there. The
// result, times `stiffness`, is the friction coefficient applied to the wheel's load.
struct WheelFrictionCurve {
  float peakSlip = 0.4f;
  float peakValue = 1.0f;
  float slideSlip = 0.8f;
  float slideValue = 0.75f;
  float stiffness = 1.0f;
  float evaluate(float slip) const;
};

struct WheelHit {
  Vec3 point{0, 0, 0};
  Vec3 normal{0, 1, 0};
  Vec3 forwardDir{0, 0, 1};
  Vec3 sidewaysDir{1, 0, 0};
  float force = 0;         // suspension load, N
  float forwardSlip = 0;   // m/s
  float sidewaysSlip = 0;  // m/s
  Ref<Collider> collider;
  SceneObject* object() const { return collider ? &collider->object() : nullptr; }
};

// A wheel of a rigid body, cast down from its object's position each physics step. The
// suspension runs from the object's position down `suspensionDistance`; the tyre is a
// circle of `radius` about the wheel's centre. Moving the object moves the mount at once.
class WheelCollider : public Component {
 public:
  float mass = 20.0f;
  float suspensionDistance = 0.3f;
  float spring = 35000.0f;  // N/m
  float damper = 4500.0f;   // N/(m/s)
  // Resistance of a free-rolling tyre, as a fraction of its load.
  float rollingResistance = 0.015f;
  WheelFrictionCurve forwardFriction;
  WheelFrictionCurve sidewaysFriction{0.3f, 1.0f, 0.9f, 0.8f, 1.0f};
  // Bearing and air drag on the spin, N m: a wheel nothing drives slows down and stops.
  float spinFriction = 4.0f;
  // The drivetrain's limit seen at this wheel, rpm either way: motor torque spins the wheel no
  // faster (the engine's rev limit through the gearing); 0 for none.
  float driveRpmLimit = 0;
  float motorTorque = 0;  // N m, positive drives forward
  float brakeTorque = 0;  // N m, always opposes the spin
  float steerAngle = 0;   // degrees about the wheel's up axis, positive to the right

  float radius() const { return radius_; }
  void setRadius(float radius) { radius_ = radius; }
  // Signed spin: positive rolls forward.
  float rpm() const;
  bool isGrounded() const;
  bool groundHit(WheelHit& hit) const;
  // Centre and rotation of the visible wheel after the last physics step (spin included).
  void worldPose(Vec3& position, Quat& rotation) const;
  RigidBody* attachedRigidBody() const;

 protected:
  void onEnabled() override;
  void onDisabled() override;

 private:
  friend struct physics_detail::WheelState;
  float radius_ = 0.4f;
  physics_detail::WheelState* state_ = nullptr;
};

}  // namespace engine
