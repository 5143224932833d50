/*
 * Builds small canvases in a test world and checks where widgets end up, which of them are drawn
 * and which one a pointer hits. The layout is computed anew by each query, so a test changes
 * objects and simply asks again. Positions are in reference pixels with y pointing up, on a screen
 * of 1280 by 720 that grows along one axis when the window has another shape.
 */
#include <gtest/gtest.h>

#include "engine/pointer.h"
#include "engine/time.h"
#include "engine/ui.h"
#include "platform/ui/ui_layout.h"
#include "tests/support/test_world.h"

namespace {

using engine::SceneObject;
using engine::Vec2;

// A canvas over the whole screen; widgets are placed from the screen's centre.
class UiScreenFixture : public testing::Test {
 protected:
  void SetUp() override {
    canvas_ = &world_.startWithObject("Canvas");
    canvas_->addComponent<engine::Canvas>();
    stretched(*canvas_);
  }
  // With the anchors in opposite corners and no size of its own, the rectangle follows its
  // parent's edges.
  static engine::UiRect& stretched(SceneObject& object) {
    auto& rect = object.addComponent<engine::UiRect>();
    rect.anchorMin = {0, 0};
    rect.anchorMax = {1, 1};
    rect.size = {0, 0};
    return rect;
  }
  SceneObject& widget(SceneObject& parent, const std::string& name, Vec2 position, Vec2 size) {
    SceneObject& object = parent.createChild(name);
    auto& rect = object.addComponent<engine::UiRect>();
    rect.anchoredPosition = position;
    rect.size = size;
    object.addComponent<engine::Image>();
    return object;
  }
  // A dialog: a dimming layer over the screen with a button in its middle.
  SceneObject& dialog(const std::string& name) {
    SceneObject& shade = canvas_->createChild(name);
    stretched(shade);
    shade.addComponent<engine::Image>().color = {0, 0, 0, 0.6f};
    shade.addComponent<engine::ModalShade>();
    widget(shade, "Ok", {0, 0}, {200, 80}).addComponent<engine::Button>();
    return shade;
  }
  // An object counts as shown if the layout returns an element for it, so this tells apart what is
  // merely active from what is really drawn.
  static bool laidOut(const SceneObject& object) {
    for (const auto& element : engine::layoutCanvases())
      if (element.object == &object) return true;
    return false;
  }
  TestWorld world_;
  SceneObject* canvas_ = nullptr;
};

TEST_F(UiScreenFixture, StackedDialogsShowOneDimmingLayerAndOnlyTheTopDialog) {
  SceneObject& below = widget(*canvas_, "Menu", {0, 200}, {300, 80});
  SceneObject& first = dialog("Language");
  SceneObject& second = dialog("Privacy");
  EXPECT_TRUE(laidOut(below)) << "the game under the dialogs is dimmed once, not hidden";
  EXPECT_FALSE(laidOut(first));
  EXPECT_FALSE(laidOut(*first.findChild("Ok")));
  EXPECT_TRUE(laidOut(second));
  // Both Ok buttons lie at the screen's centre, (640, 360), so the hit shows which dialog gets the
  // input.
  EXPECT_EQ(engine::Pointer::hit({640, 360}), second.findChild("Ok"));
  second.setActive(false);
  EXPECT_TRUE(laidOut(first)) << "the dialog waiting underneath comes up";
  EXPECT_EQ(engine::Pointer::hit({640, 360}), first.findChild("Ok"));
}

TEST_F(UiScreenFixture, ShownWidgetsFadeInAndRiseIntoPlaceOnRealTime) {
  SceneObject& panel = widget(*canvas_, "Panel", {0, 0}, {400, 200});
  // Hidden before the transition is added, so that the activation further down is the moment that
  // starts it.
  panel.setActive(false);
  auto& transition = panel.addComponent<engine::ShowTransition>();
  transition.duration = 0.2f;
  transition.slide = 12;
  auto placed = [&panel] {
    for (const auto& element : engine::layoutCanvases())
      if (element.object == &panel) return element;
    // A panel missing from the layout gives a default element instead of a stale one.
    return engine::UiElement{};
  };
  // With the scale at zero, scaled time stands still, so any progress below must come from real
  // time.
  engine::Time::setTimeScale(0);  // a paused screen plays it too
  panel.setActive(true);
  const auto shown = placed();
  EXPECT_LT(shown.alpha, 0.01f);
  // The transform is applied to the panel's centre: at the start it is drawn 12 lower, at y = 348.
  EXPECT_NEAR(shown.toScreen.apply({640, 360}).y, 360 - 12, 0.5f);
  // Half of the 0.2 seconds; a linear fade would be at 0.5 here at best, so the check needs the
  // easing.
  world_.runSeconds(0.1);
  EXPECT_GT(placed().alpha, 0.5f) << "eased out: more than half-way at half the time";
  // The total is now 0.25 seconds, past the end, where both alpha and position must have settled
  // exactly.
  world_.runSeconds(0.15);
  EXPECT_FLOAT_EQ(placed().alpha, 1);
  EXPECT_NEAR(placed().toScreen.apply({640, 360}).y, 360, 1e-3f);
}

struct Aspect {
  const char* name;
  Vec2 pixels;
  float screenWidth;  // in reference pixels
  float screenHeight;
};

// The fixture is already a gtest Test, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class UiAspects : public UiScreenFixture, public testing::WithParamInterface<Aspect> {};

TEST_P(UiAspects, TheReferenceScreenStaysCentredAndEdgePinnedWidgetsReachTheEdges) {
  const Aspect aspect = GetParam();
  // The centre lies 50 inside the corner on both axes and the widget is 100 wide and high, so its
  // outer edges touch the screen's edges.
  SceneObject& corner = widget(*canvas_, "Corner", {-50, -50}, {100, 100});
  auto& pin = *corner.component<engine::UiRect>();
  pin.anchorMin = pin.anchorMax = {1, 1};
  SceneObject& middle = widget(*canvas_, "Middle", {0, 0}, {100, 100});
  engine::Ui::setScreenSize(aspect.pixels);
  const engine::Vec4 screen = engine::Ui::screenRect();
  EXPECT_FLOAT_EQ(screen.z, aspect.screenWidth);
  EXPECT_FLOAT_EQ(screen.w, aspect.screenHeight);
  // Extra room is shared between both sides. A screen 960 high runs from y = -120 to 840, and its
  // middle stays at 360.
  EXPECT_FLOAT_EQ(screen.x + screen.z / 2, 640) << "centred on the reference";
  EXPECT_FLOAT_EQ(screen.y + screen.w / 2, 360);
  const engine::Vec4 c = corner.component<engine::UiRect>()->screenRect();
  EXPECT_FLOAT_EQ(c.x + c.z, screen.x + screen.z) << "flush with the right edge";
  EXPECT_FLOAT_EQ(c.y + c.w, screen.y + screen.w) << "flush with the top edge";
  const engine::Vec4 m = middle.component<engine::UiRect>()->screenRect();
  // Half of 100 to the left of 640 and below 360, whatever the shape of the window.
  EXPECT_FLOAT_EQ(m.x, 590);
  EXPECT_FLOAT_EQ(m.y, 310);
  const auto window = engine::UiViewport::fit(aspect.pixels);
  // Window pixels count down from the top, so y = 0 is the top edge there but the largest y in
  // reference pixels.
  const Vec2 topRight = window.toReference({aspect.pixels.x, 0});
  EXPECT_NEAR(topRight.x, screen.x + screen.z, 1e-2f) << "pointers map onto the same screen";
  EXPECT_NEAR(topRight.y, screen.y + screen.w, 1e-2f);
}

// The window's scale is the smaller of width / 1280 and height / 720. For 1024 by 768 that is 0.8,
// giving 768 / 0.8 = 960 high; for 2560 by 1080 it is 1.5, giving about 1706.7 wide.
INSTANTIATE_TEST_SUITE_P(
    Screens, UiAspects,
    testing::Values(Aspect{"Wide16by9", {1920, 1080}, 1280, 720},
                    Aspect{"Square4by3", {1024, 768}, 1280, 960},
                    Aspect{"Cinema21by9", {2560, 1080}, 1280.0f * 2560 / 1920, 720}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
