#include <gtest/gtest.h>

#include "content/garage_framing.h"
#include "tests/support/test_world.h"

namespace {

using engine::Vec3;

const Vec3 kTarget{0, 0.5f, 0};

struct FramingFixture {
  TestWorld world;
  engine::SceneObject& root = world.startWithObject();
  engine::SceneObject& points = root.createChild("Viewpoints");
  engine::SceneObject& small = root.createChild("Small");
  engine::SceneObject& large = root.createChild("Large");
  engine::SceneObject& strip = root.createChild("Strip");
  GarageFraming& framing = points.addComponent<GarageFraming>();

  FramingFixture() {
    framing.target = kTarget;
    framing.authored = {{5, 2, 6}, {0.5f, 7, 1}};
    for (std::size_t i = 0; i < framing.authored.size(); ++i) points.createChild("Point");
    framing.shown = {{&small, 2.0f}, {&large, 2 * GarageFraming::kFramedReach}};
    framing.strips = {&strip};
    large.setActive(false);
    strip.setActive(false);
    framing.settle();
  }
  float distance(std::size_t point) const {
    return glm::distance(points.child(point).transform().position(), kTarget);
  }
  // Where the target shows from a viewpoint: > 0 right of the middle or above it.
  float across(std::size_t point) const {
    const engine::Transform& at = points.child(point).transform();
    return glm::dot(glm::normalize(kTarget - at.position()), at.right());
  }
  float upwards(std::size_t point) const {
    const engine::Transform& at = points.child(point).transform();
    return glm::dot(glm::normalize(kTarget - at.position()), at.up());
  }
};

}  // namespace

// The viewpoints back off for a longer vehicle and further with a strip open, keeping the
// vehicle left of the panel and, over a strip, above it; every change is eased into.
TEST(GarageFraming, PullsBackForLongVehiclesAndLiftsThemOverAnOpenStrip) {
  FramingFixture f;
  const float authored = glm::distance(f.framing.authored[0], kTarget);
  // A small vehicle comes a little closer than authored, never into the deck's middle.
  EXPECT_NEAR(f.distance(0), 0.85f * authored, 1e-3f);
  EXPECT_LT(f.across(0), -0.1f);
  EXPECT_LT(f.upwards(0), 0);

  f.small.setActive(false);
  f.large.setActive(true);
  f.world.runFrames(2);
  EXPECT_GT(f.distance(0), 0.85f * authored);
  EXPECT_LT(f.distance(0), 1.5f * authored);
  f.world.runSeconds(3);
  EXPECT_NEAR(f.distance(0), 2 * authored, 1e-2f);
  EXPECT_NEAR(f.distance(1), 2 * glm::distance(f.framing.authored[1], kTarget), 1e-2f);

  f.strip.setActive(true);
  f.world.runSeconds(3);
  EXPECT_NEAR(f.distance(0), 2 * 1.3f * authored, 2e-2f);
  EXPECT_GT(f.upwards(0), 0.03f);
  EXPECT_LT(f.across(0), -0.1f);
}
