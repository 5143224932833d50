#include <gtest/gtest.h>

#include "engine/gui.h"
#include "platform/desktop/frame_renderer.h"
#include "platform/desktop/offscreen_renderer.h"
#include "tests/support/picture.h"
#include "tests/support/test_world.h"

namespace {

// A developer panel like the rig's: a box with a label, a slider and a toggle.
class Panel : public engine::Component {
 public:
  float height = 0.5f;
  bool wireframe = false;
  void onGuiPass() override {
    engine::Gui::box({40, 40, 300, 160}, "Rig");
    engine::Gui::label({50, 70, 200, 30}, "Centre height");
    height = engine::Gui::horizontalSlider({50, 100, 260, 30}, height, 0, 1);
    wireframe = engine::Gui::toggle({50, 140, 200, 30}, wireframe, "Wireframe");
  }
};

TEST(GuiOverlay, DrawsThePanelsAndSendsClicksBackAsTheNextPassValues) {
  TestWorld world;
  auto& panel = world.startWithObject("Panel").addComponent<Panel>();
  world.runFrames(1);
  auto& offscreen = world.runtime().service<desktop::OffscreenRenderer>();
  auto& overlay = offscreen.frameRenderer().overlay();
  const auto frame = [&](float x, float y, bool down) {
    overlay.setPointer({x, y}, down);
    Picture picture(1280, 720, offscreen.render(1280, 720));
    world.runFrames(1);
    return picture;
  };
  const Picture picture = frame(-1, -1, false);
  EXPECT_GT(picture.mean(40, 40, 300, 160).distance({0, 0, 0}), 10) << "the box shows";
  EXPECT_LT(picture.mean(600, 400, 200, 200).distance({0, 0, 0}), 1) << "nothing elsewhere";
  // Click the toggle's box at its left end: hover, press, let go.
  frame(62, 155, false);
  frame(62, 155, true);
  EXPECT_TRUE(overlay.wantsPointer());
  frame(62, 155, false);
  EXPECT_TRUE(panel.wireframe);
  // Drag the slider to its right end.
  frame(100, 115, false);
  frame(100, 115, true);
  frame(400, 115, true);
  frame(400, 115, false);
  EXPECT_FLOAT_EQ(panel.height, 1);
}

}  // namespace
