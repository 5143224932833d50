/*
 * Checks easing curves as functions of a curve number and a time, then animations of UI and
 * transform values as a world runs. A Tweens call starts an animation on a target, and chained
 * calls set its curve, clock and completion. It ends by arriving, by killAll() or with its
 * target's destruction, and the tests tell these apart by the value left behind and whether the
 * completion ran.
 */
#include <gtest/gtest.h>

#include "engine/log.h"
#include "engine/scenes.h"
#include "engine/time.h"
#include "engine/tween.h"
#include "engine/ui.h"
#include "tests/support/test_world.h"

using engine::Easing::apply;

TEST(Easing, EveryCurveStartsAndLandsExactly) {
  // The range takes in one unknown number at either end, and times outside 0 to 1 are clamped. The
  // comparison is exact, so a curve landing a rounding error away from 1 fails.
  for (int curve = -1; curve <= engine::Easing::kLast + 1; ++curve) {
    EXPECT_EQ(apply(curve, 0.0f), 0.0f) << curve;
    EXPECT_EQ(apply(curve, 1.0f), 1.0f) << curve;
    EXPECT_EQ(apply(curve, -0.5f), 0.0f) << curve;
    EXPECT_EQ(apply(curve, 1.5f), 1.0f) << curve;
  }
}

TEST(Easing, NumbersFollowThePennerOrder) {
  struct Case {
    int curve;
    float t;
    float expected;
  };
  // In-out bounce at 0.3 is half of in-bounce at 0.6: out(0.4) = 7.5625 (0.4 - 1.5/2.75)^2 + 0.75
  // = 0.91, so in(0.6) = 0.09 and the half is 0.045.
  const Case cases[] = {
      {0, 0.5f, 0.75f},      // default: out-quad
      {1, 0.3f, 0.3f},       // linear
      {5, 0.5f, 0.25f},      // in-quad
      {6, 0.5f, 0.75f},      // out-quad
      {8, 0.5f, 0.125f},     // in-cubic
      {11, 0.5f, 0.0625f},   // in-quart
      {14, 0.5f, 0.03125f},  // in-quint
      // Penner's bounce: out-bounce is the parabola 7.5625 t^2 in four arcs; in-bounce mirrors it.
      {29, 0.3f, 0.069375f},  // in-bounce: 1 - out(0.7), on the second arc
      {30, 0.5f, 0.765625f},  // out-bounce: 7.5625 (0.5 - 1.5/2.75)^2 + 0.75
      {31, 0.3f, 0.045f},     // in-out bounce: half of in(0.6)
      {99, 0.5f, 0.75f},      // unknown: default
  };
  for (const auto& c : cases) EXPECT_NEAR(apply(c.curve, c.t), c.expected, 1e-6f) << c.curve;
  EXPECT_LT(apply(engine::Easing::kOutBack, 0.9f), 1.1f);
  EXPECT_GT(apply(engine::Easing::kOutBack, 0.7f), 1.0f);  // back overshoots
}

namespace {
struct TweenFixture : ::testing::Test {
  TestWorld world;
  engine::SceneObject* object = nullptr;
  engine::UiRect* rect = nullptr;
  void SetUp() override {
    object = &world.startWithObject();
    rect = &object->addComponent<engine::UiRect>();
  }
};
}  // namespace

TEST_F(TweenFixture, ScaledTimeStopsAtTimeScaleZeroWhileUnscaledRuns) {
  int completions = 0;
  engine::Tweens::anchoredX(*rect, 100, 0.5f).ease(engine::Easing::kLinear);
  engine::Tween real = engine::Tweens::localScale(*object, engine::Vec3(2), 0.5f)
                           .ease(engine::Easing::kLinear)
                           .unscaled()
                           .onComplete([&] { ++completions; });
  engine::Time::setTimeScale(0);
  world.runSeconds(0.25);
  EXPECT_FLOAT_EQ(rect->anchoredPosition.x, 0);
  // Half of the 0.5 s takes the scale from 1 to 1.5, although scaled time stands still.
  EXPECT_NEAR(object->transform().localScale().x, 1.5f, 0.05f);
  world.runSeconds(0.5);
  EXPECT_FLOAT_EQ(object->transform().localScale().x, 2);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(real.isPlaying());
  engine::Time::setTimeScale(1);
  world.runSeconds(0.25);
  // The scaled tween still had its whole 0.5 s to run, so 0.25 s brings it to 100 * 0.25 / 0.5 =
  // 50.
  EXPECT_NEAR(rect->anchoredPosition.x, 50, 2);
}

TEST_F(TweenFixture, KillAllCompletesOrAbandons) {
  int completions = 0;
  auto startChain = [&] {
    engine::Tweens::anchoredY(*rect, 10, 1).onComplete([&] {
      ++completions;
      engine::Tweens::anchoredY(*rect, 0, 1);  // started by a completion: stopped too
    });
  };
  startChain();
  world.runSeconds(0.5);
  // Completing sets y to 10 and runs the callback, but the tween it starts back to 0 is dropped
  // where it stands; completing that one too would leave y at 0.
  engine::Tweens::killAll(true);
  EXPECT_FLOAT_EQ(rect->anchoredPosition.y, 10);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(engine::Tweens::playingCount(), 0);
  world.runSeconds(1.5);
  EXPECT_FLOAT_EQ(rect->anchoredPosition.y, 10);

  rect->anchoredPosition.y = 0;
  startChain();
  world.runSeconds(0.5);
  const float midway = rect->anchoredPosition.y;
  engine::Tweens::killAll(false);
  world.runSeconds(1.5);
  // Without this the next check would also pass for a tween that had never moved.
  EXPECT_GT(midway, 0);
  EXPECT_FLOAT_EQ(rect->anchoredPosition.y, midway);
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenFixture, DestroyedTargetEndsItsAnimationQuietly) {
  engine::SceneObject& child = object->createChild("Child");
  auto& image = child.addComponent<engine::Image>();
  bool completed = false;
  engine::Tween fade = engine::Tweens::fade(image, 0, 1).onComplete([&] { completed = true; });
  world.runSeconds(0.2);
  engine::destroy(child);
  // 1.5 s outlasts the 1 s fade, so a completion still pending would have run by now.
  world.runSeconds(1.5);
  EXPECT_FALSE(completed);
  EXPECT_FALSE(fade.isPlaying());
  EXPECT_EQ(engine::Tweens::playingCount(), 0);
}

TEST_F(TweenFixture, FailingCompletionIsLoggedAndTheLoopGoesOn) {
  engine::Tweens::anchoredX(*rect, 5, 0.1f).onComplete([] { throw std::runtime_error("boom"); });
  world.runSeconds(0.3);
  EXPECT_TRUE(world.log().contains("boom"));
  EXPECT_FLOAT_EQ(rect->anchoredPosition.x, 5);
}
