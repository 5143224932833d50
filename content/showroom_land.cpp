#include "content/showroom_land.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/gtc/noise.hpp>
#include <map>
#include <string>
#include <vector>

#include "content/art/mesh_wedges.h"
#include "content/art/scenery/scenery_kit.h"
#include "content/levels/ground_looks.h"
#include "content/levels/land_look.h"
#include "content/levels/scenery_placing.h"
#include "engine/mesh.h"

namespace content::showroom {

namespace {

using engine::Vec2;

// The land reaches this far each way; its rim rises into a ridge before the mountains.
constexpr float kReach = 320.0f;
constexpr float kCell = 4.0f;
constexpr float kRidgeFrom = 230.0f;
constexpr float kRidgeHeight = 30.0f;
// A dirt apron of this width rings the pad before the grass takes over.
constexpr float kApron = 4.0f;
// The hills stand highest this way, behind the shelter, where the first view looks.
const Vec2 kHighSide = glm::normalize(Vec2{-0.7f, -0.7f});
constexpr float kMountainRadius = 620.0f;
constexpr int kWedges = 12;

float smooth(float from, float to, float x) {
  const float u = std::clamp((x - from) / (to - from), 0.0f, 1.0f);
  return u * u * (3 - 2 * u);
}

// Where scenery of one kind stands: rings about the yard from `from` to `to` metres out,
// `spacing` apart, kept `clear` of the pad's edge; in groves or spread evenly.
struct Band {
  const char* kind;
  float from;
  float to;
  float spacing;
  float clear;
  bool groves;
};
constexpr Band kBands[] = {
    {"conifer", 40, 170, 14, 22, true}, {"broadleaf", 34, 120, 17, 18, true},
    {"bush", 18, 50, 8, 2.5f, true},    {"rock", 17, 40, 9, 1.5f, false},
    {"boulder", 28, 100, 26, 10, true},
};

std::uint32_t mixed(std::uint32_t h) {
  h ^= h >> 16;
  h *= 0x7feb352dU;
  h ^= h >> 15;
  h *= 0x846ca68bU;
  return h ^ (h >> 16);
}

// Numbers in 0..1 drawn from a seed, the same every run.
struct Draws {
  std::uint32_t state;
  float next() {
    state = mixed(state + 0x9e3779b9U);
    return static_cast<float>(state >> 8) / static_cast<float>(1 << 24);
  }
};

// Groves cover about half the land, in patches some 60 m across.
float grove(Vec2 p) {
  return std::clamp((glm::simplex(p / 70.0f + Vec2{4.2f, 7.7f}) + 0.1f) * 2.5f, 0.0f, 1.0f);
}

const SceneryRule& ruleOf(const std::string& kind) {
  for (const SceneryRule& rule : sceneryRules())
    if (rule.kind == kind) return rule;
  throw std::invalid_argument("scenery.txt has no line for " + kind);
}

std::vector<ScenerySpot> spotsOf(const Band& band, std::uint32_t seed, float density) {
  const SceneryRule& rule = ruleOf(band.kind);
  std::vector<ScenerySpot> spots;
  Draws draw{mixed(seed)};
  for (float r = band.from + band.spacing / 2; r < band.to; r += band.spacing) {
    const int around = static_cast<int>(2 * engine::kPi * r / band.spacing);
    for (int k = 0; k < around; ++k) {
      const float angle =
          2 * engine::kPi * (static_cast<float>(k) + draw.next()) / static_cast<float>(around);
      const float at = r + band.spacing * (draw.next() - 0.5f);
      const Vec2 p{at * std::cos(angle), at * std::sin(angle)};
      const float keep = draw.next();
      ScenerySpot spot{{p.x, landHeight(p) - 0.05f, p.y},
                       360.0f * draw.next(),
                       glm::mix(rule.smallest, rule.largest, draw.next()),
                       draw.state};
      if (outsidePad(p) < band.clear || keep >= density * (band.groves ? grove(p) : 1.0f)) continue;
      spots.push_back(spot);
    }
  }
  return spots;
}

// Laid out once for each density a run asks for; the menu is built again on every return.
const std::vector<std::vector<ScenerySpot>>& sceneryAt(float density) {
  static std::map<float, std::vector<std::vector<ScenerySpot>>> laid;
  auto found = laid.find(density);
  if (found != laid.end()) return found->second;
  std::vector<std::vector<ScenerySpot>> spots;
  std::uint32_t seed = 11;
  for (const Band& band : kBands) spots.push_back(spotsOf(band, seed++, density));
  return laid.emplace(density, std::move(spots)).first->second;
}

// The land's grid, with each point's distance from the apron's edge beside it for the
// courses' painting: dirt on the apron, grass with bare patches beyond, rock on the steep.
ShapedLand shapedLand() {
  LandGrid grid;
  grid.cell = kCell;
  grid.corner = Vec2{-kReach, -kReach};
  grid.columns = grid.rows = static_cast<int>(2 * kReach / kCell) + 1;
  grid.heights.resize(static_cast<std::size_t>(grid.columns * grid.rows));
  LandGrid clearance = grid;
  for (int r = 0; r < grid.rows; ++r)
    for (int c = 0; c < grid.columns; ++c) {
      const Vec2 p = grid.point(c, r);
      grid.at(c, r) = landHeight(p);
      clearance.at(c, r) = outsidePad(p) - kApron;
    }
  return {std::move(grid), std::move(clearance)};
}

void placeGround(engine::SceneObject& root) {
  engine::SceneObject& ground = root.createChild("Land");
  ground.transform().setLocalPosition({-kReach, 0, -kReach});
  auto& renderer = ground.addComponent<engine::MeshRenderer>();
  renderer.mesh = engine::Mesh::deferred("ShowroomLand", [](engine::Mesh& mesh) {
    const ShapedLand land = shapedLand();
    const LandGrid& g = land.heights;
    mesh = *engine::Mesh::heightfield(g.heights, g.columns, g.rows, g.cell);
    paintLand(mesh, land, LandPlan{});
  });
  renderer.material = landMaterial();
  renderer.castShadows = false;
}

const std::vector<art::MeshData>& mountainWedges() {
  static const auto wedges = art::wedgesAbout(art::mountainRing(kMountainRadius, 7), kWedges);
  return wedges;
}

// In wedges: those out of view are left out, and those in view, each far from the eye, are
// drawn after the land, which hides their feet.
void placeMountains(engine::SceneObject& root) {
  engine::SceneObject& mountains = root.createChild("Mountains");
  for (int w = 0; w < kWedges; ++w) {
    auto& renderer = mountains.createChild("Wedge").addComponent<engine::MeshRenderer>();
    renderer.mesh = art::lazyMesh("ShowroomMountains" + std::to_string(w),
                                  [w] { return mountainWedges()[static_cast<std::size_t>(w)]; });
    renderer.material = paintedMaterial(false);
    renderer.castShadows = false;
  }
}

}  // namespace

float outsidePad(Vec2 p) {
  const Vec2 q = glm::abs(p) - (kPadHalf - Vec2{kPadCorner, kPadCorner});
  return glm::length(glm::max(q, Vec2{0, 0})) + std::min(std::max(q.x, q.y), 0.0f) - kPadCorner;
}

float landHeight(Vec2 p) {
  const float off = outsidePad(p);
  const float rolling =
      1.4f + 2.0f * glm::simplex(p / 45.0f) + 0.8f * glm::simplex(p / 17.0f + 9.0f);
  const float towards = 0.5f + 0.5f * glm::dot(p / std::max(glm::length(p), 1.0f), kHighSide);
  const float hills = (8.0f + 16.0f * towards) * smooth(30, 200, off) *
                      (0.7f + 0.5f * glm::simplex(p / 110.0f + 3.0f));
  const float rim = std::max(std::abs(p.x), std::abs(p.y));
  const float ridge = kRidgeHeight * smooth(kRidgeFrom, kReach, rim);
  return kYardGround + smooth(2, 40, off) * rolling + hills + ridge;
}

void placeLand(engine::SceneObject& root) {
  placeGround(root);
  engine::SceneObject& scenery = root.createChild("Scenery");
  const auto& spots = sceneryAt(sceneryDensity());
  for (std::size_t i = 0; i < std::size(kBands); ++i)
    drawScenery(scenery, ruleOf(kBands[i].kind), spots[i]);
  placeMountains(root);
}

}  // namespace content::showroom
