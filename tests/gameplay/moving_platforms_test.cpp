/*
 * Checks three small scene components by running frames and reading back what they did. The lift
 * tests count frames, the platform test samples a wave at chosen moments, and the detail map test
 * compares the textures and offsets held by its materials. Each test builds its own world, so no
 * state is carried from one to the next.
 */
#include <gtest/gtest.h>

#include "engine/material.h"
#include "engine/texture.h"
#include "engine/time.h"
#include "gameplay/lift.h"
#include "gameplay/offroad_detail_map_applier.h"
#include "gameplay/shaking_platform.h"
#include "tests/support/test_world.h"

namespace {
using engine::Vec3;

struct LiftRig {
  explicit LiftRig(float frameDuration = 1.0f / 60.0f) : world(config(frameDuration)) {
    engine::SceneObject& root = world.startWithObject("Lift");
    root.transform().setPosition({1, 2, 3});
    lift = &root.addComponent<Lift>();
    lift->LiftHeight = 4;
    // Position and height are set before this first frame, so the lift begins its life at y = 2
    // with 4 to climb.
    world.runFrames(1);
  }
  static engine::RuntimeConfig config(float dt) {
    engine::RuntimeConfig c;
    c.frameDuration = dt;
    return c;
  }
  // Frames until the move has finished, counting the frame that started it.
  int framesToFinish() {
    int frames = 0;
    // The cap turns a lift that never stops into a wrong count instead of an endless loop.
    while (lift->Lifting && frames < 1000) {
      world.runFrames(1);
      ++frames;
    }
    return frames;
  }
  TestWorld world;
  Lift* lift;
};
}  // namespace

TEST(Lift, MovesInOneHundredAndOneFramesAndIgnoresRepeats) {
  LiftRig r;
  r.lift->LiftDown();  // already down: nothing
  EXPECT_FALSE(r.lift->Lifting);
  r.lift->LiftUp();
  r.lift->LiftUp();
  EXPECT_TRUE(r.lift->IsUp);
  // The repeated call must not restart or lengthen the move.
  EXPECT_EQ(r.framesToFinish(), 101);
  const float y = r.lift->transform().position().y;
  // The lift stops a hair below its goal of 2 + 4 = 6. The allowed gap is 4e-6 of the height of 4,
  // plus 1e-5 for rounding, about 2.6e-5 in all.
  EXPECT_LT(y, 6.0f);
  EXPECT_NEAR(y, 6.0f, 4e-6f * 4 + 1e-5f);
  r.lift->LiftDown();
  r.lift->LiftDown();
  EXPECT_EQ(r.framesToFinish(), 101);
  EXPECT_NEAR(r.lift->transform().position().y, 2.0f, 1e-4f);
  EXPECT_FALSE(r.lift->IsUp);
}

TEST(Lift, TakesFramesNotSeconds) {
  LiftRig r(1.0f / 30.0f);
  r.lift->LiftUp();
  const double start = engine::Time::sinceStart();
  r.framesToFinish();
  // At 30 frames a second, 101 frames last about 3.37 s, twice as long as at 60. A move measured
  // in seconds would take equally long at both rates.
  EXPECT_NEAR(engine::Time::sinceStart() - start, 101.0 / 30.0, 0.05);
}

TEST(ShakingPlatform, TriangleWaveAndSettling) {
  TestWorld world;
  engine::SceneObject& root = world.startWithObject("Platform");
  auto& p = root.addComponent<ShakingPlatform>();
  p.ShakingSpeed = 2;
  p.ShakingHeight = 1;
  world.runFrames(1);
  p.StartShaking();
  world.runSeconds(0.5);
  // Speed 2 for 0.5 s gives a phase of 1, the top of the wave at height 1, where the direction
  // flips. Another 0.25 s brings it down by half, and 0.25 s more to the bottom, where it turns
  // upwards again.
  EXPECT_NEAR(root.transform().position().y, 1.0f, 1e-4f);
  EXPECT_FALSE(p.GoingUp);
  world.runSeconds(0.25);
  EXPECT_NEAR(root.transform().position().y, 0.5f, 0.02f);
  world.runSeconds(0.25);
  EXPECT_NEAR(root.transform().position().y, 0.0f, 1e-4f);
  EXPECT_TRUE(p.GoingUp);
  world.runSeconds(0.4);
  // Stopped while away from its rest height, the platform must return to exactly 0 within the next
  // second.
  p.StopShaking();
  world.runSeconds(1);
  EXPECT_EQ(root.transform().position().y, 0.0f);
  p.PhaseOffset = 0.5f;
  p.StartShaking();
  world.runFrames(1);
  // The offset is the starting phase and one frame adds 2/60, giving about 0.533. That is still
  // below 1, so the platform keeps rising.
  EXPECT_NEAR(p.t, 0.5f + 2.0f / 60.0f, 1e-5f);
  EXPECT_TRUE(p.GoingUp);
}

TEST(OffroadDetailMapApplier, AppliesRemovesAndShiftsDetailMaps) {
  TestWorld world;
  engine::SceneObject& root = world.startWithObject("Detail");
  auto& applier = root.addComponent<OffroadDetailMapApplier>();
  applier.materials = {engine::Material::create("a", engine::Color::white()),
                       engine::Material::create("b", engine::Color::white())};
  applier.DiffuseMap = std::make_shared<engine::Texture>(2, 2);
  applier.NormalMap = std::make_shared<engine::Texture>(2, 2);
  applier.ApplyDetailMaps();
  for (auto& m : applier.materials) {
    EXPECT_EQ(m->texture("_DetailAlbedoMap"), applier.DiffuseMap);
    EXPECT_EQ(m->texture("_DetailNormalMap"), applier.NormalMap);
  }
  applier.RandomizeDetailMaps();
  const engine::Vec2 a = applier.materials[0]->textureOffset("_DetailAlbedoMap");
  const engine::Vec2 b = applier.materials[1]->textureOffset("_DetailAlbedoMap");
  // Each material gets its own offset, so two materials sharing the same maps do not show the same
  // part of them.
  EXPECT_NE(a, b);
  EXPECT_TRUE(a.x >= 0 && a.x <= 1 && a.y >= 0 && a.y <= 1);
  applier.DeleteDetailMaps();
  EXPECT_EQ(applier.materials[1]->texture("_DetailAlbedoMap"), nullptr);
  EXPECT_EQ(applier.materials[1]->texture("_DetailNormalMap"), nullptr);
}
