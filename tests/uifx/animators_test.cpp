#include <gtest/gtest.h>

#include "engine/scenes.h"
#include "engine/template.h"
#include "engine/time.h"
#include "engine/tween.h"
#include "engine/ui.h"
#include "tests/support/test_world.h"
#include "uifx/bubble_fast.h"
#include "uifx/easy_ui_animate.h"
#include "uifx/star_fx_controller.h"
#include "uifx/ui_animator.h"
#include "uifx/vfx_controller.h"

namespace {
// A widget built inactive, so its animator's fields are set before it is first enabled.
struct Widget : ::testing::Test {
  TestWorld world;
  engine::SceneObject* widget = nullptr;
  engine::UiRect* rect = nullptr;
  engine::Image* image = nullptr;
  void SetUp() override {
    engine::SceneObject& root = world.startWithObject();
    widget = &root.createChild("Widget");
    widget->setActive(false);
    rect = &widget->addComponent<engine::UiRect>();
    image = &widget->addComponent<engine::Image>();
  }
  float scale() const { return widget->transform().localScale().x; }
};
}  // namespace

TEST_F(Widget, BubbleFastPulsesOnItsPeriodAndKeepsItsSize) {
  widget->transform().setLocalScale(engine::Vec3(0.8f));
  widget->addComponent<BubbleFast>();
  widget->setActive(true);
  world.runSeconds(1.2);
  EXPECT_FLOAT_EQ(scale(), 0.8f);  // the first shrink starts 1.2 s after enabling
  world.runSeconds(0.3);
  EXPECT_LT(scale(), 0.8f);
  EXPECT_GT(scale(), 0.76f);
  world.runSeconds(0.3);
  EXPECT_NEAR(scale(), 0.76f, 1e-5f);  // 5 % smaller after 0.6 s
  world.runSeconds(0.6);
  EXPECT_NEAR(scale(), 0.8f, 1e-5f);  // back to its own size after another 0.6 s
  // A button that breathes for two minutes still shrinks from the size it was laid out at.
  world.runSeconds(1.2 * 98 + 0.6);
  EXPECT_NEAR(scale(), 0.76f, 1e-5f);
}

TEST_F(Widget, BubbleFastDisabledCompletesEveryAnimationAndRestsAtItsSize) {
  widget->addComponent<BubbleFast>();
  widget->setActive(true);
  engine::SceneObject& other = widget->parent()->createChild("Other");
  auto& otherRect = other.addComponent<engine::UiRect>();
  engine::Tweens::anchoredX(otherRect, 300, 10);
  world.runSeconds(1.5);
  ASSERT_LT(scale(), 1);  // hidden mid-shrink
  widget->setActive(false);
  EXPECT_FLOAT_EQ(otherRect.anchoredPosition.x, 300);
  EXPECT_EQ(engine::Tweens::playingCount(), 0);
  EXPECT_FLOAT_EQ(scale(), 1);
  world.runSeconds(2.5);
  EXPECT_FLOAT_EQ(scale(), 1);  // the repeating pulse is cancelled
  widget->setActive(true);      // shown again: it pulses about the same size
  world.runSeconds(1.8);
  EXPECT_NEAR(scale(), 0.95f, 1e-5f);
}

TEST_F(Widget, UIAnimatorMovesBothAxesWithTheYCurveAfterItsDelay) {
  auto& animator = widget->addComponent<UIAnimator>();
  animator.MoveInX = animator.MoveInY = true;
  animator.StartX = -400;
  animator.StartY = 100;
  animator.XEasy = engine::Easing::kLinear;
  animator.YEasy = 5;  // in-quad
  animator.delay = 0.5f;
  animator.time = 1;
  widget->setActive(true);
  EXPECT_EQ(rect->anchoredPosition, engine::Vec2(-400, 100));  // start pose at once
  world.runSeconds(0.5);
  EXPECT_EQ(rect->anchoredPosition, engine::Vec2(-400, 100));
  world.runSeconds(0.5);
  // Half-way on in-quad: a quarter of the way, on both axes.
  EXPECT_NEAR(rect->anchoredPosition.x, -300, 8);
  EXPECT_NEAR(rect->anchoredPosition.y, 75, 2);
  world.runSeconds(0.6);
  EXPECT_EQ(rect->anchoredPosition, engine::Vec2(0, 0));
}

TEST_F(Widget, UIAnimatorPopsOnUnscaledTimeAndFadesInThenOut) {
  auto& animator = widget->addComponent<UIAnimator>();
  animator.ScaleXY = animator.PopingEffect = true;
  animator.StartScale = 0.5f;
  animator.EndScale = 1.5f;
  animator.ScaleTime = 1;
  animator.DoFade = true;
  animator.time = 1;
  engine::Time::setTimeScale(0);
  animator.delay = 0;
  widget->setActive(true);
  EXPECT_FLOAT_EQ(scale(), 0.5f);
  EXPECT_FLOAT_EQ(image->color.a, 0);
  engine::Time::setTimeScale(1);  // the zero delay is counted in scaled time
  world.runFrames(1);
  engine::Time::setTimeScale(0);
  world.runSeconds(0.5);
  EXPECT_FLOAT_EQ(scale(), 1.5f);
  EXPECT_FLOAT_EQ(image->color.a, 1);
  world.runSeconds(0.5);
  EXPECT_FLOAT_EQ(scale(), 0.5f);
  EXPECT_FLOAT_EQ(image->color.a, 0);
}

