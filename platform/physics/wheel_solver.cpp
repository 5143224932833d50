#include <algorithm>
#include <cmath>

#include "platform/physics/physics_world.h"

namespace engine::physics_detail {

namespace {

float signOf(float x) {
  return x < 0 ? -1.0f : 1.0f;
}

// Mass the body shows to a push at a point along a direction.
float effectiveMass(const btRigidBody& body, const btVector3& point, const btVector3& direction) {
  const btVector3 arm = (point - body.getCenterOfMassPosition()).cross(direction);
  const float inverse = body.getInvMass() + arm.dot(body.getInvInertiaTensorWorld() * arm);
  return inverse > 1e-9f ? 1.0f / inverse : 0.0f;
}

btVector3 groundVelocity(const WheelState& w, const btVector3& point) {
  if (w.groundBody)
    return w.groundBody->getVelocityInLocalPoint(point - w.groundBody->getCenterOfMassPosition());
  // Static ground moved by its object carries the wheel along at the pace it moves.
  const ColliderState* ground = w.hit.collider ? ColliderState::of(*w.hit.collider) : nullptr;
  return ground ? toBt(ground->velocity) : btVector3(0, 0, 0);
}

// Spin after one step with a friction torque (brake, rolling) that can hold the wheel still
// but never turn it backwards. `push` is the momentum-like sum of what drives the spin.
float resolveSpin(float push, float friction, float denominator) {
  if (std::abs(push) <= friction) return 0.0f;
  return (push - signOf(push) * friction) / denominator;
}

// The motor adds spin only up to the drive limit: past it, the spin is what it would be without
// the motor, or the limit itself when that is more.
float limitedSpin(const WheelCollider& c, float spin, float pushWithoutMotor, float friction,
                  float denominator) {
  if (c.driveRpmLimit <= 0 || c.motorTorque == 0) return spin;
  const float limit = c.driveRpmLimit * kRpmToRadPerSecond;
  const float direction = signOf(c.motorTorque);
  if (direction * spin <= limit) return spin;
  const float withoutMotor = resolveSpin(pushWithoutMotor, friction, denominator);
  return direction * std::max(limit, direction * withoutMotor);
}

// Spin after one step under a push, friction and the drive limit.
float driveSpin(const WheelCollider& c, float pushWithoutMotor, float friction, float denominator) {
  const float spin = resolveSpin(pushWithoutMotor + c.motorTorque, friction, denominator);
  return limitedSpin(c, spin, pushWithoutMotor, friction, denominator);
}

float spinInertia(const WheelCollider& c) {
  return std::max(0.5f * c.mass * c.radius() * c.radius(), 1e-3f);
}

float spinFrictionOf(const WheelCollider& c) {
  return std::max(c.brakeTorque, 0.0f) + std::max(c.spinFriction, 0.0f);
}

void castWheel(PhysicsWorld& world, WheelState& w) {
  WheelCollider& c = *w.component;
  const Transform& t = c.transform();
  w.frame = t.rotation();
  w.mount = t.position();
  const Vec3 up = w.frame * kUp;
  // The cast starts half a wheel's radius above the mount: a body lying tilted on the ground can
  // put its lower mounts just under the surface, and a ray starting there would never find the
  // ground, so those wheels would spin in the air and never lift the body back onto them.
  const float reach = 0.5f * c.radius();
  const Vec3 from = w.mount + up * reach;
  const float length = reach + c.suspensionDistance + c.radius();
  const btCollisionObject* own = w.body ? w.body->body.get() : nullptr;
  RayContact hit;
  w.grounded = world.raycast(toBt(from), toBt(from - up * length), hit, false, own);
  w.groundBody = hit.body;
  if (w.groundBody && (w.groundBody->isStaticOrKinematicObject() || w.groundBody == own))
    w.groundBody = nullptr;
  if (w.grounded) {
    w.hitDistance = hit.distance - reach;  // from the mount; below zero when the mount is under
    w.hit.point = hit.point;
    w.hit.normal = hit.normal;
    // Kept from step to step while the wheel rolls on the same ground: taking a new reference
    // each step costs more than the rest of the cast.
    if (w.hit.collider.get() != hit.collider) w.hit.collider = hit.collider;
    if (w.body) ++w.body->groundedWheels;
  } else {
    w.hit = WheelHit{};
  }
}

// The remainder after whole turns, as std::fmod gives it, zero's sign included. A wheel turns
// less than a turn a step, so one turn off is exact (Sterbenz) and spares the library call.
float wrapDegrees(float degrees) {
  if (degrees >= 360.0f && degrees < 720.0f) return degrees - 360.0f;
  if (degrees < -360.0f && degrees > -720.0f) return degrees + 360.0f;
  if (degrees > -360.0f && degrees < 360.0f) return degrees;
  return std::fmod(degrees, 360.0f);
}

// Steering turns wheels through the same few angles for many steps in a row.
const Quat& steerRotation(WheelState& w, float angle) {
  if (angle != w.steerRotationAngle) {
    w.steerRotationAngle = angle;
    w.steerRotation = angleAxis(angle, kUp);
  }
  return w.steerRotation;
}

struct TyreForces {
  float suspension = 0;
  float longitudinal = 0;
  float lateral = 0;
};

float suspensionForce(const WheelState& w, btRigidBody& body, const Vec3& up, float step,
                      int share) {
  const WheelCollider& c = *w.component;
  const float travel = std::clamp(w.hitDistance - c.radius(), 0.0f, c.suspensionDistance);
  const float compression = c.suspensionDistance - travel;
  const btVector3 mount = toBt(w.mount);
  const btVector3 relative = body.getVelocityInLocalPoint(mount - body.getCenterOfMassPosition()) -
                             groundVelocity(w, toBt(w.hit.point));
  const float closing = -relative.dot(toBt(up));
  const float mass = effectiveMass(body, mount, toBt(up)) / static_cast<float>(share);
  // A damper can at most stop the closing motion within the step, never throw it back.
  const float damping = std::clamp(c.damper * closing, -mass * std::abs(closing) / step,
                                   mass * std::abs(closing) / step);
  float force = c.spring * compression + damping;
  if (w.hitDistance < c.radius() && closing > 0)
    force += mass * closing / step;  // bump stop: the tyre bottoms out
  return std::max(0.0f, force);
}

const PhysicsMaterial& groundMaterial(const WheelState& w) {
  static const PhysicsMaterial hard;
  return w.hit.collider ? w.hit.collider->material() : hard;
}

// Torque that holds the spin back: brake and bearings, and rolling over (or wading through) the
// ground, which grows with the load.
float rollingFriction(const WheelCollider& c, const PhysicsMaterial& ground, float load,
                      float vLong) {
  const float resistance =
      c.rollingResistance + ground.rollingResistance + ground.wadingDrag * vLong * vLong;
  return spinFrictionOf(c) + std::max(resistance, 0.0f) * load * c.radius();
}

void keepInFrictionCircle(const WheelCollider& c, float gripLoad, TyreForces& f) {
  const WheelFrictionCurve& fc = c.forwardFriction;
  const float circle = std::max(fc.peakValue * fc.stiffness,
                                c.sidewaysFriction.peakValue * c.sidewaysFriction.stiffness) *
                       gripLoad;
  const float total = std::hypot(f.longitudinal, f.lateral);
  if (total > circle && total > 0) {
    f.longitudinal *= circle / total;
    f.lateral *= circle / total;
  }
}

TyreForces tyreForces(WheelState& w, btRigidBody& body, const Vec3& up, const Vec3& forward,
                      float step) {
  WheelCollider& c = *w.component;
  const int share = std::max(1, w.body->groundedWheels);
  const PhysicsMaterial& ground = groundMaterial(w);
  TyreForces f;
  f.suspension = suspensionForce(w, body, up, step, share);
  // What the tyre can hold on to: the ground's grip scales the whole friction curve.
  const float gripLoad = f.suspension * std::max(ground.tyreGrip, 0.0f);
  const Vec3 normal = w.hit.normal;
  Vec3 along = forward - normal * glm::dot(forward, normal);
  along = glm::length(along) > 1e-6f ? glm::normalize(along) : forward;
  const Vec3 side = glm::normalize(glm::cross(normal, along));
  const btVector3 point = toBt(w.hit.point);
  const btVector3 velocity = body.getVelocityInLocalPoint(point - body.getCenterOfMassPosition()) -
                             groundVelocity(w, point);
  const float vLong = velocity.dot(toBt(along));
  const float vLat = velocity.dot(toBt(side));

  const float latCap = effectiveMass(body, point, toBt(side)) / (step * share);
  f.lateral = -signOf(vLat) *
              std::min(latCap * std::abs(vLat), c.sidewaysFriction.evaluate(vLat) * gripLoad);

  const float r = c.radius();
  const float inertia = spinInertia(c);
  const WheelFrictionCurve& fc = c.forwardFriction;
  const float slope = fc.peakSlip > 0 ? fc.peakValue * fc.stiffness / fc.peakSlip : 0.0f;
  const float gripK =
      std::min(slope * gripLoad, effectiveMass(body, point, toBt(along)) / (step * share));
  const float friction = rollingFriction(c, ground, f.suspension, vLong);
  const float push = inertia * w.omega / step + gripK * r * vLong;
  float omega = driveSpin(c, push, friction, inertia / step + gripK * r * r);
  float slip = omega * r - vLong;
  f.longitudinal = gripK * slip;
  const float limit = fc.evaluate(slip) * gripLoad;
  if (std::abs(f.longitudinal) > limit) {
    // The tyre slides: the ground takes only what the curve allows and the spin runs free.
    f.longitudinal = signOf(slip) * limit;
    const float freePush = inertia * w.omega / step - f.longitudinal * r;
    omega = driveSpin(c, freePush, friction, inertia / step);
    slip = omega * r - vLong;
  }
  w.omega = omega;
  keepInFrictionCircle(c, gripLoad, f);
  w.hit.forwardDir = along;
  w.hit.sidewaysDir = side;
  w.hit.force = f.suspension;
  w.hit.forwardSlip = slip;
  w.hit.sidewaysSlip = vLat;
  return f;
}

void applyWheel(WheelState& w, float step) {
  WheelCollider& c = *w.component;
  const Vec3 up = w.frame * kUp;
  const Quat& steer = steerRotation(w, c.steerAngle);
  const Vec3 forward = w.frame * steer * kForward;
  btRigidBody* body = w.body ? w.body->body.get() : nullptr;
  const bool dynamic = body && w.body->inWorld && !w.body->component->isKinematic();
  w.travel = w.grounded ? std::clamp(w.hitDistance - c.radius(), 0.0f, c.suspensionDistance)
                        : c.suspensionDistance;
  w.center = w.mount - up * w.travel;
  w.steer = c.steerAngle;
  if (dynamic && w.grounded) {
    const TyreForces f = tyreForces(w, *body, up, forward, step);
    const btVector3 com = body->getCenterOfMassPosition();
    const btVector3 suspension = toBt(up * f.suspension);
    const btVector3 tyre = toBt(w.hit.forwardDir * f.longitudinal + w.hit.sidewaysDir * f.lateral);
    body->applyForce(suspension, toBt(w.mount) - com);
    body->applyForce(tyre, toBt(w.center) - com);
    if (w.groundBody)
      w.groundBody->applyForce(-(suspension + tyre),
                               toBt(w.hit.point) - w.groundBody->getCenterOfMassPosition());
  } else if (dynamic || !body) {
    const float inertia = spinInertia(c);
    w.omega = driveSpin(c, inertia * w.omega / step, spinFrictionOf(c), inertia / step);
  } else {
    w.omega = 0;  // a frozen vehicle's wheels stand still
  }
  w.spinDeg = wrapDegrees(w.spinDeg + w.omega * step * kRadToDeg);
  w.simulated = true;
}

}  // namespace

void solveWheels(PhysicsWorld& world, std::vector<std::unique_ptr<WheelState>>& wheels,
                 float step) {
  for (auto& w : wheels)
    if (w->body) w->body->groundedWheels = 0;
  for (auto& w : wheels)
    if (w->component->isActiveAndEnabled()) castWheel(world, *w);
  for (auto& w : wheels)
    if (w->component->isActiveAndEnabled()) applyWheel(*w, step);
}

}  // namespace engine::physics_detail
