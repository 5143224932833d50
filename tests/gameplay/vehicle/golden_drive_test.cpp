/*
 * Drives the test vehicle over hills by fixed scripts, once to show that the simulation repeats
 * exactly and once to measure its handling. The first test runs the script twice in new worlds and
 * compares hashes built up frame by frame; the second accelerates, turns, coasts and brakes, and
 * checks the figures against broad limits.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "engine/wheel_collider.h"
#include "tests/gameplay/vehicle/drive_fixture.h"

namespace {
// Grassy hills, as the land beside every course is.
void hills(engine::SceneObject& root) {
  content::heightfieldGround(root, {-128, 0, -128}, 257, 257, 1.0f, 2.0f, "Grass");
}

// The raw bits go in rather than a rounded value, so a difference in the last bit changes the
// hash; order counts too, because of the multiply.
void mix(std::uint64_t& hash, float value) {
  std::uint32_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  hash = (hash ^ bits) * 1099511628211ull;
}

// A scripted drive over rolling hills, hashed frame by frame: pose, velocity and wheel spin.
std::uint64_t scriptedDrive() {
  DriveFixture f(hills, {0, 4, 0});
  std::uint64_t hash = 1469598103934665603ull;
  const struct {
    float vertical, horizontal;
    int frames;
    bool brake;
  } script[] = {{1, 0, 300, false},
                {0.7f, 0.8f, 300, false},
                {1, -0.4f, 240, false},
                {0, 0, 200, true},
                {-1, 0.3f, 200, false}};
  for (const auto& leg : script) {
    engine::Input::setAxis("Vertical", leg.vertical);
    engine::Input::setAxis("Horizontal", leg.horizontal);
    engine::Input::setKey(engine::Keys::kSpace, leg.brake);
    for (int i = 0; i < leg.frames; ++i) {
      f.world.runFrames(1);
      const engine::Vec3 p = f.position();
      const engine::Quat q = f.car->transform().rotation();
      for (float v : {p.x, p.y, p.z, q.w, q.x, q.y, q.z, f.body->velocity().x}) mix(hash, v);
      for (const auto& w : f.controller->Wheels) mix(hash, w.wheelCollider->rpm());
    }
  }
  return hash;
}
}  // namespace

TEST(GoldenDrive, SameScriptSameResultBitForBit) {
  const std::uint64_t first = scriptedDrive();
  // No stored value is compared, so a change to the physics passes, while state carried over from
  // the first run would show as a mismatch.
  EXPECT_EQ(first, scriptedDrive());
}

// From standstill through a turn to a stop on the fixture hills, with the figures reported.
TEST(GoldenDrive, StandstillThroughATurnToAStop) {
  DriveFixture f(hills, {0, 4, -60});
  f.drive(0, 0, 2);
  float top = 0;
  for (int i = 0; i < 60 * 8; ++i) {
    f.drive(1, 0, 1.0f / 60.0f);
    top = std::max(top, f.speed());
  }
  float yawSum = 0;
  float speedSum = 0;
  int samples = 0;
  for (int i = 0; i < 60 * 6; ++i) {
    f.drive(0.3f, 1, 1.0f / 60.0f);
    // The first two seconds are left out while the turn builds up, leaving 240 samples.
    if (i >= 120) {
      yawSum += std::abs(f.body->angularVelocity().y);
      speedSum += f.speed();
      ++samples;
    }
  }
  // Radius is speed over yaw rate in radians per second: 6 m/s at 1 rad/s makes a 6 m circle.
  const float radius = (speedSum / samples) / (yawSum / samples);
  f.drive(0, 0, 0.5f);
  const float v0 = f.speed();
  const engine::Vec3 from = f.position();
  f.drive(0, 0, 8, true);
  const float stopping = glm::distance(from, f.position());
  std::printf(
      "hills drive: top speed %.2f m/s (%.1f km/h), turning radius %.2f m, "
      "stopping distance %.2f m from %.2f m/s\n",
      top, top * 3.6f, radius, stopping, v0);
  EXPECT_GT(top, 10.0f);
  EXPECT_GT(radius, 3.0f);
  EXPECT_LT(radius, 12.0f);
  EXPECT_LT(f.speed(), 0.1f);
  // The first term is the stopping distance at 0.4 g, with a metre added: from 5 m/s about 3.2 + 1
  // = 4.2 m.
  EXPECT_LT(stopping, v0 * v0 / (2 * 9.81f * 0.4f) + 1.0f);
}