TEST_F(Widget, UIAnimatorStopsWithItsWidget) {
  auto& animator = widget->addComponent<UIAnimator>();
  animator.MoveInX = true;
  animator.StartX = 50;
  animator.EndX = 200;
  animator.Repeating = true;
  animator.RepeatingTime = 2;
  widget->setActive(true);
  world.runSeconds(1.5);
  EXPECT_FLOAT_EQ(rect->anchoredPosition.x, 200);
  widget->setActive(false);
  world.runSeconds(3);
  EXPECT_FLOAT_EQ(rect->anchoredPosition.x, 200);  // no replay while disabled
  EXPECT_FALSE(animator.isCallPending("RepeatMethod"));
}

TEST_F(Widget, EasyUIAnimateMoveOnFirstActivationAndLater) {
  auto& animate = widget->addComponent<EasyUIAnimate>();
  animate.Move = true;
  animate.MoveEndX = 100;
  animate.MoveDelay = 0.5f;
  widget->setActive(true);
  world.runFrames(1);
  // Started when enabled and again when it starts: two moves on the same path.
  EXPECT_EQ(engine::Tweens::playingCount(), 0);
  world.runSeconds(0.55);
  EXPECT_EQ(engine::Tweens::playingCount(), 2);

  animate.CustomDisable();
  EXPECT_EQ(engine::Tweens::playingCount(), 0);
  const float stoppedAt = rect->anchoredPosition.x;
  EXPECT_GT(stoppedAt, 0);
  animate.MoveStartWhenEnabled = false;
  widget->setActive(false);
  widget->setActive(true);
  world.runSeconds(1);
  EXPECT_EQ(engine::Tweens::playingCount(), 0);
  EXPECT_FLOAT_EQ(rect->anchoredPosition.x, stoppedAt);
}

TEST_F(Widget, EasyUIAnimateBoomerangColourRoundTrips) {
  auto& animate = widget->addComponent<EasyUIAnimate>();
  animate.DoColorTween = animate.BoomerangColor = true;
  animate.StartColor = {1, 0, 0, 1};
  animate.EndColor = {0, 0, 1, 1};
  animate.DoColorDelay = 0;
  animate.DoColorTime = 0.5f;
  animate.ScaleStartInEnable = false;  // one colour task, from the start callback only
  widget->addComponent<engine::TextLabel>();
  widget->setActive(true);
  const engine::Color blue{0, 0, 1, 1};
  const engine::Color red{1, 0, 0, 1};
  auto runUntil = [&](engine::Color wanted) {
    for (int frame = 0; frame < 60; ++frame) {
      world.runFrames(1);
      if (image->color == wanted) return true;
    }
    return false;
  };
  for (int round = 0; round < 3; ++round) {
    EXPECT_TRUE(runUntil(blue)) << round;
    EXPECT_TRUE(runUntil(red)) << round;
    // Image and text share one round: the loop does not multiply.
    EXPECT_LE(engine::Tweens::playingCount(), 2);
  }
}

TEST_F(Widget, EasyUIAnimateAsksForAGroupOpacityWhenFadingWithout) {
  auto& animate = widget->addComponent<EasyUIAnimate>();
  animate.FadeGroup = true;
  widget->setActive(true);
  EXPECT_TRUE(world.log().contains("Widget: add a group opacity control"));
}

TEST(VfxController, ReplacesTaggedEffectsAndSetsTheStarCount) {
  TestWorld world;
  engine::SceneObject& root = world.startWithObject();
  auto& reveal = root.createChild("Reveal").addComponent<starFxController>();
  world.runFrames(1);
  auto& vfx = root.addComponent<vfxController>();
  auto effect = [](const char* name) {
    return engine::Template{name, [](engine::SceneObject& o) { o.setTag("Effects"); }};
  };
  vfx.starFx02Templates = {effect("Sparkle"), effect("Burst")};
  vfx.bgFxTemplates = {effect("NoBackground"), effect("Rays")};
  vfx.currentLevel = 3;
  vfx.currentBgFx = 1;
  vfx.ChangedStarImage(1);
  vfx.ChangedStarFX(1);
  world.runFrames(1);
  std::vector<std::string> names;
  for (engine::SceneObject* o : engine::findAllWithTag("Effects")) names.push_back(o->name());
  EXPECT_EQ(names, (std::vector<std::string>{"Rays", "Burst"}));
  EXPECT_EQ(reveal.ea, 3);
  vfx.ChangedStarImage(5);  // no such style: the old effects go, no star effect comes
  world.runFrames(1);
  EXPECT_EQ(engine::findAllWithTag("Effects").size(), 1u);
}
