#include <gtest/gtest.h>

#include "engine/particles.h"
#include "tests/support/test_world.h"

namespace {
using engine::Vec3;

// One particle a frame, thrown straight along the emitter's forward axis.
engine::ParticleSystem& thrower(engine::SceneObject& root) {
  auto& system = root.addComponent<engine::ParticleSystem>();
  system.emissionRate = 60;
  system.coneAngle = 0;
  system.startSpeed = 10;
  system.gravity = {0, -10, 0};
  system.startLifetime = 1;
  system.startSize = 0.2f;
  system.endSize = 1.0f;
  return system;
}
}  // namespace

TEST(ParticleSystem, ParticlesFlyTheirThrowAndDieAtTheirLifetime) {
  TestWorld world;
  engine::SceneObject& root = world.startWithObject("Emitter");
  root.transform().setPosition({1, 2, 3});
  engine::ParticleSystem& system = thrower(root);
  world.runFrames(1);
  system.stop();
  world.runFrames(29);
  ASSERT_EQ(system.particles().size(), 1u);
  const engine::Particle& p = system.particles().front();
  const float t = 29.0f / 60.0f;
  EXPECT_NEAR(p.age, t, 1e-4f);
  EXPECT_LT(glm::distance(p.position, Vec3(1, 2 - 5 * t * t, 3 + 10 * t)), 1e-3f);
  EXPECT_NEAR(p.size, 0.2f + 0.8f * t, 1e-3f);
  world.runFrames(31);
  EXPECT_TRUE(system.particles().empty());
}

TEST(ParticleSystem, LivingParticlesAreCappedAndClearedOnRequest) {
  TestWorld world;
  engine::ParticleSystem& system = thrower(world.startWithObject("Emitter"));
  system.maxParticles = 10;
  world.runFrames(30);
  EXPECT_EQ(system.particles().size(), 10u);
  system.startLifetime = 0.05f;  // the capped ones die first, then short lives come and go
  world.runFrames(60);
  EXPECT_LE(system.particles().size(), 4u);
  EXPECT_FALSE(system.particles().empty());
  system.stop(true);
  EXPECT_TRUE(system.particles().empty());
}

// Throws fill the cone about the emitter's forward axis, on every side of it, wherever the
// emitter faces; and a steady stream keeps only its living particles as older ones die.
TEST(ParticleSystem, ThrowsFillTheConeAboutTheEmittersForwardAxis) {
  TestWorld world;
  engine::SceneObject& root = world.startWithObject("Emitter");
  root.transform().setEulerAngles({0, 90, 0});
  engine::ParticleSystem& system = thrower(root);
  system.gravity = {0, 0, 0};
  system.coneAngle = 25;
  world.runFrames(300);
  const Vec3 forward = root.transform().forward();
  Vec3 sum{0, 0, 0};
  float widest = 0;
  for (const engine::Particle& p : system.particles()) {
    const Vec3 direction = glm::normalize(p.velocity);
    widest =
        std::max(widest, glm::degrees(std::acos(std::min(glm::dot(direction, forward), 1.0f))));
    sum += direction - forward * glm::dot(direction, forward);
  }
  EXPECT_EQ(system.particles().size(), 60u);  // one a frame, each living a second
  EXPECT_LE(widest, 25.01f);
  EXPECT_GT(widest, 20.0f);
  EXPECT_LT(glm::length(sum) / 60.0f, 0.1f);  // spread all around, not off to one side
}
