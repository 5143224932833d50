#include "content/levels/land_look.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/noise.hpp>

namespace content {

namespace {

using engine::Vec2;
using engine::Vec4;

float smooth(float from, float to, float x) {
  const float u = std::clamp((x - from) / (to - from), 0.0f, 1.0f);
  return u * u * (3 - 2 * u);
}

// How far a point lies outside a rectangle (negative inside it).
float outside(Vec2 p, Vec2 centre, Vec2 along, float halfLength, float halfWidth) {
  const Vec2 d = p - centre;
  const float a = std::abs(glm::dot(d, along)) - halfLength;
  const float c = std::abs(along.x * d.y - along.y * d.x) - halfWidth;
  return std::max(a, c);
}

// Ground the water reaches, and the wet bank just above it.
float wetness(const LandPlan& plan, Vec2 p, float height) {
  float wet = 0;
  for (const Creek& c : plan.creeks)
    if (c.water > 0 && outside(p, c.centre, c.along, c.halfLength, c.halfWidth + 12) < 0)
      wet = std::max(wet, 1 - smooth(c.bed + c.water, c.bed + c.water + 0.1f, height));
  for (const Pit& pit : plan.pits)
    if (pit.water > 0 &&
        outside(p, pit.centre, pit.along, pit.halfLength + 12, pit.halfWidth + 12) < 0)
      wet = std::max(wet, 1 - smooth(pit.floor + pit.water, pit.floor + pit.water + 0.1f, height));
  return wet;
}

float slopeAt(const LandGrid& g, int c, int r) {
  const int c0 = std::max(c - 1, 0), c1 = std::min(c + 1, g.columns - 1);
  const int r0 = std::max(r - 1, 0), r1 = std::min(r + 1, g.rows - 1);
  const float dx = (g.at(c1, r) - g.at(c0, r)) / (static_cast<float>(c1 - c0) * g.cell);
  const float dz = (g.at(c, r1) - g.at(c, r0)) / (static_cast<float>(r1 - r0) * g.cell);
  return std::hypot(dx, dz);
}

// Hollows a few metres across lie in the shade of their rims.
float openness(const LandGrid& g, int c, int r) {
  constexpr int kSpan = 2;
  float sum = 0;
  int count = 0;
  for (int dr = -kSpan; dr <= kSpan; dr += kSpan)
    for (int dc = -kSpan; dc <= kSpan; dc += kSpan) {
      sum += g.at(std::clamp(c + dc, 0, g.columns - 1), std::clamp(r + dr, 0, g.rows - 1));
      ++count;
    }
  const float sunk = sum / static_cast<float>(count) - g.at(c, r);
  return 1 - std::clamp(sunk * 0.45f, 0.0f, 0.4f);
}

engine::Color grassPatches(Vec2 p, float shade) {
  // Between the darker #4A6A2E and lighter #7A9A45 patches, as tints of the grass #5E7F3A.
  const float broad = glm::simplex(p / 28.0f);
  const float fine = glm::simplex(p / 6.0f + 17.0f);
  const float u = std::clamp(0.5f + 0.45f * broad + 0.2f * fine, 0.0f, 1.0f);
  const Vec4 dark{0.79f, 0.83f, 0.81f, 1};
  const Vec4 light{1.3f, 1.21f, 1.19f, 1};
  const Vec4 tint = glm::mix(dark, light, u) * shade;
  return {std::min(tint.r, 1.0f), std::min(tint.g, 1.0f), std::min(tint.b, 1.0f), 1};
}

}  // namespace

void paintLand(engine::Mesh& mesh, const ShapedLand& land, const LandPlan& plan) {
  const LandGrid& g = land.heights;
  mesh.layerWeights.resize(g.heights.size());
  mesh.colors.resize(g.heights.size());
  for (int r = 0; r < g.rows; ++r)
    for (int c = 0; c < g.columns; ++c) {
      const auto k = static_cast<std::size_t>(r * g.columns + c);
      const Vec2 p = g.point(c, r);
      // The trails' own edges grow grass; off them, the earth shows through in patches. Where
      // no deck covers a track (the open world's), the land itself is its dirt.
      const float clearance = land.roadClearance.heights[k];
      const float patches = 0.8f * smooth(0.5f, 0.75f, glm::simplex(p / 19.0f + 3.3f)) *
                            smooth(3.0f, 8.0f, clearance);
      const float dirt = std::max(patches, 1 - smooth(-1.5f, -0.5f, clearance));
      const float rock = smooth(0.5f, 0.8f, slopeAt(g, c, r));
      const float mud = wetness(plan, p, g.heights[k]);
      const float grass = std::max(0.0f, 1 - dirt - rock - mud);
      mesh.layerWeights[k] = {grass, dirt, rock, mud};
      mesh.colors[k] = grassPatches(p, openness(g, c, r));
    }
}

}  // namespace content
