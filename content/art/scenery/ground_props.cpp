#include <cmath>

#include "content/art/mesh_kit.h"
#include "content/art/scenery/scenery_kit.h"
#include "content/art/scenery/scenery_palette.h"
#include "content/art/scenery/shape_tools.h"

// What lies about on the land: boulders, felled logs, hay bales and oil drums.
namespace content::art {

using engine::Vec2;
using engine::Vec3;
using engine::Vec4;

namespace {

Vec4 shade(const Vec4& color, float light) {
  return Vec4{Vec3(color) * light, color.a};
}

// Lighter on top, darker underneath where the ground hides the sky.
float skyLight(const Vec3& normal) {
  return 0.62f + 0.38f * (0.5f + 0.5f * normal.y);
}

// A closed drum about the x axis from (radius, x) points walked from one end to the other.
MeshData drum(const std::vector<Vec2>& points, int segments) {
  MeshData out;
  out.append(turned(points, segments), place({0, 0, 0}, engine::angleAxis(-90, engine::kForward)));
  return out;
}

}  // namespace

MeshData rock(int seed) {
  MeshData stone = icosphere(1);
  displace(stone, [&](const Vec3& p) {
    const Vec3 squat = p * Vec3{0.55f, 0.32f, 0.45f};
    return squat * (1 + 0.3f * noise3(p * 1.3f, seed)) - p + Vec3{0, 0.12f, 0};
  });
  MeshData cut = faceted(stone);
  paint(cut, [&](const Vec3& p, const Vec3& n) {
    const float strata = 0.5f + 0.5f * std::sin(p.y * 22.0f + 3 * noise3(p * 2.0f, seed));
    const Vec4 base = glm::mix(palette::kRockDark, palette::kRock, 0.4f + 0.6f * strata);
    return shade(base, skyLight(n) * (p.y < 0.05f ? 0.7f : 1.0f));
  });
  return cut;
}

MeshData log() {
  constexpr float kHalf = 2.0f;
  constexpr float kRadius = 0.25f;
  MeshData bark = drum({{0.0f, -kHalf},
                        {kRadius, -kHalf},
                        {kRadius, -kHalf + 0.02f},
                        {kRadius * 0.95f, kHalf - 0.02f},
                        {kRadius * 0.95f, kHalf},
                        {0.0f, kHalf}},
                       8);
  for (Vec3& p : bark.positions) p.y += kRadius * 0.85f;
  paint(bark, [](const Vec3& p, const Vec3& n) {
    const bool end = std::abs(n.x) > 0.7f && std::abs(p.x) > kHalf - 0.05f;
    return shade(end ? palette::kWoodEnd : palette::kBark, skyLight(n));
  });
  return bark;
}

MeshData hayBale() {
  constexpr float kHalf = 0.6f;
  constexpr float kRadius = 0.75f;
  // Rings on the ends and round the drum carry the wrap's bands.
  std::vector<Vec2> points;
  for (float r : {0.0f, 0.2f, 0.4f, 0.6f}) points.push_back({r, -kHalf});
  points.push_back({kRadius * 0.85f, -kHalf});
  for (float x = -kHalf + 0.15f; x <= kHalf - 0.15f + 1e-3f; x += 0.15f)
    points.push_back({kRadius, x});
  points.push_back({kRadius * 0.85f, kHalf});
  for (float r : {0.6f, 0.4f, 0.2f, 0.0f}) points.push_back({r, kHalf});
  MeshData bale = drum(points, 14);
  for (Vec3& p : bale.positions) p.y += kRadius;
  paint(bale, [](const Vec3& p, const Vec3& n) {
    // The wrap shows as a spiral on the ends and as bands round the drum.
    const float r = std::hypot(p.y - kRadius, p.z);
    const float band = std::abs(n.x) > 0.6f ? std::sin(r * 16.0f) : std::sin(p.x * 21.0f);
    return shade(glm::mix(palette::kHayDark, palette::kHay, 0.6f + 0.4f * band), skyLight(n));
  });
  return bale;
}

MeshData barrel(bool red) {
  constexpr float kHeight = 0.9f;
  constexpr float kRadius = 0.29f;
  // Rings at the edges of the two hoops, so their colour changes sharply.
  std::vector<Vec2> points{{0, 0}, {kRadius * 0.95f, 0}, {kRadius, 0.05f}};
  for (float h : {0.30f, 0.31f, 0.35f, 0.36f, 0.5f, 0.64f, 0.65f, 0.69f, 0.70f})
    points.push_back({kRadius * (1 + 0.04f * std::sin(engine::kPi * h)), h * kHeight});
  for (const Vec2& p :
       {Vec2{kRadius, kHeight - 0.05f}, Vec2{kRadius * 0.95f, kHeight}, Vec2{0, kHeight}})
    points.push_back(p);
  MeshData drumSide = turned(points, 12);
  const Vec4 paintColor = red ? palette::kBarrelRed : palette::kBarrelBlue;
  paint(drumSide, [&](const Vec3& p, const Vec3& n) {
    const float h = p.y / kHeight;
    const bool hoop = (h > 0.305f && h < 0.355f) || (h > 0.645f && h < 0.695f);
    return shade(paintColor, skyLight(n) * (hoop ? 0.6f : 1.0f));
  });
  return drumSide;
}

}  // namespace content::art
