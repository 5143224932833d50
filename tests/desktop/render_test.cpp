#include <gtest/gtest.h>

#include <utility>

#include "engine/camera.h"
#include "engine/device.h"
#include "engine/mesh.h"
#include "engine/particles.h"
#include "engine/ui.h"
#include "platform/desktop/frame_renderer.h"
#include "platform/desktop/offscreen_renderer.h"
#include "platform/render/pose_history.h"
#include "tests/desktop/render_fixture.h"

namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vec3;
using render_test::kHeight;
using render_test::kRed;
using render_test::kWidth;
using render_test::RenderFixture;

TEST_F(RenderFixture, EveryPrimitiveShowsInFrontOfTheSkyAndAMirroredOneToo) {
  struct Case {
    const char* name;
    std::shared_ptr<engine::Mesh> mesh;
    Vec3 scale;
  };
  // A scale of -1 on one axis reverses the winding of the triangles, so culling would remove the
  // near faces of the mirrored box unless the renderer allows for it. The last mesh gets its shape
  // from a callback instead of up front.
  const Case cases[] = {
      {"box", engine::Mesh::box(), {1, 1, 1}},
      {"sphere", engine::Mesh::sphere(), {1, 1, 1}},
      {"cylinder", engine::Mesh::cylinder(), {1, 1, 1}},
      {"capsule", engine::Mesh::capsule(), {1, 1, 1}},
      {"mirrored box", engine::Mesh::box(), {-1, 1, 1}},
      {"box made when first drawn",
       engine::Mesh::deferred("box", [](engine::Mesh& m) { m = *engine::Mesh::box(); }),
       {1, 1, 1}}};
  for (const Case& c : cases) {
    SceneObject& object = solid(c.name, c.mesh, {1, 0, 0, 1}, {0, 0, 0});
    object.transform().setLocalScale(c.scale);
    const Picture picture = render();
    EXPECT_LT(picture.at(160, 90).distance(kRed), 30)
        << c.name << " " << picture.at(160, 90).text();
    const Rgb sky = picture.at(160, 5);
    EXPECT_GT(sky.b, sky.r + 40) << c.name << " the blue sky above it: " << sky.text();
    // The next shape stands on the same spot in the same red, so this one has to be gone first or
    // it would pass the check in its place.
    engine::destroy(object);
    world_.runFrames(1);
  }
}

// Seen from above, a ground that faced down would be culled and show the sky.
TEST_F(RenderFixture, HeightfieldAndPlaneFaceUpwards) {
  camera_->transform().setPosition({0, 6, -6});
  camera_->transform().lookAt({0, 0, 0});
  struct Case {
    const char* name;
    std::shared_ptr<engine::Mesh> mesh;
    Vec3 position;
  };
  // Eleven samples a side leave ten gaps of 1 m, so the heightfield reaches from -5 to 5 on both
  // axes.
  const Case cases[] = {
      {"plane", engine::Mesh::plane(), {0, 0, 0}},
      {"heightfield",
       engine::Mesh::heightfield(std::vector<float>(11 * 11, 0.0f), 11, 11, 1),
       {-5, 0, -5}},  // 10 m square from its corner, so centred like the plane
  };
  for (const Case& c : cases) {
    SceneObject& ground = solid(c.name, c.mesh, {0, 1, 0, 1}, c.position);
    const Picture picture = render();
    EXPECT_LT(picture.at(160, 120).distance({0, 255, 0}), 30)
        << c.name << " " << picture.at(160, 120).text();
    engine::destroy(ground);
    world_.runFrames(1);
  }
}

