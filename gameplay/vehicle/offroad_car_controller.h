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
  // The engine: its limit and idle in rpm, and the turns it makes per turn of a wheel. The
  // rev limit caps the wheels' driven spin (0: no limit).
  float RevLimit = 0;
  float IdleRpm = 0;
  float GearRatio = 1;
  engine::Ref<engine::SceneObject> CenterOfMass;
  engine::Ref<engine::RigidBody> m_rigidbody;
  float Speed = 0;      // km/h
  float EngineRpm = 0;  // from the wheels' spin through the gearing, idle to the rev limit

  // The speed the rev limit allows on flat ground with the wheels as they are now, m/s.
  float topSpeed() const;

  void onStart() override;
  void onFrame() override;

  // A wheel brakes when the driver pushes against its spin (beyond 20 rpm) or holds the hand
  // brake.
  static bool wheelBrakes(float vertical, float rpm, bool handBrake);

 private:
  void SomethingIsWrong(const std::string& WhatExactly);
  void SetCenterOfMass();
  engine::Vec3 markerInCarSpace(const engine::Transform& marker) const;
  void driveWheel(Offroad_Wheel& wheel, float vertical, float horizontal, bool handBrake);
  void followEngine();
};
