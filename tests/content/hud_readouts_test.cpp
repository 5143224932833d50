/*
 * Checks two readouts of the driving screen: the share of a route already covered, and the opacity
 * of the touch controls. The route test feeds one RouteProgress positions in driving order, since
 * a spot between two legs should count for the leg being driven. The control tests build a small
 * canvas, send it pointer and device events, and let time run so the fades can finish or be caught
 * half-way.
 */
#include <gtest/gtest.h>

#include "content/hud/route_progress.h"
#include "content/hud/touch_controls_visibility.h"
#include "engine/input.h"
#include "engine/pointer.h"
#include "engine/touch_controls.h"
#include "engine/ui.h"
#include "tests/support/test_world.h"

namespace {

using engine::Vec3;

// Out along z = 0, a short turn, and back along z = 4: the way back passes 4 m from the way out.
const std::vector<Vec3> kHairpin{{0, 0, 0}, {100, 0, 0}, {100, 0, 4}, {0, 0, 4}};
// 100 m out, 4 m across and 100 m back.
constexpr float kHairpinLength = 204;

TEST(RouteProgress, FollowsTheRouteAndNeverJumpsToALegItPassedLongAgo) {
  RouteProgress progress;
  progress.route = RouteTracker(kHairpin);
  EXPECT_FLOAT_EQ(progress.progressAt({0, 0, 0}), 0);
  EXPECT_NEAR(progress.progressAt({50, 1, 1}), 50 / kHairpinLength, 1e-4f);
  EXPECT_NEAR(progress.progressAt({100, 0, 2}), 102 / kHairpinLength, 1e-4f);
  // 40 m into the way back: 100 + 4 + 40 = 144.
  EXPECT_NEAR(progress.progressAt({60, 0, 4}), 144 / kHairpinLength, 1e-4f);
  // Half-way between the way out and the way back: still on the way back.
  EXPECT_NEAR(progress.progressAt({50, 0, 2}), 154 / kHairpinLength, 1e-4f);
  EXPECT_FLOAT_EQ(progress.progressAt({-5, 0, 4}), 1) << "past the finish reads full";
}

// A canvas with one touch control in a group that the visibility fades.
struct TouchControlsFixture : testing::Test {
  // The platform has to be in the configuration before the world is built, so a lambda prepares it
  // inside the initializer list.
  explicit TouchControlsFixture(engine::Platform platform = engine::Platform::Desktop)
      : world([platform] {
          engine::RuntimeConfig config;
          config.platform = platform;
          return config;
        }()) {}
  void SetUp() override {
    engine::SceneObject& canvas = world.startWithObject("Canvas");
    canvas.addComponent<engine::Canvas>();
    auto& screen = canvas.addComponent<engine::UiRect>();
    // Anchors from 0 to 1 with no extra size stretch the canvas over the whole screen.
    screen.anchorMax = {1, 1};
    screen.anchorMin = {0, 0};
    screen.size = {0, 0};
    engine::SceneObject& group = canvas.createChild("Pedals");
    auto& gas = group.createChild("Gas");
    gas.addComponent<engine::UiRect>().size = {200, 200};
    gas.addComponent<engine::Image>();
    gas.addComponent<engine::TouchAxisButton>().axis = "Vertical";
    visibility = &canvas.addComponent<TouchControlsVisibility>();
    visibility->groups.emplace_back(group.addComponent<engine::GroupOpacity>());
    // One frame lets the visibility set its starting alpha before a test reads it.
    world.runFrames(1);
  }
  float alpha() const { return visibility->groups.front()->alpha; }
  TestWorld world;
  // Null until SetUp; it points at a component living in the world, so it must not outlive it.
  TouchControlsVisibility* visibility = nullptr;
};

TEST_F(TouchControlsFixture, OnTheDesktopTheyShowOnceUsedAndFadeWhileTheKeyboardDrives) {
  EXPECT_FLOAT_EQ(alpha(), 0) << "hidden until a pointer is used on them";
  engine::Pointer::down(0, {640, 360});
  world.runSeconds(0.3);
  EXPECT_FLOAT_EQ(alpha(), 1);
  EXPECT_FLOAT_EQ(engine::Input::axis("Vertical"), 1) << "they work while fading in";
  engine::Pointer::up(0, {640, 360});
  world.runSeconds(0.3);
  EXPECT_FLOAT_EQ(alpha(), 1) << "they stay once used";
  // Reports the keyboard as the device in use without pressing a key, so the fade is tested apart
  // from any driving input.
  engine::Input::noteDevice(engine::InputDevice::Keyboard);
  // 0.09 s lands inside the fade; the 0.2 s that follow are enough to end it.
  world.runSeconds(0.09);
  EXPECT_GT(alpha(), 0.2f) << "a fade, not a jump";
  world.runSeconds(0.2);
  EXPECT_FLOAT_EQ(alpha(), 0);
  engine::Pointer::down(0, {640, 360});
  world.runSeconds(0.3);
  EXPECT_FLOAT_EQ(alpha(), 1) << "a touch while hidden still reaches them";
}

// Gives TEST_F a fixture it can construct without arguments, with the platform already chosen.
struct PhoneTouchControls : TouchControlsFixture {
  PhoneTouchControls() : TouchControlsFixture(engine::Platform::Android) {}
};

TEST_F(PhoneTouchControls, StayShownWhateverElseDrives) {
  EXPECT_FLOAT_EQ(alpha(), 1);
  engine::Input::noteDevice(engine::InputDevice::Gamepad);
  world.runSeconds(0.3);
  EXPECT_FLOAT_EQ(alpha(), 1);
}

}  // namespace