// A paused level switches its camera off: the screen keeps that camera's view as a still, drawn
// once when the camera goes off, until a camera comes back on.
TEST_F(RenderFixture, SwitchedOffCameraLeavesItsViewAsAStill) {
  SceneObject& box = solid("Box", engine::Mesh::box(), {1, 0, 0, 1}, {0, 0, 0});
  EXPECT_LT(render().at(160, 90).distance(kRed), 30);
  camera_->setEnabled(false);
  // This render has to come before the box moves, because the still is taken here, with the box in
  // the middle.
  const Picture still = render();
  EXPECT_LT(still.at(160, 90).distance(kRed), 30) << still.at(160, 90).text();
  box.transform().setPosition({30, 0, 0});
  EXPECT_LT(render().at(160, 90).distance(kRed), 30) << "the still is kept as it was";
  camera_->setEnabled(true);
  EXPECT_GT(render().at(160, 90).distance(kRed), 100) << "the live view is back";
  // Switching the camera off would leave a still again; only without the camera is there no view
  // to keep.
  engine::destroy(camera_->object());
  world_.runFrames(1);
  EXPECT_GT(render().share(0, 0, kWidth, kHeight, {0, 0, 0}, 1), 0.999f) << "no camera: black";
}

// Behind a dialog the world is held as it was when the dialog came up, though its cameras stay on;
// once the dialog goes the live view is back.
TEST_F(RenderFixture, DialogHoldsTheViewBehindIt) {
  SceneObject& box = solid("Box", engine::Mesh::box(), {1, 0, 0, 1}, {0, 0, 0});
  SceneObject& canvas = root_->createChild("Canvas");
  canvas.addComponent<engine::Canvas>();
  SceneObject& shade = canvas.createChild("Shade");
  shade.addComponent<engine::ModalShade>();
  // The first render with the shade up takes the view that is then held, so the box must still be
  // in the middle here.
  EXPECT_LT(render().at(160, 90).distance(kRed), 30);
  box.transform().setPosition({30, 0, 0});
  EXPECT_LT(render().at(160, 90).distance(kRed), 30) << "held as the dialog came up";
  shade.setActive(false);
  EXPECT_GT(render().at(160, 90).distance(kRed), 100) << "the live view is back";
  // The box is now 30 m aside. Red in the middle would mean that the view from the first time the
  // shade was up had been used again.
  shade.setActive(true);
  EXPECT_GT(render().at(160, 90).distance(kRed), 100) << "held anew, without the box";
}

// Over a held view a dialog's backdrop goes into the still picture: the screen looks as when drawn
// widget by widget, a dialog over a dialog dims it once, and no dimming stays when they go.
TEST_F(RenderFixture, ADialogBackdropInTheStillLooksAsDrawnAndGoesWithTheDialog) {
  solid("Box", engine::Mesh::box(), {1, 0, 0, 1}, {0, 0, 0});
  // With the only camera off, the world behind the dialogs is a still from the first picture on,
  // and any change in the middle pixel comes from the backdrops.
  camera_->setEnabled(false);
  SceneObject& canvas = root_->createChild("Canvas");
  canvas.addComponent<engine::Canvas>();
  const auto dialog = [&canvas](const char* name) -> SceneObject& {
    SceneObject& shade = canvas.createChild(name);
    auto& rect = shade.addComponent<engine::UiRect>();
    rect.anchorMin = {0, 0};
    rect.anchorMax = {1, 1};
    rect.size = {0, 0};
    shade.addComponent<engine::Image>().color = {0, 0, 0, 0.5f};
    shade.addComponent<engine::ModalShade>();
    return shade;
  };
  const float undimmed = render().at(160, 90).r;
  SceneObject& first = dialog("First");
  // Nothing changes between these two renders. The backdrop may be drawn over the still in one and
  // be part of it in the other, and the two must look alike to within 3.
  const Rgb drawn = render().at(160, 90);
  const Rgb fromPicture = render().at(160, 90);
  EXPECT_LT(drawn.distance(fromPicture), 3) << drawn.text() << " " << fromPicture.text();
  EXPECT_NEAR(fromPicture.r, undimmed / 2, 6) << fromPicture.text();
  SceneObject& second = dialog("Second");
  // This picture is thrown away so that the check reads the second one with both dialogs up.
  // Half-black over a red of 255 leaves about 128, while two layers would leave about 64, far
  // outside the tolerance of 6.
  render();
  EXPECT_NEAR(render().at(160, 90).r, undimmed / 2, 6) << "dimmed once under two dialogs";
  second.setActive(false);
  first.setActive(false);
  EXPECT_LT(render().at(160, 90).distance(kRed), 30) << "no dimming left behind";
}

