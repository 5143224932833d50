#pragma once

#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/physics.h"
#include "engine/ref.h"
#include "engine/wheel_collider.h"

// One wheel as the drive controller sees it: which physics wheel it drives and whether it
// steers. Not to be confused with the rig's OffroadWheel, which carries the visible parts.
struct Offroad_Wheel {
  engine::Ref<engine::WheelCollider> wheelCollider;
  bool Steering = false;
  float brakeTorq = 0;  // read back from the collider each frame, for inspection
};

// Turns the driver's axes and hand brake into motor torque, steering and brake torque on the
// listed wheels, and keeps the body's centre of mass on its marker.
class OffroadCarController : public engine::Component {
 public:
  std::vector<Offroad_Wheel> Wheels;
  float MotorPower = 0;
  float SteeringAngle = 0;
  float BrakingTorque = 0;
  float MaxSpeed = 1;  // m/s at which the motor torque has faded to nothing
  engine::Ref<engine::SceneObject> CenterOfMass;
  engine::Ref<engine::RigidBody> m_rigidbody;
  float Speed = 0;  // km/h

  void onStart() override;
  void onFrame() override;

  // A wheel brakes when the driver pushes against its spin (beyond 20 rpm) or holds the hand
  // brake.
  static bool wheelBrakes(float vertical, float rpm, bool handBrake);

 private:
  void SomethingIsWrong(const std::string& WhatExactly);
  void SetCenterOfMass();
  void driveWheel(Offroad_Wheel& wheel, float vertical, float horizontal, bool handBrake);
};
