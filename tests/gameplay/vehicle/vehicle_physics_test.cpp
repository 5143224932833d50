/*
 * Measures how the test vehicle behaves as a physical body, by driving it with fixed inputs and
 * comparing speed, distance, spin and height with its spec or with simple formulas. Where a steady
 * state is needed, time passes first, so that the vehicle lands, settles or reaches its speed
 * before anything is read. Limits are bands rather than exact values, wide enough for tyre slip
 * and settling.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "tests/gameplay/vehicle/drive_fixture.h"

namespace {
using engine::Vec3;

// Limits derived from this spec move with it when its numbers change.
const content::VehicleSpec kSpec = content::testVehicleSpec();

void bigFlat(engine::SceneObject& root) {
  content::flatGround(root, "Plane010", 3000.0f);
}

float yawRate(const engine::RigidBody& body) {
  return body.angularVelocity().y;
}
}  // namespace

TEST(VehiclePhysics, RestsWithoutJitter) {
  DriveFixture f(flat);
  f.drive(0, 0, 3);
  const Vec3 settled = f.position();
  float fastest = 0;
  // Peak speed catches shaking that returns to the same spot, while the distance below catches
  // slow creeping.
  for (int i = 0; i < 150; ++i) {
    f.world.runFrames(1);
    fastest = std::max(fastest, f.speed());
  }
  EXPECT_LT(fastest, 0.02f);
  EXPECT_LT(glm::distance(settled, f.position()), 0.01f);
  EXPECT_NEAR(f.position().y, 0.5f, 0.1f);
}

TEST(VehiclePhysics, AcceleratesToItsSheetsTopSpeed) {
  DriveFixture f(bigFlat);
  f.drive(0, 0, 1);
  f.drive(1, 0, 5);
  const float afterFive = f.speed();
  // The throttle is the same as before, so this continues the run to 45 s, for the speed to level
  // off.
  f.drive(1, 0, 40);
  const float top = f.speed();
  std::printf("top speed %.2f m/s (%.1f km/h), sheet %.2f, 5 s: %.2f m/s\n", top, top * 3.6f,
              kSpec.topSpeed, afterFive);
  EXPECT_GT(afterFive, 7.0f);
  EXPECT_NEAR(top, kSpec.topSpeed, 0.05f * kSpec.topSpeed);
  EXPECT_NEAR(f.controller->Speed, top * 3.6f, 0.5f);
  EXPECT_NEAR(f.position().x, 0.0f, 1.0f);  // straight ahead
}

// A narrow stand under the body holds the vehicle up with every wheel hanging free.
void onAStand(engine::SceneObject& root) {
  content::flatGround(root);
  engine::SceneObject& stand = root.createChild("Stand");
  // Centred at half its height, the box spans 0 to 1.5 m, and at 0.6 m wide it fits between the
  // wheels.
  stand.transform().setLocalPosition({0, 0.75f, 0});
  stand.addComponent<engine::BoxCollider>().setSize({0.6f, 1.5f, 1.0f});
}

float fastestWheelRpm(const OffroadCarController& car) {
  float fastest = 0;
  for (const Offroad_Wheel& wheel : car.Wheels)
    fastest = std::max(fastest, std::abs(wheel.wheelCollider->rpm()));
  return fastest;
}

// In the air the engine's rev limit holds the driven wheels near the spin the top speed gives
// on the ground; let go, they slow down.
TEST(VehiclePhysics, AirborneWheelsSettleAtTheRevLimitAndSlowWhenLetGo) {
  DriveFixture f(onAStand, {0, 2.0f, 0});
  f.drive(0, 0, 1);
  for (const Offroad_Wheel& wheel : f.controller->Wheels)
    ASSERT_FALSE(wheel.wheelCollider->isGrounded());
  // Speed over radius is rad/s, then converted: 20 m/s on a 0.5 m wheel is 40 rad/s, about 382
  // rpm.
  const float topSpeedRpm = kSpec.topSpeed / kSpec.wheelRadius() / engine::kRpmToRadPerSecond;
  f.drive(1, 0, 4);
  const float settling = fastestWheelRpm(*f.controller);
  f.drive(1, 0, 6);
  const float settled = fastestWheelRpm(*f.controller);
  std::printf("airborne wheels %.0f rpm after 4 s, %.0f after 10 s; top speed gives %.0f\n",
              settling, settled, topSpeedRpm);
  EXPECT_GT(settled, topSpeedRpm);
  EXPECT_LT(settled, 1.05f * topSpeedRpm);
  // Spin may not still be climbing between the two readings: the limiter has to hold it, not just
  // slow its rise.
  EXPECT_LE(settled, settling * 1.001f);
  for (const Offroad_Wheel& wheel : f.controller->Wheels)
    EXPECT_GT(wheel.wheelCollider->rpm(), 0.98f * settled) << "every driven wheel is held";
  EXPECT_NEAR(f.controller->EngineRpm, kSpec.engineVoice.revLimit, 1.0f);
  f.drive(0, 0, 3);
  EXPECT_LT(fastestWheelRpm(*f.controller), 0.95f * settled);
}

TEST(VehiclePhysics, SteersIntoACircle) {
  DriveFixture f(bigFlat);
  f.drive(0.25f, 0, 4);
  f.drive(0.25f, 1, 12);
  const float v = f.speed();
  const float radius = v / std::abs(yawRate(*f.body));
  // Circle of a vehicle that rolls without slip: wheelbase over the tangent of the steering angle.
  // For instance, 2.5 m at 30 degrees gives 4.33 m, and 3.46 to 6.5 m would pass.
  const float geometric = kSpec.wheelBase / std::tan(kSpec.steeringAngle * engine::kDegToRad);
  std::printf("turning radius %.2f m at %.2f m/s (geometric %.2f m)\n", radius, v, geometric);
  EXPECT_GT(yawRate(*f.body), 0.0f);  // positive steering turns right (clockwise from above)
  EXPECT_GT(radius, 0.8f * geometric);
  EXPECT_LT(radius, 1.5f * geometric);
  // A circle stays within its diameter of where it began.
  const Vec3 a = f.position();
  f.drive(0.25f, 1, 10);
  EXPECT_LT(glm::distance(a, f.position()), 2.2f * radius);
}

TEST(VehiclePhysics, BrakesToAStop) {
  DriveFixture f(bigFlat);
  f.drive(1, 0, 9);
  const float v0 = f.speed();
  const Vec3 from = f.position();
  f.drive(0, 0, 6, true);
  const float distance = glm::distance(from, f.position());
  std::printf("stopping distance %.2f m from %.2f m/s\n", distance, v0);
  EXPECT_LT(f.speed(), 0.05f);
  // The bounds are v^2 / (2 * a) for braking at 1.05 g and at 0.5 g: from 10 m/s between 4.85 and
  // 10.2 m.
  EXPECT_GT(distance, v0 * v0 / (2 * 9.81f * 1.05f));
  EXPECT_LT(distance, v0 * v0 / (2 * 9.81f * 0.5f));
  const Vec3 stopped = f.position();
  f.drive(0, 0, 2, true);
  EXPECT_LT(glm::distance(stopped, f.position()), 0.02f);
}

TEST(VehiclePhysics, RollsDownASlopeWithoutInput) {
  DriveFixture f(
      [](engine::SceneObject& root) {
        content::flatGround(root);
        // A 10 degree slope, 80 m long, rising towards +z from z = -40. The vehicle starts about
        // halfway along, where the surface is near 7 m high, and so rolls towards -z.
        content::slope(root, {0, 0, -40}, 10, 80, 20);
      },
      {0, 8.0f, 0}, 0);
  f.drive(0, 0, 1);
  const Vec3 start = f.position();
  f.drive(0, 0, 3);
  EXPECT_GT(f.speed(), 2.0f);
  EXPECT_LT(f.position().z, start.z - 3.0f);
}

TEST(VehiclePhysics, ClimbsAModerateRamp) {
  DriveFixture f([](engine::SceneObject& root) {
    content::flatGround(root);
    content::slope(root, {0, 0, 10}, 15, 40, 20);
  });
  float highest = 0;
  for (int second = 0; second < 12; ++second) {
    f.drive(1, 0, 1);
    // The peak is kept because the vehicle may have gone past the top by the end.
    highest = std::max(highest, f.position().y);
  }
  EXPECT_GT(highest, 5.0f);  // a good part of the way up its 10 m rise
}

TEST(VehiclePhysics, DoesNotPassThroughThinGroundAtThirtyMetresPerSecond) {
  struct Case {
    const char* what;
    Vec3 start;
    Vec3 velocity;
  };
  // At 30 m/s a 0.02 s step covers 0.6 m, twelve times the ground's 0.05 m thickness, so comparing
  // positions at the ends of steps alone could miss the contact.
  for (const Case& c :
       {Case{"falling", {0, 8, 0}, {0, -30, 0}}, Case{"driving", {0, 1, -100}, {0, 0, 30}}}) {
    SCOPED_TRACE(c.what);
    DriveFixture f(
        [](engine::SceneObject& root) {
          content::flatGround(root, "Plane010", 400, {0, 0, 0}, 0.05f);
        },
        c.start);
    f.body->setVelocity(c.velocity);
    float lowest = 100;
    for (int i = 0; i < 120; ++i) {
      f.world.runFrames(1);
      // Sampled every frame, so a dip below the ground that later recovers still fails.
      lowest = std::min(lowest, f.position().y);
    }
    EXPECT_GT(lowest, 0.0f);
    EXPECT_GT(f.position().y, 0.2f);
  }
}
