/*
 * Drives the on-screen controls by feeding pointer events at reference-pixel positions and
 * checking what the widgets and the input axes report. The fixture builds a full-size canvas and
 * places widgets on it; y grows upwards from the bottom left. Button clicks and slider drags act
 * during the pointer calls themselves, while pedals, axis buttons and the steering wheel need
 * frames to run before their input is read. The last test checks the mapping between window and
 * reference coordinates by itself.
 */
#include <gtest/gtest.h>

#include "engine/input.h"
#include "engine/pointer.h"
#include "engine/touch_controls.h"
#include "platform/ui/ui_layout.h"
#include "tests/support/test_world.h"

namespace {

using engine::Vec2;

// A canvas with widgets placed by their centre in reference pixels.
class PointerFixture : public testing::Test {
 protected:
  void SetUp() override {
    canvas_ = &world_.startWithObject("Canvas");
    canvas_->addComponent<engine::Canvas>();
    auto& rect = canvas_->addComponent<engine::UiRect>();
    // Anchors at opposite corners with no extra size stretch the canvas over its whole parent.
    rect.anchorMin = {0, 0};
    rect.anchorMax = {1, 1};
    rect.size = {0, 0};
  }
  engine::SceneObject& widget(const std::string& name, Vec2 centre, Vec2 size,
                              engine::SceneObject* parent = nullptr) {
    engine::SceneObject& object = (parent ? *parent : *canvas_).createChild(name);
    auto& rect = object.addComponent<engine::UiRect>();
    // Both anchors at the bottom left make anchoredPosition count from that corner of the parent.
    rect.anchorMin = rect.anchorMax = {0, 0};
    rect.anchoredPosition = centre;
    rect.size = size;
    object.addComponent<engine::Image>();
    return object;
  }
  // The listener keeps a reference to the counter, so the counter must outlive every click on the
  // button.
  engine::Button& button(const std::string& name, Vec2 centre, int& presses) {
    auto& b = widget(name, centre, {200, 80}).addComponent<engine::Button>();
    b.addListener([&presses] { ++presses; });
    return b;
  }
  void click(Vec2 at) {
    engine::Pointer::down(0, at);
    engine::Pointer::up(0, at);
  }
  TestWorld world_;
  engine::SceneObject* canvas_ = nullptr;
};

TEST_F(PointerFixture, ClickPressesTheButtonUnderItOnlyWhenReleasedOverIt) {
  int presses = 0;
  button("Play", {640, 360}, presses);
  // The button covers x 540 to 740 and y 320 to 400, so this is inside it but off its centre.
  click({600, 350});
  EXPECT_EQ(presses, 1);
  EXPECT_EQ(engine::Ui::selected()->name(), "Play");
  engine::Pointer::down(0, {640, 360});
  EXPECT_TRUE(engine::Pointer::holds(*world_.find("Canvas/Play")));
  engine::Pointer::up(0, {640, 600});  // dragged off before letting go
  EXPECT_EQ(presses, 1);
  click({100, 100});  // nothing there
  EXPECT_EQ(presses, 1);
}

TEST_F(PointerFixture, TopmostWidgetTakesThePointerAndGroupsDecideWhatBlocks) {
  int presses = 0;
  engine::Button& b = button("Play", {640, 360}, presses);
  b.object().createChild("Label").addComponent<engine::UiRect>().size = {200, 80};
  click({640, 360});  // a child without a control of its own presses its button
  EXPECT_EQ(presses, 1);

  // Created after the button, the overlay lies above it and covers the whole reference area.
  engine::SceneObject& overlay = widget("Overlay", {640, 360}, {1280, 720});
  click({640, 360});
  EXPECT_EQ(presses, 1) << "a panel over the button swallows the click";
  overlay.addComponent<engine::GroupOpacity>().blocksPresses = false;
  click({640, 360});
  EXPECT_EQ(presses, 2) << "a group that lets presses through is not a wall";
  // With the overlay gone, the checks below depend on the interactable flags alone.
  overlay.setActive(false);

  b.interactable = false;
  click({640, 360});
  EXPECT_EQ(presses, 2);
  b.interactable = true;
  // The group is on an ancestor: it must disable the button although the button's own flag is on
  // again.
  canvas_->addComponent<engine::GroupOpacity>().interactable = false;
  click({640, 360});
  EXPECT_EQ(presses, 2);
}

TEST_F(PointerFixture, ScaledAndTurnedWidgetsAreHitWhereTheyAreDrawn) {
  int presses = 0;
  engine::Button& b = button("Wide", {640, 360}, presses);  // 200 by 80
  b.transform().setLocalEulerAngles({0, 0, 90});            // now 80 wide, 200 tall
  // 80 above the centre is outside the upright button, which reaches only 40, but inside the
  // turned one, which reaches 100. The next click, 80 to the right, is the reverse case.
  click({640, 440});
  EXPECT_EQ(presses, 1);
  click({720, 360});
  EXPECT_EQ(presses, 1);
  b.transform().setLocalEulerAngles({0, 0, 0});
  b.transform().setLocalScale({0.5f, 0.5f, 1});  // 100 by 40 about the centre
  // The half width is now 50, so 80 to the right misses, while the later click 40 right and 10 up
  // falls within 50 by 20.
  click({720, 360});
  EXPECT_EQ(presses, 1);
  click({680, 370});
  EXPECT_EQ(presses, 2);
  // A zero scale has no inverse, so a pointer position cannot be mapped back into the widget.
  b.transform().setLocalScale({0, 0, 1});
  click({640, 360});
  EXPECT_EQ(presses, 2) << "a widget scaled to nothing cannot be hit";
}

TEST_F(PointerFixture, DraggingASliderSetsItsValueThroughItsOwnPath) {
  engine::SceneObject& object = widget("Tyre", {640, 360}, {400, 40});
  auto& slider = object.addComponent<engine::Slider>();
  slider.minValue = 10;
  slider.maxValue = 20;
  std::vector<float> heard;
  slider.addListener([&heard](float v) { heard.push_back(v); });
  // The slider runs from x 440 to 840, so 540 is 100 / 400 of the way and gives 10 + 0.25 * 10 =
  // 12.5.
  engine::Pointer::down(1, {540, 360});  // a quarter along
  EXPECT_FLOAT_EQ(slider.value(), 12.5f);
  engine::Pointer::move(1, {2000, 0});  // far past the end, off the slider
  EXPECT_FLOAT_EQ(slider.value(), 20);
  engine::Pointer::move(1, {2100, 0});
  engine::Pointer::up(1, {2100, 0});
  // The second move and the release leave the value at its maximum, so listeners are not called
  // again.
  EXPECT_EQ(heard, (std::vector<float>{12.5f, 20}));
  slider.interactable = false;
  // The left end would set 10 if a disabled slider still responded.
  engine::Pointer::down(1, {440, 360});
  EXPECT_FLOAT_EQ(slider.value(), 20);
}

TEST_F(PointerFixture, AxisButtonsAndPedalsRampWhileHeldAndRestWhenLetGo) {
  auto& gas = widget("Gas", {1180, 100}, {120, 160}).addComponent<engine::TouchAxisButton>();
  gas.axis = "Vertical";
  gas.rampPerSecond = 3;
  auto& brake = widget("Brake", {100, 100}, {160, 160}).addComponent<engine::TouchKeyButton>();
  // Two pointers are down at once, and each must hold its own control.
  engine::Pointer::down(3, {1180, 100});
  engine::Pointer::down(4, {100, 100});
  world_.runFrames(10);  // 1/6 s at 3 per second
  EXPECT_NEAR(engine::Input::axis("Vertical"), 0.5f, 0.02f);
  EXPECT_TRUE(engine::Input::key(engine::Keys::kSpace));
  // 40 frames at this rate would add up to 2; the axis stops at its full value.
  world_.runFrames(30);
  EXPECT_FLOAT_EQ(engine::Input::axis("Vertical"), 1);
  engine::Pointer::up(3, {1180, 100});
  engine::Pointer::up(4, {100, 100});
  world_.runFrames(1);
  // Letting go drops the axis at once: ramping down at 3 per second would take off only 0.05 in
  // this frame.
  EXPECT_FLOAT_EQ(engine::Input::axis("Vertical"), 0);
  EXPECT_FALSE(engine::Input::key(engine::Keys::kSpace));
  // Once at rest the pedal leaves the axis to others (keyboard, scenarios).
  engine::Input::setAxis("Vertical", -1);
  world_.runFrames(2);
  EXPECT_FLOAT_EQ(engine::Input::axis("Vertical"), -1);
  (void)brake;
}

TEST_F(PointerFixture, HiddenControlLetsGoOfItsAxis) {
  auto& left = widget("Left", {100, 300}, {120, 120}).addComponent<engine::TouchAxisButton>();
  left.value = -1;
  // A rate of 0 means no ramp, so the full value is there after one frame.
  left.rampPerSecond = 0;
  engine::Pointer::down(0, {100, 300});
  world_.runFrames(1);
  EXPECT_FLOAT_EQ(engine::Input::axis("Horizontal"), -1);
  // No pointer-up follows, so the control has to release the axis itself when it is hidden.
  left.object().setActive(false);  // the pause menu hides the controls mid-press
  world_.runFrames(1);
  EXPECT_FLOAT_EQ(engine::Input::axis("Horizontal"), 0);
}

TEST_F(PointerFixture, SteeringWheelTurnsWithTheDragAndWindsBack) {
  auto& wheel = widget("Wheel", {200, 200}, {200, 200}).addComponent<engine::TouchSteeringWheel>();
  wheel.maxAngle = 90;
  wheel.returnSpeed = 600;
  engine::Pointer::down(0, {200, 300});  // top of the wheel
  engine::Pointer::move(0, {300, 200});  // a quarter turn clockwise
  world_.runFrames(1);
  EXPECT_NEAR(wheel.angle(), 90, 0.01f);
  EXPECT_NEAR(engine::Input::axis("Horizontal"), 1, 1e-4f);
  // Rotation about z is counter-clockwise, so 90 degrees clockwise reads as 270.
  EXPECT_NEAR(wheel.transform().localEulerAngles().z, 270, 0.01f) << "drawn turned clockwise";
  engine::Pointer::move(0, {200, 100});  // further: held at full lock
  world_.runFrames(1);
  EXPECT_NEAR(wheel.angle(), 90, 0.01f);
  // Turning back counts from where the lock held it: right, then top, is half a turn back.
  engine::Pointer::move(0, {300, 200});
  engine::Pointer::move(0, {200, 300});
  world_.runFrames(1);
  // 90 less half a turn is -90. Had the drag past the lock been counted, the wheel would have
  // stood at 180 and come back only to 0.
  EXPECT_NEAR(wheel.angle(), -90, 0.01f);
  EXPECT_NEAR(engine::Input::axis("Horizontal"), -1, 1e-4f);
  engine::Pointer::up(0, {100, 200});
  // Half a second at 600 degrees a second is more than enough for 90, and the wheel must stop at
  // the centre without overshooting.
  world_.runFrames(30);
  EXPECT_FLOAT_EQ(wheel.angle(), 0);
  EXPECT_FLOAT_EQ(engine::Input::axis("Horizontal"), 0);
}

TEST(UiViewport, FitsTheReferenceUniformlyAndMapsBothWays) {
  const auto wide = engine::UiViewport::fit({2560, 1080});
  // The width would allow 2560 / 1280 = 2 and the height 1080 / 720 = 1.5; the smaller one fits
  // both. The picture is then 1920 wide, and the 640 left over is split into 320 on each side.
  EXPECT_FLOAT_EQ(wide.scale, 1.5f);
  EXPECT_FLOAT_EQ(wide.offset.x, 320);
  const Vec2 centre = wide.toWindow({640, 360});
  EXPECT_FLOAT_EQ(centre.x, 1280);
  EXPECT_FLOAT_EQ(centre.y, 540);
  const Vec2 back = wide.toReference({320, 0});  // window top-left of the reference
  EXPECT_FLOAT_EQ(back.x, 0);
  // Window y grows downwards and reference y upwards, so the window's top edge maps to 720.
  EXPECT_FLOAT_EQ(back.y, 720);
}

}  // namespace
