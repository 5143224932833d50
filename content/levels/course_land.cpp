#include "content/levels/course_land.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/noise.hpp>

namespace content {

namespace {

using engine::Vec2;

// Land reaches this far past the course; its last stretch rises into a ridge no vehicle climbs.
constexpr float kMargin = 260.0f;
constexpr float kRidgeWidth = 70.0f;
constexpr float kRidgeHeight = 25.0f;
constexpr float kCell = 2.0f;
// Grid of the land's general level, which follows the course's height far from it.
constexpr float kCoarseCell = 8.0f;
constexpr float kLevelReach = 45.0f;
// How far from a road its shape reaches into the land.
constexpr float kRoadReach = 50.0f;
constexpr float kHills = 4.0f;
constexpr float kRipples = 0.1f;
constexpr float kBankSlope = kLandSlope;
// How far past its bed a stream's or pit's banks may still cut into the land.
constexpr float kHollowReach = 60.0f;
constexpr float kUnderDeck = 0.2f;

float smooth(float from, float to, float x) {
  const float u = std::clamp((x - from) / (to - from), 0.0f, 1.0f);
  return u * u * (3 - 2 * u);
}

struct Box {
  Vec2 lo{1e9f, 1e9f};
  Vec2 hi{-1e9f, -1e9f};
};

Box courseBox(const LandPlan& plan) {
  Box box;
  auto grow = [&box](Vec2 p, float r) {
    box.lo = glm::min(box.lo, p - Vec2{r, r});
    box.hi = glm::max(box.hi, p + Vec2{r, r});
  };
  for (const auto& road : plan.roads)
    for (const RoadBed& b : road) grow({b.point.x, b.point.z}, b.halfWidth);
  for (const Creek& c : plan.creeks) grow(c.centre, c.halfLength);
  for (const Pit& p : plan.pits) grow(p.centre, std::max(p.halfLength, p.halfWidth));
  if (box.lo.x > box.hi.x) box = {{-50, -50}, {50, 50}};
  return box;
}

LandGrid emptyGrid(const Box& box, float cell) {
  LandGrid grid;
  grid.cell = cell;
  grid.corner = glm::floor((box.lo - Vec2{kMargin, kMargin}) / cell) * cell;
  const Vec2 span = box.hi + Vec2{kMargin, kMargin} - grid.corner;
  grid.columns = static_cast<int>(std::ceil(span.x / cell)) + 1;
  grid.rows = static_cast<int>(std::ceil(span.y / cell)) + 1;
  grid.heights.assign(static_cast<std::size_t>(grid.columns * grid.rows), 0.0f);
  return grid;
}

// Broad hills, rising with the distance from the road; worked out on the coarse grid.
float hills(Vec2 p, float fromRoad, int seed) {
  const Vec2 q = p + Vec2{static_cast<float>(seed) * 37.1f, static_cast<float>(seed) * -19.7f};
  const float broad = glm::simplex(q / 150.0f) + 0.3f * glm::simplex(q / 60.0f + 5.0f);
  return kHills * smooth(20, 120, fromRoad) * broad;
}

// Small unevenness off the road that a driver feels, cheap enough for every grid point.
float ripples(Vec2 p, float edge) {
  const float wave = std::sin(p.x * 0.83f + p.y * 0.31f) * std::sin(p.y * 0.71f - p.x * 0.22f);
  return kRipples * smooth(2, 8, edge) * wave;
}

// Every few metres of the roads: where the land's general level is taken from.
std::vector<engine::Vec3> levelSamples(const LandPlan& plan) {
  std::vector<engine::Vec3> out;
  for (const auto& road : plan.roads)
    for (std::size_t i = 0; i < road.size(); ++i)
      if (out.empty() || i + 1 == road.size() ||
          glm::length(Vec2{road[i].point.x - out.back().x, road[i].point.z - out.back().z}) > 6)
        out.push_back(road[i].point);
  return out;
}

// The land's general level (a smooth blend of the road heights, nearer ones weighing more,
// with hills) and the distance to the nearest road, on a coarse grid.
void generalLevel(const LandPlan& plan, LandGrid& level, LandGrid& distance) {
  const auto samples = levelSamples(plan);
  for (int r = 0; r < level.rows; ++r)
    for (int c = 0; c < level.columns; ++c) {
      const Vec2 p = level.point(c, r);
      double sum = 0;
      double weights = 0;
      float nearest = 1e9f;
      for (const engine::Vec3& s : samples) {
        const float d = glm::length(p - Vec2{s.x, s.z});
        const double u = d / kLevelReach;
        const double w = 1.0 / (1.0 + u * u * u * u);
        sum += w * s.y;
        weights += w;
        nearest = std::min(nearest, d);
      }
      distance.at(c, r) = samples.empty() ? 1e9f : nearest;
      const float general = weights > 0 ? static_cast<float>(sum / weights) : 0.0f;
      level.at(c, r) = general + hills(p, distance.at(c, r), plan.seed);
    }
}

// What the roads ask of each grid point near them: the nearest road's bed and how far the
// point lies outside its edge.
struct RoadPull {
  std::vector<float> edge;
  std::vector<float> bed;
  std::vector<Vec2> nearest;
};

void pullSegment(const LandGrid& grid, const RoadBed& a, const RoadBed& b, RoadPull& pull) {
  const Vec2 pa{a.point.x, a.point.z};
  const Vec2 pb{b.point.x, b.point.z};
  const Vec2 lo = glm::min(pa, pb) - Vec2{kRoadReach, kRoadReach};
  const Vec2 hi = glm::max(pa, pb) + Vec2{kRoadReach, kRoadReach};
  const int c0 = std::max(0, static_cast<int>((lo.x - grid.corner.x) / grid.cell));
  const int c1 = std::min(grid.columns - 1, static_cast<int>((hi.x - grid.corner.x) / grid.cell));
  const int r0 = std::max(0, static_cast<int>((lo.y - grid.corner.y) / grid.cell));
  const int r1 = std::min(grid.rows - 1, static_cast<int>((hi.y - grid.corner.y) / grid.cell));
  const Vec2 ab = pb - pa;
  const float span = std::max(glm::dot(ab, ab), 1e-6f);
  for (int r = r0; r <= r1; ++r)
    for (int c = c0; c <= c1; ++c) {
      const Vec2 p = grid.point(c, r);
      const float t = std::clamp(glm::dot(p - pa, ab) / span, 0.0f, 1.0f);
      const float edge = glm::length(p - (pa + ab * t)) - glm::mix(a.halfWidth, b.halfWidth, t);
      const auto k = static_cast<std::size_t>(r * grid.columns + c);
      if (edge >= pull.edge[k]) continue;
      pull.edge[k] = edge;
      pull.bed[k] = glm::mix(a.point.y, b.point.y, t);
      pull.nearest[k] = pa + ab * t;
    }
}

RoadPull pullOfRoads(const LandPlan& plan, const LandGrid& grid) {
  RoadPull pull;
  pull.edge.assign(grid.heights.size(), 1e9f);
  pull.bed.assign(grid.heights.size(), 0.0f);
  pull.nearest.assign(grid.heights.size(), Vec2{1e9f, 1e9f});
  for (const auto& road : plan.roads) {
    for (std::size_t i = 0; i + 1 < road.size(); ++i) pullSegment(grid, road[i], road[i + 1], pull);
    if (road.size() == 1) pullSegment(grid, road[0], road[0], pull);
  }
  return pull;
}

// Level ground along the road, then a slope no steeper than the vehicles climb up or down to
// the land around.
float meetRoad(float land, float bed, float edge) {
  // Under the deck the land sinks a little further, so where the road curves up out of a dip
  // the straight run of the land between grid points stays beneath it.
  if (edge <= 0) return bed - kUnderDeck;
  if (edge <= kShoulder) return bed;
  const float reach =
      std::clamp(1.5f * std::abs(land - bed) / kLandSlope, 12.0f, kRoadReach - kShoulder);
  return glm::mix(bed, land, smooth(kShoulder, kShoulder + reach, edge));
}

float bank(float floor, float outside, float slope = kBankSlope) {
  return floor + std::max(outside, 0.0f) * slope;
}

float carveCreek(const Creek& creek, Vec2 p, float h) {
  const Vec2 d = p - creek.centre;
  const float along = std::abs(glm::dot(d, creek.along));
  const float across = std::abs(creek.along.x * d.y - creek.along.y * d.x);
  if (across < creek.halfWidth && along < creek.halfLength) return creek.bed;
  // Past its ends the stream's bed climbs out of the land at the banks' slope.
  const float bed = bank(creek.bed, along - creek.halfLength);
  return std::min(h, bank(bed, across - creek.halfWidth));
}

float carvePit(const Pit& pit, Vec2 p, float h) {
  constexpr float kWander = 1.5f;
  const Vec2 d = p - pit.centre;
  const float along = std::abs(glm::dot(d, pit.along)) - pit.halfLength;
  const float across = std::abs(pit.along.x * d.y - pit.along.y * d.x) - pit.halfWidth;
  float outside = std::max(along, across);
  if (pit.bankSlope >= 1) return std::min(h, bank(pit.floor, outside, pit.bankSlope));
  // Gentle banks round off at the corners and wander a little, as a pond's do; a sheer pit
  // keeps its square edge.
  outside = glm::length(glm::max(Vec2{along, across}, Vec2{0, 0})) + std::min(outside, 0.0f);
  if (bank(pit.floor, outside - kWander, pit.bankSlope) >= h) return h;
  outside += kWander * glm::simplex(p / 9.0f) * smooth(0, 2, outside);
  return std::min(h, bank(pit.floor, outside, pit.bankSlope));
}

// A creek or pit belongs to the road beside it; where it comes near another part of the
// course, it fades out before that road's shoulder.
template <typename Hollow, typename Carve>
float carveNear(const Hollow& hollow, float reach, const Carve& carve, Vec2 p, float h, Vec2 road,
                float edge) {
  const float carved = carve(hollow, p, h);
  if (glm::length(road - hollow.centre) < reach) return carved;
  return glm::mix(h, carved, smooth(kShoulder, kShoulder + 15, edge));
}

// Carves a hollow into the grid points it can reach: those within `reach` (across its own
// line, along it) of its middle, turned by `along`.
template <typename Hollow, typename Carve>
void carveAround(LandGrid& grid, const RoadPull& pull, const Hollow& hollow, float own,
                 const Carve& carve, Vec2 reach) {
  const Vec2 across{hollow.along.y, -hollow.along.x};
  const Vec2 half = glm::abs(across) * reach.x + glm::abs(hollow.along) * reach.y;
  const int c0 =
      std::max(0, static_cast<int>((hollow.centre.x - half.x - grid.corner.x) / grid.cell));
  const int c1 =
      std::min(grid.columns - 1,
               static_cast<int>((hollow.centre.x + half.x - grid.corner.x) / grid.cell) + 1);
  const int r0 =
      std::max(0, static_cast<int>((hollow.centre.y - half.y - grid.corner.y) / grid.cell));
  const int r1 = std::min(
      grid.rows - 1, static_cast<int>((hollow.centre.y + half.y - grid.corner.y) / grid.cell) + 1);
  for (int r = r0; r <= r1; ++r)
    for (int c = c0; c <= c1; ++c) {
      const auto k = static_cast<std::size_t>(r * grid.columns + c);
      grid.heights[k] = carveNear(hollow, own, carve, grid.point(c, r), grid.heights[k],
                                  pull.nearest[k], pull.edge[k]);
    }
}

float ridge(const LandGrid& grid, Vec2 p) {
  const Vec2 far = grid.corner + grid.size();
  const float inside =
      std::min({p.x - grid.corner.x, far.x - p.x, p.y - grid.corner.y, far.y - p.y});
  const float u = std::clamp(1 - inside / kRidgeWidth, 0.0f, 1.0f);
  return kRidgeHeight * u * u;
}

float bilinear(const LandGrid& grid, Vec2 p) {
  const Vec2 g = glm::clamp((p - grid.corner) / grid.cell, Vec2{0, 0},
                            Vec2{grid.columns - 1.001f, grid.rows - 1.001f});
  const int c = static_cast<int>(g.x);
  const int r = static_cast<int>(g.y);
  const Vec2 f = g - Vec2{c, r};
  return glm::mix(glm::mix(grid.at(c, r), grid.at(c + 1, r), f.x),
                  glm::mix(grid.at(c, r + 1), grid.at(c + 1, r + 1), f.x), f.y);
}

}  // namespace

ShapedLand shapeLand(const LandPlan& plan) {
  const Box box = courseBox(plan);
  ShapedLand land{emptyGrid(box, kCell), emptyGrid(box, kCell)};
  LandGrid level = emptyGrid(box, kCoarseCell);
  LandGrid nearest = level;
  generalLevel(plan, level, nearest);
  const RoadPull pull = pullOfRoads(plan, land.heights);
  LandGrid& grid = land.heights;
  for (int r = 0; r < grid.rows; ++r)
    for (int c = 0; c < grid.columns; ++c) {
      const Vec2 p = grid.point(c, r);
      const auto k = static_cast<std::size_t>(r * grid.columns + c);
      const float edge = std::min(pull.edge[k], bilinear(nearest, p));
      float h = bilinear(level, p) + ripples(p, edge);
      if (pull.edge[k] < kRoadReach) h = meetRoad(h, pull.bed[k], pull.edge[k]);
      grid.heights[k] = h;
      land.roadClearance.heights[k] = edge;
    }
  for (const Creek& creek : plan.creeks)
    carveAround(grid, pull, creek, creek.halfWidth + 15, carveCreek,
                Vec2{creek.halfLength, creek.halfWidth} + Vec2{kHollowReach, kHollowReach});
  for (const Pit& pit : plan.pits)
    carveAround(grid, pull, pit, pit.halfLength + 10, carvePit,
                Vec2{pit.halfWidth, pit.halfLength} + Vec2{kHollowReach, kHollowReach});
  for (int r = 0; r < grid.rows; ++r)
    for (int c = 0; c < grid.columns; ++c) grid.at(c, r) += ridge(grid, grid.point(c, r));
  return land;
}

}  // namespace content
