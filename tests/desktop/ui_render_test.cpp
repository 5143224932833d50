/*
 * Draws small canvases off screen and judges the engine's widgets by the pixels that come out. The
 * fixture stretches one canvas over the screen; each test hangs widgets on it, asks for a picture
 * and samples rectangles kept a few pixels inside the expected edges, so that soft borders don't
 * count. Widgets are placed with y up from the bottom while pictures count rows from the top, so a
 * centre at y 100 is looked for at row 620. Changes to a widget show in the next render without a
 * frame, but pointer presses need a frame run first.
 */
#include <gtest/gtest.h>

#include "engine/pointer.h"
#include "engine/ui.h"
#include "platform/desktop/font_atlas.h"
#include "platform/desktop/offscreen_renderer.h"
#include "tests/support/picture.h"
#include "tests/support/test_world.h"

namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vec2;

// A canvas over no camera (black), drawn at the reference size so pixels are reference
// pixels with y flipped.
class UiRenderFixture : public testing::Test {
 protected:
  // Anchors from 0 to 1 with no extra size make the canvas rectangle follow the screen whatever
  // its shape. The widgets' own anchors are fractions of this rectangle.
  void SetUp() override {
    canvas_ = &world_.startWithObject("Canvas");
    canvas_->addComponent<engine::Canvas>();
    auto& rect = canvas_->addComponent<engine::UiRect>();
    rect.anchorMin = {0, 0};
    rect.anchorMax = {1, 1};
    rect.size = {0, 0};
  }
  // Both anchors sit in the bottom left corner, so centre and size are plain reference pixels:
  // {640, 100} with size {800, 40} covers x 240 to 1040 and y 80 to 120.
  SceneObject& widget(const std::string& name, Vec2 centre, Vec2 size) {
    SceneObject& object = canvas_->createChild(name);
    auto& rect = object.addComponent<engine::UiRect>();
    rect.anchorMin = rect.anchorMax = {0, 0};
    rect.anchoredPosition = centre;
    rect.size = size;
    return object;
  }
  engine::Image& image(const std::string& name, Vec2 centre, Vec2 size, Color colour) {
    auto& i = widget(name, centre, size).addComponent<engine::Image>();
    i.color = colour;
    return i;
  }
  // The same width and height go to the renderer and to the picture, which needs them to make
  // sense of the pixel data.
  Picture render(int width = 1280, int height = 720) {
    auto& renderer = world_.runtime().service<desktop::OffscreenRenderer>();
    return {width, height, renderer.render(width, height)};
  }
  TestWorld world_;
  // Set by SetUp and not owned here: the object belongs to the scene in world_.
  SceneObject* canvas_ = nullptr;
};

TEST_F(UiRenderFixture, ImagesFillFromTheLeftAndGroupsFadeThem) {
  engine::Image& bar = image("Bar", {640, 100}, {800, 40}, {1, 0.5f, 0, 1});
  bar.fillAmount = 0.25f;
  engine::Image& faded = image("Faded", {640, 400}, {200, 100}, {1, 1, 1, 1});
  faded.object().addComponent<engine::GroupOpacity>().alpha = 0.5f;
  const Picture picture = render();
  // The bar spans x 240..1040 at y 620 from the top; a quarter is 200 pixels.
  EXPECT_GT(picture.share(245, 610, 190, 20, {255, 128, 0}, 8), 0.99f);
  // The unfilled part isn't drawn at all, so the black behind the canvas shows from x 440 on.
  EXPECT_GT(picture.share(445, 610, 590, 20, {0, 0, 0}, 1), 0.99f);
  // White at half opacity over black gives about 128. The area sampled lies well inside the image,
  // which covers x 540 to 740 and rows 270 to 370.
  EXPECT_NEAR(picture.mean(600, 300, 80, 40).r, 128, 3);
}

TEST_F(UiRenderFixture, SpritesCountRowsFromTheTopAndRawImagesTheirUvFromTheBottom) {
  auto texture = std::make_shared<engine::Texture>(2, 2);  // red, green over blue, white
  const std::uint8_t rgba[16] = {255, 0, 0,   255, 0,   255, 0,   255,
                                 0,   0, 255, 255, 255, 255, 255, 255};
  std::copy(std::begin(rgba), std::end(rgba), texture->pixels().begin());
  // The sprite's rectangle is in texels: column 1, row 0 from the top, one by one, which is the
  // green texel.
  image("Sprite", {320, 360}, {200, 200}, {1, 1, 1, 1}).sprite =
      engine::Sprite::create(texture, {1, 0, 1, 1});
  auto& raw = widget("Raw", {960, 360}, {200, 200}).addComponent<engine::RawImage>();
  raw.texture = texture;
  // The rectangle is in fractions of the texture, from its bottom left corner: the lower left
  // quarter is the blue texel.
  raw.uvRect = {0, 0, 0.5f, 0.5f};
  const Picture picture = render();
  // At the middle of each picture sits the middle of the one texel it shows.
  EXPECT_LT(picture.at(320, 360).distance({0, 255, 0}), 10) << "the top right texel";
  EXPECT_LT(picture.at(960, 360).distance({0, 0, 255}), 10) << "the bottom left texel";
}

