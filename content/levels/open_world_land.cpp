/*
 * Samples the terrain height and the clearance from the tour at every grid point, once, and hands
 * the shared result to placeShapedLand with a plan describing the lake. Building the land asks for
 * the tour, and the tour takes its ground heights from terrainHeight, so terrainHeight must not
 * depend on the finished land or the route.
 */
#include "content/levels/open_world_land.h"

#include <algorithm>
#include <memory>

#include "content/levels/course_ground.h"
#include "content/levels/level_catalog.h"
#include "content/levels/open_world_layout.h"

namespace content {

namespace open_world {

// Runs from 0 at `from` to 1 at `to`, level at both ends so joined slopes have no crease; `from`
// and `to` must differ.
float ease(float from, float to, float x) {
  const float u = std::clamp((x - from) / (to - from), 0.0f, 1.0f);
  return u * u * (3 - 2 * u);
}

float terrainHeight(float x, float z) {
  float h = 5 * std::sin(x * 0.021f + 0.7f) * std::cos(z * 0.017f) +
            3 * std::sin((x - z) * 0.031f) + 2 * std::cos(x * 0.05f) * std::sin(z * 0.043f);
  const float out = std::max(std::abs(x), std::abs(z));
  // Hills are multiplied by 0 on the plaza and reach full height 25 m beyond its edge.
  h *= ease(kPlaza, kPlaza + 25, out);
  const float lake = glm::length(engine::Vec2{x, z} - kLake);
  // The hills fade out towards the lake before the hollow is dug, so the bed at its centre is
  // exactly -2.5, the same as the pit floor in lakePlan.
  h = h * ease(kLakeRadius * 0.7f, kLakeRadius + 15, lake) -
      2.5f * (1 - ease(kLakeRadius * 0.45f, kLakeRadius + 5, lake));
  return h + 25 * ease(140, 200, out) + 40 * ease(260, 315, out);
}

}  // namespace open_world

namespace {

using namespace open_world;

// How far each grid point lies from the tour's track (4 m either side) or inside the plaza.
float clearanceAt(engine::Vec2 p, const Route& tour) {
  // Negative means inside: -45 at the plaza's centre, -1 at a point 3 m from the track out in the
  // hills. Taking the minimum joins plaza and track into one cleared area.
  float nearest = std::max(std::abs(p.x), std::abs(p.y)) - kPlaza;
  for (std::size_t i = 0; i + 1 < tour.waypoints.size(); ++i) {
    const engine::Vec2 a{tour.waypoints[i].x, tour.waypoints[i].z};
    const engine::Vec2 b{tour.waypoints[i + 1].x, tour.waypoints[i + 1].z};
    const engine::Vec2 ab = b - a;
    // The small floor on the divisor keeps two waypoints at the same spot from dividing by zero; t
    // is then 0.
    const float t = std::clamp(glm::dot(p - a, ab) / std::max(glm::dot(ab, ab), 1e-6f), 0.0f, 1.0f);
    nearest = std::min(nearest, glm::length(p - (a + ab * t)) - 4.0f);
  }
  return nearest;
}

std::shared_ptr<const ShapedLand> shapedLand() {
  static const auto land = [] {
    ShapedLand out;
    // Both grids need the same layout, because paintLand reads them with one shared index.
    for (LandGrid* grid : {&out.heights, &out.roadClearance}) {
      grid->corner = {kCorner, kCorner};
      grid->cell = kCell;
      grid->columns = kGrid;
      grid->rows = kGrid;
      grid->heights.resize(static_cast<std::size_t>(kGrid * kGrid));
    }
    const Route& tour = openWorldRoute();
    for (int r = 0; r < kGrid; ++r)
      for (int c = 0; c < kGrid; ++c) {
        const engine::Vec2 p = out.heights.point(c, r);
        out.heights.at(c, r) = terrainHeight(p.x, p.y);
        out.roadClearance.at(c, r) = clearanceAt(p, tour);
      }
    return std::make_shared<const ShapedLand>(std::move(out));
  }();
  return land;
}

// The lake, for its water and its wet shore: the hollow in the hills is the ground's own.
const LandPlan& lakePlan() {
  static const LandPlan plan = [] {
    LandPlan lake;
    Pit water;
    water.centre = kLake;
    water.halfLength = water.halfWidth = kLakeRadius - 10;
    water.floor = kWaterLevel - 2.0f;
    // Depth above the floor: -2.5 + 2 brings the surface back to kWaterLevel, so change the two
    // together.
    water.water = 2.0f;
    lake.pits.push_back(water);
    lake.seed = 77;
    return lake;
  }();
  return plan;
}

}  // namespace

void placeOpenWorldLand(engine::SceneObject& root) {
  placeShapedLand(root, "Terrain", shapedLand(), lakePlan());
}

}  // namespace content
