#include <gtest/gtest.h>

#include <string>

#include "core/pref_keys.h"
#include "engine/input.h"
#include "engine/pointer.h"
#include "engine/preferences.h"
#include "engine/scenes.h"
#include "engine/touch_controls.h"
#include "engine/ui.h"
#include "tests/gameplay/level_fixture.h"

// A finger on the track's HUD, laid out as the player chose, to the axes and the hand brake the
// vehicle reads.
namespace {

using engine::Vec2;

constexpr int kFinger = 1;

struct Reading {
  float horizontal, vertical;
  bool handBrake;
};

Reading read() {
  return {engine::Input::axis("Horizontal"), engine::Input::axis("Vertical"),
          engine::Input::key(engine::Keys::kSpace)};
}

// A level whose HUD starts with the stored drive side (0: steering on the left) and control
// type (0: arrow buttons, 1: steering wheel).
struct Hud {
  Hud(int driveside, int controlsType) {
    engine::Preferences::setInt(PrefKeys::kDriveside, driveside);
    engine::Preferences::setInt(PrefKeys::kControlsType, controlsType);
    run.startTrack();
  }
  // The centre of the control as the screen shows it, where nothing else takes the finger.
  Vec2 centreOf(const std::string& name) {
    engine::SceneObject* control = engine::findByPath("//" + name);
    EXPECT_TRUE(control) << name;
    if (!control) return {0, 0};
    const engine::Vec4 area = control->component<engine::UiRect>()->screenRect();
    const Vec2 centre{area.x + area.z / 2, area.y + area.w / 2};
    EXPECT_EQ(engine::Pointer::hit(centre), control) << name << " is hidden or covered";
    return centre;
  }
  fixture::LevelWorld run{{90}};
};

TEST(OnScreenControls, EachPedalArrowAndTheHandBrakeDriveTheirOwnAxisWithTheirSign) {
  struct Case {
    int driveside;
    const char* control;
    Reading held;
  };
  const Case cases[] = {
      {0, "SteerLeftL", {-1, 0, false}},  {0, "SteerRightL", {1, 0, false}},
      {0, "GasPedalR", {0, 1, false}},    {0, "BrakePedalR", {0, -1, false}},
      {0, "HandBrakeR", {0, 0, true}},    {1, "SteerLeftR", {-1, 0, false}},
      {1, "SteerRightR", {1, 0, false}},  {1, "GasPedalL", {0, 1, false}},
      {1, "BrakePedalL", {0, -1, false}}, {1, "HandBrakeL", {0, 0, true}},
  };
  for (const Case& c : cases) {
    Hud hud(c.driveside, 0);
    const Vec2 at = hud.centreOf(c.control);
    engine::Pointer::down(kFinger, at);
    hud.run.world.runSeconds(0.5);
    const Reading held = read();
    EXPECT_EQ(held.horizontal, c.held.horizontal) << c.control;
    EXPECT_EQ(held.vertical, c.held.vertical) << c.control;
    EXPECT_EQ(held.handBrake, c.held.handBrake) << c.control;
    engine::Pointer::up(kFinger, at);
    hud.run.world.runFrames(1);
    const Reading released = read();
    EXPECT_EQ(released.horizontal, 0) << c.control << " let go";
    EXPECT_EQ(released.vertical, 0) << c.control << " let go";
    EXPECT_FALSE(released.handBrake) << c.control << " let go";
  }
}

// Dragged from its top a quarter round, the wheel steers part of the way to the side it turned
// to, and winds back to the centre once let go.
TEST(OnScreenControls, TheSteeringWheelSteersTheWayItIsTurned) {
  struct Case {
    int driveside;
    const char* wheel;
    float towards;  // +1: dragged round to the right, clockwise
  };
  const Case cases[] = {{0, "SteeringWheelL", 1},
                        {0, "SteeringWheelL", -1},
                        {1, "SteeringWheelR", 1},
                        {1, "SteeringWheelR", -1}};
  for (const Case& c : cases) {
    Hud hud(c.driveside, 1);
    const Vec2 centre = hud.centreOf(c.wheel);
    const float reach = engine::findByPath(std::string("//") + c.wheel)
                            ->component<engine::UiRect>()
                            ->screenRect()
                            .z *
                        0.4f;
    engine::Pointer::down(kFinger, centre + Vec2{0, reach});
    engine::Pointer::move(kFinger, centre + Vec2{c.towards * reach, 0});
    hud.run.world.runFrames(1);
    const Reading turned = read();
    EXPECT_GT(turned.horizontal * c.towards, 0.2f) << c.wheel << " " << c.towards;
    EXPECT_LT(turned.horizontal * c.towards, 0.8f) << c.wheel << " " << c.towards;
    EXPECT_EQ(turned.vertical, 0) << c.wheel;
    engine::Pointer::up(kFinger, centre + Vec2{c.towards * reach, 0});
    hud.run.world.runSeconds(1);
    EXPECT_EQ(read().horizontal, 0) << c.wheel << " wound back";
  }
}

}  // namespace