TEST_F(UiRenderFixture, AWiderWindowExtendsTheScreenPastTheReferenceSides) {
  // The backdrop is made before the middle so that the middle is drawn over it. With its anchors
  // at opposite corners it takes the whole screen, even beyond the reference sides.
  auto* backdrop =
      image("Backdrop", {0, 0}, {0, 0}, {0, 1, 0, 1}).object().component<engine::UiRect>();
  backdrop->anchorMax = {1, 1};
  auto* middle =
      image("Middle", {0, 0}, {1280, 720}, {0, 0, 1, 1}).object().component<engine::UiRect>();
  middle->anchorMin = middle->anchorMax = {0.5f, 0.5f};
  // At a scale of 300/720 the 1280 wide middle becomes about 533 pixels, from x 133 to 667, which
  // leaves a green strip on each side.
  const Picture picture = render(800, 300);  // 300/720 of the reference, centred
  EXPECT_GT(picture.share(140, 0, 520, 300, {0, 0, 255}, 2), 0.99f);
  EXPECT_GT(picture.share(0, 0, 130, 300, {0, 255, 0}, 1), 0.99f) << "stretched to the edge";
  EXPECT_GT(picture.share(670, 0, 130, 300, {0, 255, 0}, 1), 0.99f);
}

TEST_F(UiRenderFixture, TurnedWidgetsAreDrawnTurned) {
  engine::Image& bar = image("Needle", {640, 360}, {400, 20}, {1, 1, 1, 1});
  bar.transform().setLocalEulerAngles({0, 0, 90});
  const Picture picture = render();
  // Turned, the bar is 20 wide and 400 high, so it covers x 630 to 650 and rows 160 to 560.
  EXPECT_GT(picture.share(635, 180, 10, 340, {255, 255, 255}, 2), 0.99f);
  // This is where the left part of the bar would be if it were drawn unturned.
  EXPECT_GT(picture.share(460, 355, 160, 10, {0, 0, 0}, 1), 0.99f);
}

TEST_F(UiRenderFixture, LabelsDrawTheirTextInsideTheirRectangleAligned) {
  // Without a font no glyph pixels can be expected, so the test is skipped rather than failed.
  if (!desktop::FontAtlas::loadSystemFont()) GTEST_SKIP() << "no font installed";
  auto& left = widget("Left", {640, 500}, {800, 100}).addComponent<engine::TextLabel>();
  left.text = "COINS 200";
  left.fontSize = 48;
  left.align = engine::TextAlign::Left;
  left.color = {1, 1, 0, 1};
  const Picture picture = render();
  const Rgb yellow{255, 255, 0};
  // Text rows at y 220 from the top: glyph pixels near the left edge, none at the right.
  EXPECT_GT(picture.share(240, 190, 200, 60, yellow, 60), 0.15f);
  // The box reaches from x 240 to 1040, so its right part being empty shows that the text is
  // aligned left and not centred or stretched.
  EXPECT_LT(picture.share(700, 170, 340, 100, yellow, 60), 0.001f);
  EXPECT_LT(picture.share(0, 0, 1280, 160, yellow, 60), 0.001f) << "nothing above the box";
}

TEST_F(UiRenderFixture, ButtonsShowWhetherTheyCanBePressed) {
  image("Play", {640, 360}, {200, 80}, {1, 1, 1, 1});
  auto& button = canvas_->findChild("Play")->addComponent<engine::Button>();
  // The area is inside the button, away from its edges, so its mean is the button's own
  // brightness: 255 for plain white.
  const float lit = render().mean(600, 340, 80, 40).r;
  button.interactable = false;
  const float dimmed = render().mean(600, 340, 80, 40).r;
  EXPECT_GT(lit, 250);
  EXPECT_LT(dimmed, lit * 0.6f);
}

// How wide the white run through the picture's middle row is.
int whiteWidth(const Picture& picture) {
  // Counts the pixels clearly brighter than black. A half-covered pixel at either edge may or may
  // not count, hence the tolerance of 2 in the callers.
  int width = 0;
  for (int x = 0; x < 1280; ++x) width += picture.at(x, 360).distance({0, 0, 0}) > 100 ? 1 : 0;
  return width;
}

TEST_F(UiRenderFixture, AHeldButtonSinksAndComesBackWhenLetGo) {
  image("Play", {640, 360}, {400, 80}, {1, 1, 1, 1});
  canvas_->findChild("Play")->addComponent<engine::Button>();
  EXPECT_NEAR(whiteWidth(render()), 400, 2);
  engine::Pointer::down(0, {640, 360});
  // The press takes effect in a frame, so one must run before the picture is taken.
  world_.runFrames(1);
  EXPECT_NEAR(whiteWidth(render()), 384, 2) << "0.96 of its width while held";
  engine::Pointer::up(0, {640, 360});
  // Let go, it grows back over 80 ms of the frames drawn.
  for (int frame = 0; frame < 6; ++frame) {
    // Each pass both runs a frame and draws it, because the growth goes by the frames drawn.
    world_.runFrames(1);
    render();
  }
  EXPECT_NEAR(whiteWidth(render()), 400, 2);
}

}  // namespace
