/*
 * Turns the driver's input into motor torque, steering and braking every frame. onFrame updates
 * Speed and the centre of mass, drives each wheel, and then lets followEngine cap the wheels' spin
 * and derive EngineRpm from it. Speed is also handed to WheelHitCollider and the vertical axis to
 * CarAudio, where those instances exist.
 */
#include "gameplay/vehicle/offroad_car_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/input.h"
#include "engine/log.h"
#include "engine/math.h"
#include "gameplay/vehicle/car_audio.h"
#include "gameplay/wheel_hit_collider.h"

namespace {
// Zero counts as positive: a wheel at rest "turns forward".
float directionOf(float x) {
  return x >= 0 ? 1.0f : -1.0f;
}
}  // namespace

// The marker's place in the car's own space, from the local poses between them: asked every
// step, it should not cost working out the world poses of both and undoing one of them.
engine::Vec3 OffroadCarController::markerInCarSpace(const engine::Transform& marker) const {
  engine::Vec3 point{0, 0, 0};
  for (const engine::Transform* t = &marker; t; t = t->parent()) {
    // Tested before the pose is applied: the point is already in the car's space here, and the
    // car's own pose must stay out of it.
    if (t == &transform()) return point;
    point = t->localPosition() + t->localRotation() * (t->localScale() * point);
  }
  return transform().inverseTransformPoint(marker.position());  // not one of the car's parts
}

void OffroadCarController::onStart() {
  m_rigidbody = object().component<engine::RigidBody>();
  for (const Offroad_Wheel& wheel : Wheels)
    if (!wheel.wheelCollider) SomethingIsWrong("Some of wheels miss wheel collider");
  if (!m_rigidbody) SomethingIsWrong("Assign rigidbody to the car");
}

void OffroadCarController::SomethingIsWrong(const std::string& WhatExactly) {
  engine::Log::error(WhatExactly);
  // The caller carries on, so onStart can log several problems before the component stops.
  setEnabled(false);
}

void OffroadCarController::onFrame() {
  // driveWheel and SetCenterOfMass use the body unchecked and rely on this return.
  if (!m_rigidbody) return;
  Speed = glm::length(m_rigidbody->velocity()) * 3.6f;
  if (WheelHitCollider::instance) WheelHitCollider::instance->Speed = Speed;
  SetCenterOfMass();
  const float vertical = engine::Input::axis("Vertical");
  const float horizontal = engine::Input::axis("Horizontal");
  const bool handBrake = engine::Input::key(engine::Keys::kSpace);
  for (Offroad_Wheel& wheel : Wheels) driveWheel(wheel, vertical, horizontal, handBrake);
  followEngine();
}

void OffroadCarController::followEngine() {
  // A limit of 6000 rpm with a ratio of 10 allows a wheel 600 rpm. The test also keeps a zero
  // ratio out of the division.
  const float wheelLimit = RevLimit > 0 && GearRatio > 0 ? RevLimit / GearRatio : 0.0f;
  float spin = 0;
  int counted = 0;
  for (Offroad_Wheel& wheel : Wheels) {
    if (!wheel.wheelCollider) continue;
    wheel.wheelCollider->driveRpmLimit = wheelLimit;
    // Absolute values, so wheels spinning in opposite directions do not cancel out in the average.
    spin += std::abs(wheel.wheelCollider->rpm());
    ++counted;
  }
  const float turning = counted > 0 ? spin / static_cast<float>(counted) * GearRatio : 0.0f;
  // A rev limit not above the idle gives no valid range, so the value is left unclamped.
  EngineRpm = RevLimit > IdleRpm ? engine::clamp(turning, IdleRpm, RevLimit) : turning;
}

float OffroadCarController::topSpeed() const {
  if (RevLimit <= 0 || GearRatio <= 0) return MaxSpeed;
  // The first wheel with a collider stands for all: 600 rpm is about 62.8 rad/s, which at a 0.4 m
  // radius is about 25 m/s.
  for (const Offroad_Wheel& wheel : Wheels)
    if (wheel.wheelCollider)
      return RevLimit / GearRatio * engine::kRpmToRadPerSecond * wheel.wheelCollider->radius();
  return MaxSpeed;
}

void OffroadCarController::driveWheel(Offroad_Wheel& wheel, float vertical, float horizontal,
                                      bool handBrake) {
  engine::WheelCollider* collider = wheel.wheelCollider.get();
  if (!collider) return;
  // Worked out in m/s like MaxSpeed, not from Speed, which is in km/h. At 15 m/s with a MaxSpeed
  // of 20, a quarter of the motor torque is left.
  const float fade = engine::clamp(glm::length(m_rigidbody->velocity()) / MaxSpeed, 0.0f, 1.0f);
  collider->motorTorque = (1.0f - fade) * (vertical * MotorPower);
  if (CarAudio::instance) CarAudio::instance->accelarationssound = vertical;
  if (wheel.Steering) collider->steerAngle = horizontal * SteeringAngle;
  collider->brakeTorque = wheelBrakes(vertical, collider->rpm(), handBrake) ? BrakingTorque : 0.0f;
  wheel.brakeTorq = collider->brakeTorque;
}

bool OffroadCarController::wheelBrakes(float vertical, float rpm, bool handBrake) {
  // An input of 1 at -50 rpm brakes. Zero input must be ruled out by itself, because it counts as
  // positive and would brake a car coasting backwards.
  const bool against =
      directionOf(vertical) != directionOf(rpm) && std::abs(rpm) > 20.0f && vertical != 0.0f;
  return against || handBrake;
}

void OffroadCarController::SetCenterOfMass() {
  if (!CenterOfMass) return;
  const engine::Vec3 p = markerInCarSpace(CenterOfMass->transform());
  const engine::Vec3 current = m_rigidbody->centerOfMass();
  const engine::Vec3 d = p - current;
  // Skips moves under 0.00001 m (the distance is squared), so a marker at rest does not rewrite
  // the body every frame.
  if (glm::dot(d, d) < 1e-10f) return;
  m_rigidbody->setCenterOfMass(p);
}
