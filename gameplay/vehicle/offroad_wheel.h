#pragma once

#include <cstddef>

#include "engine/math.h"
#include "engine/ref.h"
#include "engine/scene_object.h"
#include "engine/wheel_collider.h"

// Places of the wheel records in the rig's list; even slots are left wheels, odd right ones.
enum WheelSlot : std::size_t {
  kFrontLeft = 0,
  kFrontRight = 1,
  kRearLeft = 2,
  kRearRight = 3,
  kThirdAxleLeft = 4,
  kThirdAxleRight = 5,
};

// One wheel as the suspension rig sees it: its physics wheel and the visible running gear that
// follows it (joints, wheel model, arms, absorber, spring, knuckle). Not to be confused with
// the drive controller's Offroad_Wheel, which only says how a wheel is driven.
struct OffroadWheel {
  engine::Ref<engine::WheelCollider> wheelCollider;
  engine::Ref<engine::SceneObject> SteeringJoint1;
  engine::Ref<engine::SceneObject> SteeringJoint2;
  engine::Ref<engine::SceneObject> Wheel;
  engine::Ref<engine::SceneObject> Arm1;
  engine::Ref<engine::SceneObject> Arm2;
  engine::Ref<engine::SceneObject> AbsorberUp;
  engine::Ref<engine::SceneObject> AbsorberDown;
  engine::Ref<engine::SceneObject> Spring;
  engine::Ref<engine::SceneObject> Knuckle;
  // The physics wheel's world pose, read each time the parts are placed.
  engine::Vec3 WCPosition{0, 0, 0};
  engine::Quat WCRotation{1, 0, 0, 0};
  float AngularVelocity = 0;  // degrees per physics step
  engine::Vec3 AbsorberUpDefPos{0, 0, 0};
  engine::Vec3 WheelColliderDefPos{0, 0, 0};
};
