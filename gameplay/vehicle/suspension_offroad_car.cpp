/*
 * Turns wheel physics into the pose of the visible running gear. Each physics step eases the
 * steering angle and adds every wheel's turn to unposedSpin_; drawing a frame calls poseParts,
 * which reads the wheel poses, places the beams, then steers, aims and spins the parts and clears
 * the sums. Parts are found through references that may be empty, and the helpers skip those. An
 * edit of the geometry fields takes another path, fieldsEdited, which applies the changed groups
 * and aims the linked parts again without adding spin.
 */
#include "gameplay/vehicle/suspension_offroad_car.h"

#include <algorithm>

#include "engine/math.h"
#include "engine/time.h"
#include "gameplay/vehicle/rig_constants.h"

namespace {
using Part = engine::Ref<engine::SceneObject>;

// Turns `a` so its forward axis points at `b`, up as close as possible to the hint.
void aim(const Part& a, const Part& b, const engine::Vec3& up) {
  if (!a || !b) return;
  const engine::Vec3 direction = b->transform().position() - a->transform().position();
  // Two parts at the same spot give no direction to look along, so the old rotation stays. The
  // limit is on the squared length, so 1e-12 means a millionth of a unit.
  if (glm::dot(direction, direction) < 1e-12f) return;
  a->transform().setRotation(engine::lookRotation(direction, up));
}

void spinZ(const Part& part, float degrees) {
  if (part) part->transform().rotate({0, 0, degrees});
}

engine::Vec3 upOf(const Part& part) {
  return part ? part->transform().up() : engine::kUp;
}

engine::Vec3 rightOf(const Part& part) {
  return part ? part->transform().right() : engine::kRight;
}

void setLocalEuler(const Part& part, const engine::Vec3& euler) {
  if (part) part->transform().setLocalEulerAngles(euler);
}
}  // namespace

// The drawn steering trails the physics wheel's angle by at most SteeringSpeed degrees per second:
// at 70 and a 0.02 s step it moves up to 1.4 degrees. Without a front left collider it holds its
// last value.
void SuspensionOffroadCar::onPhysicsStep() {
  const float step = engine::Time::physicsStep();
  if (!Wheels.empty() && Wheels[kFrontLeft].wheelCollider)
    SmoothedSteeringAngle = engine::moveTowards(
        SmoothedSteeringAngle, Wheels[kFrontLeft].wheelCollider->steerAngle, step * SteeringSpeed);
  // Growing the list keeps the sums already gathered; only added wheels start at zero.
  unposedSpin_.resize(Wheels.size(), 0.0f);
  for (std::size_t slot = 0; slot < Wheels.size(); ++slot) followWheel(slot);
}

void SuspensionOffroadCar::followWheel(std::size_t slot) {
  OffroadWheel& wheel = Wheels[slot];
  // With EVPConnected set, AngularVelocity is taken as it stands and must already hold degrees per
  // physics step, since it is summed below without a time factor.
  if (!EVPConnected) CalculateRotationSpeed(wheel);
  unposedSpin_[slot] += wheel.AngularVelocity;
}

void SuspensionOffroadCar::onBeforeDraw() {
  poseParts();
}

// Beams first: hubs, knuckles and absorber ends hang from them, and every aim below reads
// where those ended up.
void SuspensionOffroadCar::poseParts() {
  // A pose may be asked for before the first physics step, and the code below indexes this list by
  // slot.
  unposedSpin_.resize(Wheels.size(), 0.0f);
  for (OffroadWheel& wheel : Wheels)
    if (wheel.wheelCollider) wheel.wheelCollider->worldPose(wheel.WCPosition, wheel.WCRotation);
  // Needs the WCPosition values read just above; the beams take their height and slant from them.
  DoAxles();
  for (OffroadWheel& wheel : Wheels) setLocalEuler(wheel.Knuckle, {0, SmoothedSteeringAngle, 0});
  // Has to follow the knuckle loop, because it copies the right knuckle's rotation to the left
  // one.
  DoSteering();
  for (std::size_t slot = 0; slot < Wheels.size(); ++slot) poseWheel(slot);
  DoCardans();
  if (!Wheels.empty()) spinCardans(unposedSpin_[kFrontLeft]);
  DoSteeringWheel();
  DoTieRods();
  // The spin is now in the parts. Leaving the sums would turn the joints again at the next pose,
  // even with no physics step in between.
  std::fill(unposedSpin_.begin(), unposedSpin_.end(), 0.0f);
}