TEST_F(RenderFixture, LaterCameraDrawsOverTheFirst) {
  solid("Box", engine::Mesh::box(), {1, 0, 0, 1}, {0, 0, 0});
  SceneObject& second = root_->createChild("Overlay");
  second.transform().setPosition({0, 0, 8});
  second.transform().setEulerAngles({0, 180, 0});
  second.addComponent<engine::Camera>().depth = 5;
  solid("Blue", engine::Mesh::box(), {0, 0, 1, 1}, {0, 0, 1.5f});
  const Picture picture = render();
  // The second camera looks from the far side: the blue box is in front of the red one.
  EXPECT_LT(picture.at(160, 90).distance({0, 0, 255}), 30) << picture.at(160, 90).text();
}

// The sun shines straight down, so the 4 m roof shades the ground from -2 to 2 around the origin.
// The camera's line to the origin passes height 4 at z -4, clear of the roof's edge at -2, so the
// shaded ground is visible. The roof has no rigid body, as one would give it a shadow at the low
// quality too.
TEST_F(RenderFixture, ShadowsDarkenTheGroundUnderARoofAtTheHighQualityOnly) {
  camera_->transform().setPosition({0, 10, -10});
  camera_->transform().lookAt({0, 0, 0});
  auto* light = root_->findChild("Sun")->component<engine::DirectionalLight>();
  light->intensity = 1;
  light->color = {1, 1, 1, 1};
  light->ambient = {0.3f, 0.3f, 0.3f, 1};
  SceneObject& ground = solid("Ground", engine::Mesh::plane(), {1, 1, 1, 1}, {0, 0, 0});
  ground.transform().setLocalScale({3, 1, 3});
  SceneObject& roof = solid("Roof", engine::Mesh::box(), {1, 0, 0, 1}, {0, 4, 0});
  roof.transform().setLocalScale({4, 0.2f, 4});
  roof.component<engine::MeshRenderer>()->material->roughness = 1;
  ground.component<engine::MeshRenderer>()->material->roughness = 1;
  const auto shadeUnderAndBeside = [&](int quality) {
    engine::Device::setQualityLevel(quality);
    const Picture picture = render();
    // Seen from above and in front, the roof's shadow falls below the roof on the picture.
    return std::pair{picture.mean(150, 85, 20, 10).r, picture.mean(150, 150, 20, 10).r};
  };
  const auto [shadowedLow, openLow] = shadeUnderAndBeside(0);
  EXPECT_NEAR(shadowedLow, openLow, 3);
  const auto [shadowed, open] = shadeUnderAndBeside(2);
  EXPECT_LT(shadowed, open * 0.6f);
}

// The glass at z -3 stands between the camera and the box. Half of red 255 and half of blue 255
// give about 128 each, so the mix is made on the display values; mixing in linear light would give
// about 188.
TEST_F(RenderFixture, TransparentSurfacesBlendWithWhatIsBehind) {
  solid("Box", engine::Mesh::box(), {1, 0, 0, 1}, {0, 0, 0});
  SceneObject& glass = solid("Glass", engine::Mesh::box(), {0, 0, 1, 0.5f}, {0, 0, -3});
  glass.component<engine::MeshRenderer>()->material->transparent = true;
  const Rgb centre = render().at(160, 90);
  EXPECT_NEAR(centre.r, 128, 12) << centre.text();
  EXPECT_NEAR(centre.b, 128, 12) << centre.text();
}

