#include <algorithm>
#include <cmath>
#include <vector>

#include "content/ground_surfaces.h"
#include "content/levels/level_catalog.h"
#include "content/levels/open_world_land.h"
#include "content/levels/open_world_layout.h"
#include "content/levels/platform_pieces.h"
#include "content/levels/ribbon.h"
#include "content/levels/surfaces.h"
#include "content/levels/trail_mesh.h"
#include "content/native_ad_billboard.h"
#include "engine/physics.h"

// The open world: rolling mud hills ("Terrain") ringed by mountains, a shallow lake ("Water"),
// a flat plaza ("Plane010") with two ramps, and a lift up to a deck with a ramp back down.
namespace content {

namespace {

using namespace open_world;

std::vector<RibbonSample> humpLine(float x, float z, float rise, float run, float top) {
  std::vector<RibbonSample> samples;
  const float length = 2 * run + top;
  for (float s = 0; s <= length + 0.01f; s += 0.5f) {
    const float y = rise * std::min(ease(0, run, s), ease(0, run, length - s));
    samples.push_back({{x, y, z + s}, 0});
  }
  return samples;
}

// The deck the lift rises to, heading +z from `from`, and the ramp back down to the plaza.
std::vector<RibbonSample> deckLine(const engine::Vec3& from, float height) {
  std::vector<RibbonSample> samples;
  constexpr float kDeck = 12;
  constexpr float kRamp = 26;
  for (float s = 0; s <= kDeck + kRamp + 0.01f; s += 1) {
    const float y = height * (1 - ease(kDeck, kDeck + kRamp, s));
    samples.push_back({{from.x, y, from.z + s}, 0});
  }
  return samples;
}

// A dirt deck down to below the plaza along the samples.
void deck(engine::SceneObject& root, const std::vector<RibbonSample>& samples, float width) {
  RibbonShape shape;
  shape.width = width;
  shape.toFloor = true;
  shape.floor = -0.5f;
  deckPiece(root, Surface::Road, ribbonMesh(samples, shape),
            trailMesh(samples, shape, TrailLook::Dirt));
}

// The plaza's pad: a box of gravel packed with dirt.
std::shared_ptr<engine::Mesh> gravelBox() {
  auto box = std::make_shared<engine::Mesh>(*engine::Mesh::box());
  box->layerWeights.assign(box->positions.size(), {0.5f, 0.5f, 0, 0});
  return box;
}

void buildWorld(engine::SceneObject& root) {
  placeOpenWorldLand(root);
  boxPiece(root, Surface::Water, {kLake.x, kWaterLevel - 0.05f, kLake.y},
           {kWaterSize, 0.1f, kWaterSize});
  static const auto plaza = gravelBox();
  boxPiece(root, Surface::Plain, {0, -0.48f, 0}, {2 * kPlaza, 1, 2 * kPlaza})
      .component<engine::MeshRenderer>()
      ->mesh = plaza;
  deck(root, humpLine(-22, -12, 1.2f, 8, 4), 6);
  deck(root, humpLine(-34, -20, 2.5f, 15, 6), 6);
  buildLift(root, {28, 0.02f, -10}, 0, 6.5f, kLiftHeight);
  deck(root, deckLine({28, 0, -10 + kLiftLength * 0.5f + 0.05f}, kLiftHeight), 6.5f);

  // Ahead and to the left of the start, where the chase camera sees it from the first moment.
  addNativeAdBillboard(root, {-9, 0, -12}, kStart);

  engine::SceneObject& start = root.createChild("PlayerPos");
  start.setTag("PlayerPos");
  start.transform().setLocalPosition(kStart + engine::Vec3{0, 0.6f, 0});
  applyGroundSurfaces(root);
}

// A point of the tour: on the ground unless given a height; `hold` waits there to be lifted.
struct TourKey {
  engine::Vec2 at;
  float height = kOnGround;
  float hold = 0;
  static constexpr float kOnGround = -100;
};

float groundAt(const engine::Vec2& p) {
  if (std::max(std::abs(p.x), std::abs(p.y)) < kPlaza) return 0.02f;
  const engine::Vec2 fromLake = glm::abs(p - kLake);
  const bool onWater = std::max(fromLake.x, fromLake.y) < kWaterSize * 0.5f;
  return onWater ? std::max(terrainHeight(p.x, p.y), kWaterLevel) : terrainHeight(p.x, p.y);
}

std::vector<TourKey> tourKeys() {
  const float deckStart = -10 + kLiftLength * 0.5f + 0.05f;
  return {{{0, -30}},
          {{0, -24}},
          {{28, -24}},
          {{28, -10 - kLiftLength * 0.5f}},
          {{28, -10}, 0.02f, kLiftHeight - 0.3f},
          {{28, deckStart}, kLiftHeight},
          {{28, deckStart + 12}, kLiftHeight},
          {{28, deckStart + 38}},
          {{28, 55}},
          {{60, 85}},
          {{110, 90}},
          {{135, 70}},
          {{120, 20}},
          {{80, -20}},
          {{30, -80}},
          {{-40, -90}},
          {{-90, -40}},
          {{-60, -24}},
          {{-20, -24}},
          {{0, -24}}};
}

Route buildTour() {
  const auto keys = tourKeys();
  Route route;
  auto add = [&route](const engine::Vec3& p, float limit, float hold) {
    route.waypoints.push_back(p);
    route.speedLimits.push_back(limit);
    route.holdRise.push_back(hold);
  };
  for (std::size_t k = 0; k + 1 < keys.size(); ++k) {
    const TourKey& a = keys[k];
    const TourKey& b = keys[k + 1];
    const int steps = std::max(1, static_cast<int>(glm::length(b.at - a.at) / 4));
    for (int i = 0; i < steps; ++i) {
      const float t = static_cast<float>(i) / static_cast<float>(steps);
      const engine::Vec2 p = glm::mix(a.at, b.at, t);
      const bool onGround = a.height == TourKey::kOnGround && b.height == TourKey::kOnGround;
      const float from = a.height == TourKey::kOnGround ? groundAt(a.at) : a.height;
      const float to = b.height == TourKey::kOnGround ? groundAt(b.at) : b.height;
      const float y = onGround ? groundAt(p) : glm::mix(from, to, ease(0, 1, t));
      const bool lake = glm::length(p - kLake) < kLakeRadius;
      const bool lift = b.hold > 0 || a.hold > 0;
      add({p.x, y, p.y}, lift ? 3.0f : lake ? 6.0f : 11.0f, i == 0 ? a.hold : 0.0f);
    }
  }
  add({keys.back().at.x, groundAt(keys.back().at), keys.back().at.y}, 0, 0);
  route.loop = true;
  return route;
}

}  // namespace

const engine::Template& openWorldTemplate() {
  static const engine::Template world{"OpenWorld", buildWorld};
  return world;
}

const Route& openWorldRoute() {
  static const Route tour = buildTour();
  return tour;
}

}  // namespace content
