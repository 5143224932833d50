#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "content/grounds.h"
#include "content/levels/level_catalog.h"
#include "content/vehicles/vehicle_catalog.h"
#include "engine/input.h"
#include "engine/physics.h"
#include "engine/template.h"
#include "tests/support/test_world.h"

namespace {

constexpr float kFiftyKmh = 50 / 3.6f;

// One garage vehicle on a long flat road, driven as a player would with the axes.
struct RoadTest {
  explicit RoadTest(std::size_t index) {
    engine::SceneObject& root = world.startWithObject("Road");
    content::flatGround(root, "Plane010", 6000.0f);
    car =
        &engine::placeCopy(content::vehicleTemplates()[index], {0, 1.0f, -2900}, engine::kIdentity);
    body = car->component<engine::RigidBody>();
    drive(0, 0);
    world.runSeconds(1);
  }
  void drive(float vertical, float horizontal) {
    engine::Input::setAxis("Vertical", vertical);
    engine::Input::setAxis("Horizontal", horizontal);
  }
  float speed() const { return glm::length(body->velocity()); }
  // Seconds of full throttle from rest to 50 km/h.
  float timeToFifty() {
    drive(1, 0);
    int frames = 0;
    for (; speed() < kFiftyKmh && frames < 60 * 30; ++frames) world.runFrames(1);
    return static_cast<float>(frames) / 60.0f;
  }
  // Full throttle until the speed stops rising (or a minute has passed).
  float topSpeed() {
    drive(1, 0);
    float last = 0;
    for (int second = 0; second < 60; ++second) {
      world.runSeconds(1);
      if (speed() < last * 1.002f) break;
      last = speed();
    }
    return speed();
  }
  // Metres from 50 km/h to a stop with the brake pedal (full reverse input).
  float stoppingDistance() {
    drive(1, 0);
    while (speed() < kFiftyKmh) world.runFrames(1);
    const engine::Vec3 from = car->transform().position();
    drive(-1, 0);
    for (int frames = 0; frames < 60 * 20; ++frames) {
      world.runFrames(1);
      if (speed() < 0.3f) break;
    }
    drive(0, 0);
    return glm::distance(from, car->transform().position());
  }
  // Diameter of the circle driven at full lock and walking pace, metres.
  float turningCircle() {
    drive(0.3f, 1);
    world.runSeconds(6);
    const float yawRate = std::abs(body->angularVelocity().y);
    return yawRate > 1e-3f ? 2 * speed() / yawRate : 0.0f;
  }

  TestWorld world;
  engine::SceneObject* car = nullptr;
  engine::RigidBody* body = nullptr;
};

// Each vehicle on flat road as its sheet says: the top speed within 5 %, and acceleration,
// braking and turning in bands any player would accept. Prints the table.
TEST(VehicleSpeeds, EveryVehicleDrivesAsItsSheetSays) {
  std::printf("%-12s %9s %9s %9s %9s %9s\n", "vehicle", "0-50 s", "top km/h", "sheet", "stop m",
              "circle m");
  const auto& sheets = content::vehicleSpecs();
  for (std::size_t i = 0; i < sheets.size(); ++i) {
    const content::VehicleSpec& sheet = sheets[i];
    const float toFifty = RoadTest(i).timeToFifty();
    const float top = RoadTest(i).topSpeed();
    const float stop = RoadTest(i).stoppingDistance();
    const float circle = RoadTest(i).turningCircle();
    std::printf("%-12s %9.2f %9.1f %9.1f %9.1f %9.1f\n", sheet.name.c_str(), toFifty, top * 3.6f,
                sheet.topSpeedKmh(), stop, circle);
    EXPECT_NEAR(top, sheet.topSpeed, 0.05f * sheet.topSpeed) << sheet.name;
    EXPECT_LT(toFifty, 8.0f) << sheet.name;
    EXPECT_GT(toFifty, 1.5f) << sheet.name;
    // No better than the tyres' grip allows, and no worse than a quarter of it.
    const float gripStop = kFiftyKmh * kFiftyKmh / (2 * 9.81f * sheet.forwardGrip);
    EXPECT_GT(stop, 0.9f * gripStop) << sheet.name;
    EXPECT_LT(stop, 4.0f * gripStop) << sheet.name;
    EXPECT_GT(circle, 5.0f) << sheet.name;
    EXPECT_LT(circle, 25.0f) << sheet.name;
  }
}

}  // namespace