TEST_F(RenderFixture, ParticlesShowAsSoftPuffsThatFadeWithTheirColour) {
  auto& smoke = root_->createChild("Exhaust").addComponent<engine::ParticleSystem>();
  // Without speed or gravity the particles stay on the emitter, in the middle of the picture, and
  // overlap into one puff.
  smoke.startSpeed = 0;
  smoke.gravity = {0, 0, 0};
  smoke.startSize = smoke.endSize = 3;
  smoke.startColor = smoke.endColor = {1, 0, 0, 1};
  smoke.startLifetime = 100;
  smoke.emissionRate = 60;
  world_.runFrames(3);
  ASSERT_FALSE(smoke.particles().empty());
  const Picture picture = render();
  EXPECT_LT(picture.at(160, 90).distance(kRed), 30) << picture.at(160, 90).text();
  // A point 23 pixels across and 23 down is about 32.5 from the middle. A square sprite reaches
  // further along its diagonal than a round one of the same width, so this point tells them apart.
  EXPECT_GT(picture.at(160 + 23, 90 + 23).distance(kRed), 100) << "round, not square";
  smoke.startColor = smoke.endColor = {1, 0, 0, 0};
  smoke.stop(true);
  world_.runFrames(3);
  EXPECT_GT(render().at(160, 90).distance(kRed), 100) << "invisible particles draw nothing";
}

TEST_F(RenderFixture, BodiesMovedByPhysicsAreDrawnBetweenTheirSteps) {
  auto& history = world_.runtime().service<desktop::PoseHistory>();
  SceneObject& body = solid("Body", engine::Mesh::box(), {1, 0, 0, 1}, {-2, 0, 0});
  history.setTracked([&body](const SceneObject& o) { return &o == &body; });
  render();  // seen once, so the history follows it from now on
  // The step is announced before the body moves, while its transform still holds the old pose at x
  // -2 that the drawing blends from.
  history.physicsStep(0.02f);
  body.transform().setPosition({2, 0, 0});  // what the physics world step would do
  // Half of the 0.02 s step has passed, so the body is drawn at -2 + 4 * 0.5 = 0. With 0.0199 it
  // is drawn at 1.98, well off the middle.
  world_.runtime().mutableClock().physicsAccumulator = 0.01;  // half way to the next step
  const Picture picture = render();
  EXPECT_LT(picture.at(160, 90).distance(kRed), 30) << "drawn half way, at the centre";
  world_.runtime().mutableClock().physicsAccumulator = 0.0199;
  EXPECT_GT(render().at(160, 90).distance(kRed), 100) << "almost at the new pose";
}

TEST_F(RenderFixture, ChaseCameraPlacedFromABodyMovesWithItsDrawnPose) {
  auto& history = world_.runtime().service<desktop::PoseHistory>();
  SceneObject& body = solid("Body", engine::Mesh::box(), {1, 0, 0, 1}, {-2, 0, 0});
  // Only the body is tracked. The camera is left out, so its smooth motion has to come from the
  // body it was placed by.
  history.setTracked([&body](const SceneObject& o) { return &o == &body; });
  auto& clock = world_.runtime().mutableClock();
  const auto place = [&](float x) {  // a frame callback of the game's chase camera
    body.transform().setPosition({x, 0, 0});
    camera_->transform().setPosition({x, 0, -8});
  };
  place(-2);
  render();
  history.physicsStep(0.02f);
  place(2);
  // These are 0.2, 0.5 and 0.8 of a step, with the body drawn at x -1.2, 0 and 1.2. It stays in
  // the middle only if the camera is shifted by the same amount in each picture.
  for (const double accumulator : {0.004, 0.01, 0.016}) {  // frames with and without a step
    clock.physicsAccumulator = accumulator;
    const Picture picture = render();
    EXPECT_LT(picture.at(160, 90).distance(kRed), 30)
        << "the body stays in the middle at " << accumulator;
  }
  // A camera that stays put sees the body glide instead.
  camera_->transform().setPosition({2, 0, -8.5f});
  // At 0.2 of the step the body is drawn at x -1.2, which is 3.2 m to the side of a camera at x 2.
  clock.physicsAccumulator = 0.004;
  EXPECT_GT(render().at(160, 90).distance(kRed), 100);
}

// Four texels, stored top row first: red, green over blue, white.
std::shared_ptr<engine::Texture> quadrants() {
  // Two by two texels of four bytes make the 16 bytes copied below; std::copy does not check that
  // the target has room for them.
  auto texture = std::make_shared<engine::Texture>(2, 2);
  const std::uint8_t rgba[16] = {255, 0, 0,   255, 0,   255, 0,   255,
                                 0,   0, 255, 255, 255, 255, 255, 255};
  std::copy(std::begin(rgba), std::end(rgba), texture->pixels().begin());
  return texture;
}

