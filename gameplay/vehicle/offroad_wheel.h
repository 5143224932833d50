#pragma once

#include "engine/math.h"
#include "engine/ref.h"
#include "engine/scene_object.h"
#include "engine/wheel_collider.h"

// One wheel of the suspension rig: its physics wheel and the visible parts that follow it.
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
  engine::Vec3 WCPosition{0, 0, 0};
  engine::Quat WCRotation{1, 0, 0, 0};
  float AngularVelocity = 0;  // degrees per physics step
  engine::Vec3 AbsorberUpDefPos{0, 0, 0};
  engine::Vec3 WheelColliderDefPos{0, 0, 0};
};
