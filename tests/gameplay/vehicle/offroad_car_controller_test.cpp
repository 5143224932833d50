/*
 * Checks how the controller turns input axes into wheel torque, steering and braking, and what it
 * passes on to effects and sound. Exact numbers are tested on Coasting, a bare body whose speed
 * stays as set, while behaviour that needs ground contact uses DriveFixture with the full test
 * vehicle. Values are read after at least one frame, since the controller applies input as the
 * world runs; wheelBrakes is the exception, a static function called without a world.
 */
#include <gtest/gtest.h>

#include "engine/input.h"
#include "engine/physics.h"
#include "engine/wheel_collider.h"
#include "gameplay/vehicle/car_audio.h"
#include "gameplay/vehicle/offroad_car_controller.h"
#include "gameplay/wheel_hit_collider.h"
#include "tests/gameplay/vehicle/drive_fixture.h"

namespace {
using engine::Vec3;

// A weightless body coasting in the air with one wheel, so its speed is exactly what the test
// sets.
struct Coasting {
  Coasting() {
    engine::SceneObject& root = world.startWithObject("Car");
    body = &root.addComponent<engine::RigidBody>();
    body->setUseGravity(false);
    body->setDrag(0);
    body->setAngularDrag(0);
    root.addComponent<engine::BoxCollider>();
    wheel = &root.createChild("Wheel").addComponent<engine::WheelCollider>();
    controller = &root.addComponent<OffroadCarController>();
    // The `true` marks a wheel that steers; one added with `false` keeps its angle.
    controller->Wheels.push_back({wheel, true, 0});
    controller->MotorPower = 100;
    controller->MaxSpeed = 20;
    controller->SteeringAngle = 30;
    controller->BrakingTorque = 50;
    world.runFrames(1);
  }
  TestWorld world;
  engine::RigidBody* body;
  engine::WheelCollider* wheel;
  OffroadCarController* controller;
};
}  // namespace

TEST(OffroadCarController, MotorTorqueFadesWithSpeedForwardAndReverse) {
  struct Case {
    float speed, vertical, torque;
  };
  // Torque is input * 100 * (1 - speed / 20), held at zero above the limit: 0.5 at 5 m/s gives 0.5
  // * 100 * 0.75 = 37.5. Without that floor, reverse input at 25 m/s would yield a forward torque.
  for (const Case& c : {Case{0, 1, 100}, Case{10, 1, 50}, Case{10, -1, -50}, Case{20, 1, 0},
                        Case{25, -1, 0}, Case{5, 0.5f, 37.5f}}) {
    Coasting f;
    f.body->setVelocity({0, 0, c.speed});
    f.world.setAxis("Vertical", c.vertical);
    f.world.runFrames(1);
    EXPECT_NEAR(f.wheel->motorTorque, c.torque, 0.05f) << c.speed << " m/s, input " << c.vertical;
  }
}

TEST(OffroadCarController, SpeedInKilometresPerHourAndSteeringOnSteeringWheelsOnly) {
  Coasting f;
  auto& fixed = f.body->object().createChild("Rear").addComponent<engine::WheelCollider>();
  f.controller->Wheels.push_back({&fixed, false, 0});
  // An arbitrary angle that steering would overwrite with -15, so finding it intact shows the
  // wheel was skipped.
  fixed.steerAngle = 7;
  f.body->setVelocity({0, 0, 10});
  f.world.setAxis("Horizontal", -0.5f);
  f.world.runFrames(1);
  EXPECT_NEAR(f.controller->Speed, 36.0f, 0.01f);
  EXPECT_FLOAT_EQ(f.wheel->steerAngle, -15.0f);
  EXPECT_FLOAT_EQ(fixed.steerAngle, 7.0f);
}

TEST(OffroadCarController, BrakeDecision) {
  struct Case {
    float vertical, rpm;
    bool handBrake, brakes;
  };
  // A wheel brakes when it turns against the input faster than 20 rpm, so exactly 20 does not
  // count and 20.5 does. Zero input has no direction to oppose, and the hand brake brakes whatever
  // the other two values are.
  for (const Case& c :
       {Case{-1, 100, false, true}, Case{-1, 20, false, false}, Case{-1, 20.5f, false, true},
        Case{1, -21, false, true}, Case{0, -30, false, false}, Case{1, 0, false, false},
        Case{-1, 0, false, false}, Case{1, 500, false, false}, Case{0, 0, true, true},
        Case{1, 300, true, true}})
    EXPECT_EQ(OffroadCarController::wheelBrakes(c.vertical, c.rpm, c.handBrake), c.brakes)
        << "input " << c.vertical << " rpm " << c.rpm << " hand brake " << c.handBrake;
}

TEST(OffroadCarController, ReverseWhileRollingForwardBrakesAndDrivesBackward) {
  DriveFixture f(flat);
  f.drive(1, 0, 3);
  // Short enough that the vehicle is still rolling forward when the brake torque is read.
  f.drive(-1, 0, 0.05f);
  const auto& wheel = f.controller->Wheels[0];
  EXPECT_EQ(wheel.brakeTorq, f.controller->BrakingTorque);
  EXPECT_LT(wheel.wheelCollider->motorTorque, 0.0f);
  f.drive(-1, 0, 6);  // stopped, then backing up: only the reverse torque remains
  EXPECT_LT(f.body->velocity().z, -1.0f);
  EXPECT_EQ(wheel.brakeTorq, 0.0f);
}

TEST(OffroadCarController, CentreOfMassFollowsItsMarker) {
  DriveFixture f(flat);
  f.world.runFrames(2);
  EXPECT_NEAR(f.body->centerOfMass().y, -0.1f, 1e-5f);
  // Moved after the start, so the marker has to be read again while running, not just once.
  f.controller->CenterOfMass->transform().setLocalPosition({0.2f, -0.3f, 0.5f});
  f.world.runFrames(1);
  EXPECT_NEAR(glm::distance(f.body->centerOfMass(), Vec3(0.2f, -0.3f, 0.5f)), 0.0f, 1e-4f);
}

TEST(OffroadCarController, SetUpErrorsSwitchItOff) {
  TestWorld world;
  engine::SceneObject& root = world.startWithObject("Broken");
  auto& controller = root.addComponent<OffroadCarController>();
  // Two wheels without colliders and no rigid body: one message per wheel, one for the body.
  controller.Wheels.resize(2);
  world.runFrames(1);
  EXPECT_EQ(world.log().count("Some of wheels miss wheel collider"), 2u);
  EXPECT_EQ(world.log().count("Assign rigidbody to the car"), 1u);
  EXPECT_FALSE(controller.enabled());
}

TEST(OffroadCarController, HandsSpeedAndThrottleToTheRegisteredEffectsAndSound) {
  DriveFixture f(flat);
  engine::SceneObject& second =
      engine::placeCopy(content::testVehicle(), {10, 1, 0}, engine::kIdentity);
  f.world.runFrames(1);
  ASSERT_EQ(WheelHitCollider::instance.get(), second.componentInChildren<WheelHitCollider>());
  auto* first = f.car->componentInChildren<WheelHitCollider>();
  // Both vehicles get the same input, yet the first one's effects stay at zero speed, because the
  // controllers report to the shared instance, which the last vehicle placed has taken.
  f.drive(0.5f, 0, 2);
  EXPECT_GT(WheelHitCollider::instance->Speed, 1.0f);
  EXPECT_EQ(first->Speed, 0.0f);
  EXPECT_FLOAT_EQ(CarAudio::instance->accelarationssound, 0.5f);
}