void SuspensionOffroadCar::poseWheel(std::size_t slot) {
  OffroadWheel& wheel = Wheels[slot];
  DoSteeringJoints(wheel, unposedSpin_[slot]);
  DoAbsorbers(wheel);
  DoArms(wheel);
  DoSprings(wheel);
}

void SuspensionOffroadCar::CalculateRotationSpeed(OffroadWheel& wheel) {
  const float rpm = wheel.wheelCollider ? wheel.wheelCollider->rpm() : 0.0f;
  wheel.AngularVelocity = spinPerStep(rpm, engine::Time::physicsStep());
}

float SuspensionOffroadCar::spinPerStep(float rpm, float step) {
  // The constant turns rpm into degrees per second, and the step length turns that into degrees
  // per step. The sign of rpm is kept, so reversing unwinds the joints.
  return rpm * rig::kDegreesPerSecondPerRpm * step;
}

void SuspensionOffroadCar::DoSteeringJoints(OffroadWheel& wheel, float degrees) {
  if (degrees == 0) return;
  spinZ(wheel.SteeringJoint2, degrees);
  spinZ(wheel.SteeringJoint1, degrees);
}

// Each end turns to face the other and neither moves, so the length DoSprings measures is not
// changed by the aiming itself. The car's forward is the hint because its up would leave the roll
// undefined for an upright absorber.
void SuspensionOffroadCar::DoAbsorbers(OffroadWheel& wheel) {
  const engine::Vec3 forward = transform().forward();
  aim(wheel.AbsorberUp, wheel.AbsorberDown, forward);
  aim(wheel.AbsorberDown, wheel.AbsorberUp, forward);
}

void SuspensionOffroadCar::DoArms(OffroadWheel& wheel) {
  // A part without a parent falls back to the world's up.
  auto parentUp = [](const Part& part) {
    engine::Transform* parent = part ? part->transform().parent() : nullptr;
    return parent ? parent->up() : engine::kUp;
  };
  if (wheel.Arm1) aim(wheel.Arm1, wheel.Arm2, parentUp(wheel.Arm1));
  if (wheel.Arm2) aim(wheel.Arm2, wheel.Arm1, parentUp(wheel.Arm2));
}

void SuspensionOffroadCar::DoSprings(OffroadWheel& wheel) {
  if (!wheel.Spring || !wheel.AbsorberUp || !wheel.AbsorberDown) return;
  const float d = glm::distance(wheel.AbsorberUp->transform().position(),
                                wheel.AbsorberDown->transform().position());
  // Only the z scale follows the absorber. The part of the length the spring never covers comes
  // off first, so the scale is exactly 1 when d equals kAbsorberUncoveredLength plus
  // kSpringModelLength.
  wheel.Spring->transform().setLocalScale(
      {1, 1, (d - rig::kAbsorberUncoveredLength) / rig::kSpringModelLength});
}

void SuspensionOffroadCar::DoCardans() {
  OtherOffroadElements& e = otherElements;
  aim(e.FrontCardan2, e.FrontCardan3, upOf(e.FrontCardan4));
  aim(e.FrontCardan3, e.FrontCardan2, upOf(e.FrontCardan4));
  aim(e.RearCardan2, e.RearCardan3, upOf(e.RearCardan4));
  aim(e.RearCardan3, e.RearCardan2, upOf(e.RearCardan4));
  // The third axle's shaft is optional and is aimed only when all four pieces exist.
  if (e.RearRearCardan1 && e.RearRearCardan2 && e.RearRearCardan3 && e.RearRearCardan4) {
    aim(e.RearRearCardan2, e.RearRearCardan3, upOf(e.RearRearCardan1));
    aim(e.RearRearCardan3, e.RearRearCardan2, upOf(e.RearRearCardan4));
  }
}

// Every shaft turns with the front left wheel; on the third axle both end pieces turn back.
void SuspensionOffroadCar::spinCardans(float a) {
  // Standing still leaves the shaft rotations untouched.
  if (a == 0) return;
  OtherOffroadElements& e = otherElements;
  spinZ(e.FrontCardan4, a);
  spinZ(e.FrontCardan1, -a);
  spinZ(e.RearCardan4, a);
  spinZ(e.RearCardan1, -a);
  spinZ(e.RearRearCardan1, -a);
  spinZ(e.RearRearCardan4, -a);
}

