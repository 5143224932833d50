#include "gameplay/vehicle/suspension_offroad_car.h"

#include "engine/math.h"
#include "engine/time.h"

namespace {
using Part = engine::Ref<engine::SceneObject>;

// Turns `a` so its forward axis points at `b`, up as close as possible to the hint.
void aim(const Part& a, const Part& b, const engine::Vec3& up) {
  if (!a || !b) return;
  const engine::Vec3 direction = b->transform().position() - a->transform().position();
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

void SuspensionOffroadCar::onPhysicsStep() {
  const float step = engine::Time::physicsStep();
  if (!Wheels.empty() && Wheels[0].wheelCollider)
    SmoothedSteeringAngle = engine::moveTowards(
        SmoothedSteeringAngle, Wheels[0].wheelCollider->steerAngle, step * SteeringSpeed);
  for (OffroadWheel& wheel : Wheels) updateWheel(wheel);
  DoCardans(true);
  DoSteeringWheel();
  DoTieRods();
  DoSteering();
  DoAxles();
}

void SuspensionOffroadCar::updateWheel(OffroadWheel& wheel) {
  if (wheel.wheelCollider) wheel.wheelCollider->worldPose(wheel.WCPosition, wheel.WCRotation);
  if (!EVPConnected) CalculateRotationSpeed(wheel);
  DoSteeringJoints(wheel);
  DoAbsorbers(wheel);
  DoArms(wheel);
  DoSprings(wheel);
  setLocalEuler(wheel.Knuckle, {0, SmoothedSteeringAngle, 0});
}

void SuspensionOffroadCar::CalculateRotationSpeed(OffroadWheel& wheel) {
  const float rpm = wheel.wheelCollider ? wheel.wheelCollider->rpm() : 0.0f;
  wheel.AngularVelocity = spinPerStep(rpm, engine::Time::physicsStep());
}

float SuspensionOffroadCar::spinPerStep(float rpm, float step) {
  return rpm / (0.02f / step) / 9.3f;
}

void SuspensionOffroadCar::DoSteeringJoints(OffroadWheel& wheel) {
  spinZ(wheel.SteeringJoint2, wheel.AngularVelocity);
  spinZ(wheel.SteeringJoint1, wheel.AngularVelocity);
}

void SuspensionOffroadCar::DoAbsorbers(OffroadWheel& wheel) {
  const engine::Vec3 forward = transform().forward();
  aim(wheel.AbsorberUp, wheel.AbsorberDown, forward);
  aim(wheel.AbsorberDown, wheel.AbsorberUp, forward);
}

void SuspensionOffroadCar::DoArms(OffroadWheel& wheel) {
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
  wheel.Spring->transform().setLocalScale({1, 1, (d - 0.1f) / 0.4953054f});
}

void SuspensionOffroadCar::DoCardans(bool spin) {
  OtherOffroadElements& e = otherElements;
  aim(e.FrontCardan2, e.FrontCardan3, upOf(e.FrontCardan4));
  aim(e.FrontCardan3, e.FrontCardan2, upOf(e.FrontCardan4));
  aim(e.RearCardan2, e.RearCardan3, upOf(e.RearCardan4));
  aim(e.RearCardan3, e.RearCardan2, upOf(e.RearCardan4));
  if (e.RearRearCardan1 && e.RearRearCardan2 && e.RearRearCardan3 && e.RearRearCardan4) {
    aim(e.RearRearCardan2, e.RearRearCardan3, upOf(e.RearRearCardan1));
    aim(e.RearRearCardan3, e.RearRearCardan2, upOf(e.RearRearCardan4));
  }
  if (!spin || Wheels.empty()) return;
  // Every shaft turns with the front left wheel.
  const float a = Wheels[0].AngularVelocity;
  spinZ(e.FrontCardan4, a);
  spinZ(e.FrontCardan1, -a);
  spinZ(e.RearCardan4, a);
  spinZ(e.RearCardan1, -a);
  spinZ(e.RearRearCardan1, -a);
  spinZ(e.RearRearCardan4, -a);
}

void SuspensionOffroadCar::DoSteeringWheel() {
  OtherOffroadElements& e = otherElements;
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
  setLocalEuler(e.SteeringShaft2, {90, SmoothedSteeringAngle * SteeringAngleMultiplier + 270, 0});
  if (Wheels.size() >= 2 && Wheels[0].Knuckle && Wheels[1].Knuckle)
    Wheels[0].Knuckle->transform().setLocalRotation(Wheels[1].Knuckle->transform().localRotation());
}

void SuspensionOffroadCar::placeAxleBeam(engine::SceneObject* beam, const OffroadWheel& left,
                                         const OffroadWheel& right, const engine::Vec3& upHint) {
  if (!beam) return;
  engine::Transform& t = beam->transform();
  engine::Transform* parent = t.parent();
  engine::Vec3 local = t.localPosition();
  local.y = parent ? parent->inverseTransformPoint(left.WCPosition).y : left.WCPosition.y;
  t.setLocalPosition(local);
  const engine::Vec3 across = right.WCPosition - t.position();
  if (glm::dot(across, across) > 1e-12f) t.setRotation(engine::lookRotation(across, upHint));
}

void SuspensionOffroadCar::DoAxles() {
  if (Wheels.size() < 4) return;
  OtherOffroadElements& e = otherElements;
  placeAxleBeam(e.FrontLeftAxle.get(), Wheels[0], Wheels[1], -transform().forward());
  placeAxleBeam(e.RearLeftAxle.get(), Wheels[2], Wheels[3], transform().up());
  if (Wheels.size() >= 6)
    placeAxleBeam(e.RearRearLeftAxle.get(), Wheels[4], Wheels[5], transform().up());
}

void SuspensionOffroadCar::fieldsEdited() {
  if (SuspensionWidth != _suspensionWidth || FrontAxleOffset != _frontAxleOffset ||
      RearAxlesOffset != _rearAxlesOffset || AbsorbersOffset != _absorbersOffset ||
      RearRearAxlesOffset != _rearRearAxlesOffset)
    DoSuspensionWidth();
  _suspensionWidth = SuspensionWidth;
  _frontAxleOffset = FrontAxleOffset;
  _rearAxlesOffset = RearAxlesOffset;
  _absorbersOffset = AbsorbersOffset;
  _rearRearAxlesOffset = RearRearAxlesOffset;
  if (WheelsRadius != _wheelsRadius || WheelsWidth != _wheelsWidth) DoWheelsRadiusWidth();
  _wheelsRadius = WheelsRadius;
  _wheelsWidth = WheelsWidth;
  if (CenterHeight != _centerHeight) DoCenterHeight();
  _centerHeight = CenterHeight;
  if (SteeringWheelOffset_X != _steeringWheelOffset_X ||
      SteeringWheelOffset_Y != _steeringWheelOffset_Y ||
      SteeringWheelOffset_Z != _steeringWheelOffset_Z)
    DoSteeringWheelOffset();
  _steeringWheelOffset_X = SteeringWheelOffset_X;
  _steeringWheelOffset_Y = SteeringWheelOffset_Y;
  _steeringWheelOffset_Z = SteeringWheelOffset_Z;
  DoCardans(false);
  DoSteeringWheel();
  DoTieRods();
  for (OffroadWheel& wheel : Wheels) {
    DoAbsorbers(wheel);
    DoArms(wheel);
    DoSprings(wheel);
  }
}
