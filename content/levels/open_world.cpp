#include <algorithm>
#include <cmath>
#include <vector>

#include "content/levels/level_catalog.h"
#include "content/levels/platform_pieces.h"
#include "content/levels/ribbon.h"
#include "content/levels/surfaces.h"
#include "engine/physics.h"

// The open world: rolling mud hills ("Terrain") ringed by mountains, a shallow lake ("Water"),
// a flat plaza ("Plane010") with two ramps, and a lift up to a deck with a ramp back down.
namespace content {

namespace {

constexpr int kGrid = 161;
constexpr float kCell = 2.5f;
constexpr float kCorner = -200.0f;
constexpr float kPlaza = 45.0f;  // half-size of the flat square in the middle
const engine::Vec2 kLake{110, 90};
constexpr float kLakeRadius = 42.0f;
constexpr float kWaterLevel = -0.5f;
constexpr float kWaterSize = 80.0f;
const engine::Vec3 kStart{0, 0, -30};
constexpr float kLiftHeight = 4.0f;

float ease(float from, float to, float x) {
  const float u = std::clamp((x - from) / (to - from), 0.0f, 1.0f);
  return u * u * (3 - 2 * u);
}

float terrainHeight(float x, float z) {
  float h = 5 * std::sin(x * 0.021f + 0.7f) * std::cos(z * 0.017f) +
            3 * std::sin((x - z) * 0.031f) + 2 * std::cos(x * 0.05f) * std::sin(z * 0.043f);
  h *= ease(kPlaza, kPlaza + 25, std::max(std::abs(x), std::abs(z)));
  const float lake = glm::length(engine::Vec2{x, z} - kLake);
  h = h * ease(kLakeRadius * 0.7f, kLakeRadius + 15, lake) -
      2.5f * (1 - ease(kLakeRadius * 0.45f, kLakeRadius + 5, lake));
  return h + 25 * ease(140, 200, std::max(std::abs(x), std::abs(z)));
}

std::vector<float> terrainGrid() {
  std::vector<float> heights(static_cast<std::size_t>(kGrid * kGrid));
  for (int r = 0; r < kGrid; ++r)
    for (int c = 0; c < kGrid; ++c)
      heights[static_cast<std::size_t>(r * kGrid + c)] = terrainHeight(
          kCorner + static_cast<float>(c) * kCell, kCorner + static_cast<float>(r) * kCell);
  return heights;
}

// A hump across the plaza along +z: up by `rise` over `run`, flat for `top`, and down again.
std::shared_ptr<engine::Mesh> humpMesh(float x, float z, float rise, float run, float top) {
  std::vector<RibbonSample> samples;
  const float length = 2 * run + top;
  for (float s = 0; s <= length + 0.01f; s += 0.5f) {
    const float y = rise * std::min(ease(0, run, s), ease(0, run, length - s));
    samples.push_back({{x, y, z + s}, 0});
  }
  RibbonShape shape;
  shape.width = 6;
  shape.toFloor = true;
  shape.floor = -0.5f;
  return ribbonMesh(samples, shape);
}

// The deck the lift rises to, heading +z from `from`, and the ramp back down to the plaza.
std::shared_ptr<engine::Mesh> deckMesh(const engine::Vec3& from, float height) {
  std::vector<RibbonSample> samples;
  constexpr float kDeck = 12;
  constexpr float kRamp = 26;
  for (float s = 0; s <= kDeck + kRamp + 0.01f; s += 1) {
    const float y = height * (1 - ease(kDeck, kDeck + kRamp, s));
    samples.push_back({{from.x, y, from.z + s}, 0});
  }
  RibbonShape shape;
  shape.width = 6.5f;
  shape.toFloor = true;
  shape.floor = -0.5f;
  return ribbonMesh(samples, shape);
}

void buildWorld(engine::SceneObject& root) {
  static const std::vector<float> heights = terrainGrid();
  static const auto terrainMesh = engine::Mesh::heightfield(heights, kGrid, kGrid, kCell);
  engine::SceneObject& terrain = root.createChild("Terrain");
  terrain.transform().setLocalPosition({kCorner, 0, kCorner});
  auto& renderer = terrain.addComponent<engine::MeshRenderer>();
  renderer.mesh = terrainMesh;
  renderer.material = surfaceMaterial(Surface::Mud);
  terrain.addComponent<engine::HeightfieldCollider>().setHeights(heights, kGrid, kGrid, kCell);

  boxPiece(root, Surface::Water, {kLake.x, kWaterLevel - 0.05f, kLake.y},
           {kWaterSize, 0.1f, kWaterSize});
  boxPiece(root, Surface::Plain, {0, -0.48f, 0}, {2 * kPlaza, 1, 2 * kPlaza});
  static const auto smallHump = humpMesh(-22, -12, 1.2f, 8, 4);
  static const auto bigHump = humpMesh(-34, -20, 2.5f, 15, 6);
  meshPiece(root, Surface::Road, smallHump);
  meshPiece(root, Surface::Road, bigHump);
  buildLift(root, {28, 0.02f, -10}, 0, 6.5f, kLiftHeight);
  static const auto deck = deckMesh({28, 0, -10 + kLiftLength * 0.5f + 0.05f}, kLiftHeight);
  meshPiece(root, Surface::Road, deck);

  engine::SceneObject& start = root.createChild("PlayerPos");
  start.setTag("PlayerPos");
  start.transform().setLocalPosition(kStart + engine::Vec3{0, 0.6f, 0});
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