void SuspensionOffroadCar::DoSteeringWheel() {
  OtherOffroadElements& e = otherElements;
  // The hint comes from SteeringShaft2, which DoSteering has already turned. That is how the
  // steering angle reaches the roll of these two parts, so this must run after DoSteering.
  aim(e.SteeringWheel, e.SteeringShaft1, rightOf(e.SteeringShaft2));
  aim(e.SteeringShaft1, e.SteeringWheel, -rightOf(e.SteeringShaft2));
}

void SuspensionOffroadCar::DoTieRods() {
  OtherOffroadElements& e = otherElements;
  aim(e.TieRod1, e.TieRod2, engine::kUp);
  aim(e.TieRod2, e.TieRod1, engine::kUp);
  aim(e.TieRod3, e.TieRod4, engine::kUp);
  aim(e.TieRod4, e.TieRod3, engine::kUp);
}

void SuspensionOffroadCar::DoSteering() {
  OtherOffroadElements& e = otherElements;
  setLocalEuler(e.SteeringRod, {0, -SmoothedSteeringAngle, 0});
  // The multiplier scales only the shaft, not the road wheels: with 2, a steering angle of 10
  // degrees adds 20 to the column's yaw.
  setLocalEuler(e.SteeringShaft2,
                {rig::kSteeringColumnPitch,
                 SmoothedSteeringAngle * SteeringAngleMultiplier + rig::kSteeringColumnYaw, 0});
  if (Wheels.size() <= kFrontRight) return;
  const Part& left = Wheels[kFrontLeft].Knuckle;
  const Part& right = Wheels[kFrontRight].Knuckle;
  if (left && right) left->transform().setLocalRotation(right->transform().localRotation());
}

void SuspensionOffroadCar::placeAxleBeam(engine::SceneObject* beam, const OffroadWheel& left,
                                         const OffroadWheel& right, const engine::Vec3& upHint) {
  if (!beam) return;
  engine::Transform& t = beam->transform();
  engine::Transform* parent = t.parent();
  engine::Vec3 local = t.localPosition();
  // WCPosition is in world space, so it is brought into the parent's space before its height is
  // used. Local x and z keep what DoSuspensionWidth gave them.
  local.y = parent ? parent->inverseTransformPoint(left.WCPosition).y : left.WCPosition.y;
  t.setLocalPosition(local);
  // Read after the move, so the beam points from its new place to the right wheel. Measured
  // earlier, the slant would belong to the old height.
  const engine::Vec3 across = right.WCPosition - t.position();
  if (glm::dot(across, across) > 1e-12f) t.setRotation(engine::lookRotation(across, upHint));
}

void SuspensionOffroadCar::DoAxles() {
  if (Wheels.size() <= kRearRight) return;
  OtherOffroadElements& e = otherElements;
  const engine::Quat body = transform().rotation();
  // The front beam takes the car's backward direction as its up hint, while the rear beams take
  // the car's up.
  placeAxleBeam(e.FrontLeftAxle.get(), Wheels[kFrontLeft], Wheels[kFrontRight],
                -(body * engine::kForward));
  const engine::Vec3 up = body * engine::kUp;
  placeAxleBeam(e.RearLeftAxle.get(), Wheels[kRearLeft], Wheels[kRearRight], up);
  if (Wheels.size() > kThirdAxleRight)
    placeAxleBeam(e.RearRearLeftAxle.get(), Wheels[kThirdAxleLeft], Wheels[kThirdAxleRight], up);
}

RigGeometry SuspensionOffroadCar::geometry() const {
  return {{SuspensionWidth, FrontAxleOffset, RearAxlesOffset, RearRearAxlesOffset, AbsorbersOffset},
          {WheelsRadius, WheelsWidth},
          CenterHeight,
          {SteeringWheelOffset_X, SteeringWheelOffset_Y, SteeringWheelOffset_Z}};
}

// Compares by group, so editing one slider does not place unrelated parts again. Aiming comes last
// because the parts may just have moved.
void SuspensionOffroadCar::fieldsEdited() {
  const RigGeometry now = geometry();
  if (now.suspension != lastApplied.suspension) DoSuspensionWidth();
  if (now.wheels != lastApplied.wheels) DoWheelsRadiusWidth();
  if (now.centerHeight != lastApplied.centerHeight) DoCenterHeight();
  if (now.steeringWheelOffset != lastApplied.steeringWheelOffset) DoSteeringWheelOffset();
  lastApplied = now;
  DoCardans();
  DoSteeringWheel();
  DoTieRods();
  for (OffroadWheel& wheel : Wheels) {
    DoAbsorbers(wheel);
    DoArms(wheel);
    DoSprings(wheel);
  }
}