TEST_F(RenderFixture, TexturesReadUprightAndUnmirroredOnGroundAndBoxFaces) {
  const Rgb green{0, 255, 0}, blue{0, 0, 255}, white{255, 255, 255};
  // The ground from straight above, north (+z) up the picture.
  SceneObject& ground = solid("Ground", engine::Mesh::plane(), {1, 1, 1, 1}, {0, 0, 0});
  ground.component<engine::MeshRenderer>()->material->setTexture("main", quadrants());
  camera_->transform().setPosition({0, 10, 0});
  camera_->transform().lookAt({0, 0, 0}, {0, 0, 1});
  // At the low level a large window gets a quarter of its pixels in 3D, scaled up by the
  // nearest pixel: the view must still fill the window, upright and unmirrored.
  auto& renderer = world_.runtime().service<desktop::OffscreenRenderer>();
  for (const auto& [width, level] : {std::pair{kWidth, 1}, {1280, 0}}) {
    engine::Device::setQualityLevel(level);
    const int height = width * 9 / 16;
    const Picture picture{width, height, renderer.render(width, height)};
    const auto at = [&](int x, int y) {
      return picture.at(x * width / kWidth, y * width / kWidth);
    };
    EXPECT_LT(at(121, 51).distance(kRed), 40) << width << ": " << at(121, 51).text();
    EXPECT_LT(at(199, 51).distance(green), 40) << width << ": " << at(199, 51).text();
    EXPECT_LT(at(121, 129).distance(blue), 40) << width << ": " << at(121, 129).text();
    EXPECT_LT(at(199, 129).distance(white), 40) << width << ": " << at(199, 129).text();
    // The sky reaches every corner: nothing of the window is left unscaled.
    for (const auto& [x, y] :
         {std::pair{0, 0}, {width - 1, 0}, {0, height - 1}, {width - 1, height - 1}})
      EXPECT_GT(picture.at(x, y).distance({0, 0, 0}), 100) << width << ": " << x << "," << y;
  }
  engine::Device::setQualityLevel(1);
  engine::destroy(ground);
  world_.runFrames(1);
  // A box's near face, seen from the front.
  SceneObject& box = solid("Box", engine::Mesh::box(), {1, 1, 1, 1}, {0, 0, 0});
  box.transform().setLocalScale({4, 4, 4});
  box.component<engine::MeshRenderer>()->material->setTexture("main", quadrants());
  camera_->transform().setPosition({0, 0, -8});
  camera_->transform().setRotation(engine::kIdentity);
  const Picture picture = render();
  EXPECT_LT(picture.at(134, 64).distance(kRed), 40) << picture.at(134, 64).text();
  EXPECT_LT(picture.at(186, 116).distance(white), 45) << picture.at(186, 116).text();
}

TEST(PoseBlend, KeepsRigidMotionOnTheShorterArc) {
  using engine::Mat4;
  const Mat4 from = glm::translate(Mat4(1.0f), Vec3(0, 0, 0));
  const Mat4 to = glm::translate(Mat4(1.0f), Vec3(2, 0, 0)) *
                  glm::mat4_cast(engine::fromEuler(0, 90, 0)) *
                  glm::scale(Mat4(1.0f), Vec3(2, 2, 2));
  // The position is halved to x 1, but the scale is not: the result carries the 2 of the target
  // pose, not 1.5.
  const Mat4 half = desktop::blendPoses(from, to, 0.5f);
  EXPECT_NEAR(half[3].x, 1, 1e-5f);
  EXPECT_NEAR(glm::length(Vec3(half[0])), 2, 1e-4f);
  // Half of the 90 degree turn points forward at 45 degrees, with x about 0.707. Averaging the
  // matrix columns would give 0.894 instead, and turning the long way round would give -0.707.
  const Vec3 forward = glm::normalize(Vec3(half[2]));
  EXPECT_NEAR(forward.x, std::sin(engine::kPi / 4), 1e-4f);
}

}  // namespace
