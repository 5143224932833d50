/*
 * Runs the spinner and star components in a simulated world and checks their state after a given
 * stretch of time. The spinner tests compare angles; the star tests share a fixture that builds a
 * controller with three star objects and counts the active ones.
 */
#include <gtest/gtest.h>

#include "engine/input.h"
#include "tests/support/test_world.h"
#include "uifx/object_rotation.h"
#include "uifx/rotate_ui_object.h"
#include "uifx/rotate_ui_object1.h"
#include "uifx/star_fx_controller.h"

namespace {
float angleAfterOneSecond(float frameDuration, bool aboutZ) {
  engine::RuntimeConfig config;
  config.frameDuration = frameDuration;
  TestWorld world(config);
  engine::SceneObject& object = world.startWithObject();
  if (aboutZ)
    object.addComponent<RotateUIObject>();
  else
    object.addComponent<RotateUIObject1>();
  world.runSeconds(1.0);
  return engine::angleBetween(object.transform().localRotation(), engine::kIdentity);
}
}  // namespace

TEST(Spinners, TurnOneDegreePerFrameWhateverTheFrameRate) {
  // One second holds 30 frames of 1/30 s or 60 frames of 1/60 s, hence 30 and 60 degrees.
  EXPECT_NEAR(angleAfterOneSecond(1.0f / 30, true), 30, 0.01f);
  EXPECT_NEAR(angleAfterOneSecond(1.0f / 60, true), 60, 0.01f);
  EXPECT_NEAR(angleAfterOneSecond(1.0f / 30, false), 30, 0.01f);
}

TEST(Spinners, ObjectRotationRestartsFromNoneAndFollowsTime) {
  TestWorld world;
  engine::SceneObject& object = world.startWithObject();
  // This turn must be gone afterwards: enabling the component resets the rotation, then 90 degrees
  // per second for 0.5 s gives 45 about z.
  object.transform().setLocalEulerAngles({0, 45, 0});
  auto& spin = object.addComponent<ObjectRotation>();
  spin.speed = 90;
  spin.z = true;
  world.runSeconds(0.5);
  const engine::Vec3 euler = object.transform().localEulerAngles();
  EXPECT_NEAR(euler.y, 0, 0.01f);
  EXPECT_NEAR(euler.z, 45, 0.1f);
}

namespace {
struct StarReveal : ::testing::Test {
  // Runs while the fixture is being constructed, so it must not read the other members.
  engine::RuntimeConfig config() {
    engine::RuntimeConfig c;
    c.frameDuration = 0.125f;  // exact in binary, so the countdown lands on 0
    return c;
  }
  TestWorld world{config()};
  starFxController* reveal = nullptr;
  void build(int ea, float delay) {
    engine::SceneObject& root = world.startWithObject();
    // Inactive while the fields are filled, because onStart copies delay into the countdown and
    // hides the stars listed by then.
    root.setActive(false);
    reveal = &root.addComponent<starFxController>();
    for (int i = 0; i < 3; ++i)
      reveal->starFX.emplace_back(root.createChild("Star" + std::to_string(i)));
    reveal->ea = ea;
    reveal->delay = delay;
    root.setActive(true);
  }
  int shown() const {
    int count = 0;
    for (const auto& star : reveal->starFX) count += star->activeSelf() ? 1 : 0;
    return count;
  }
};
}  // namespace

TEST_F(StarReveal, ThreeStarsHalfASecondApart) {
  build(3, 0.5f);
  EXPECT_EQ(starFxController::myStarFxController.get(), reveal);
  // Four frames of 0.125 s make one delay: stars come at 0.5, 1.0 and 1.5, and the fourth expiry
  // at 2.0 only ends the reveal.
  const std::pair<double, int> timeline[] = {{0.375, 0}, {0.5, 1}, {0.875, 1},
                                             {1.0, 2},   {1.5, 3}, {2.0, 3}};
  double now = 0;
  for (const auto& [at, stars] : timeline) {
    world.runSeconds(at - now);
    now = at;
    EXPECT_EQ(shown(), stars) << "at " << at;
  }
  EXPECT_TRUE(reveal->isEnd);
  EXPECT_EQ(reveal->currentEa, 0);
}

TEST_F(StarReveal, NoStarsEndAfterOneDelayAndDownArrowRestarts) {
  build(0, 0.5f);
  world.runSeconds(0.5);
  EXPECT_TRUE(reveal->isEnd);
  EXPECT_EQ(shown(), 0);
  reveal->ea = 2;
  engine::Input::setKey(engine::Keys::kDownArrow, true);
  // The reset comes after this frame's countdown step, so two full delays follow. The key is never
  // released, so keyDown must answer for the press alone.
  world.runFrames(1);
  EXPECT_FALSE(reveal->isEnd);
  world.runSeconds(1.0);
  EXPECT_EQ(shown(), 2);
}
