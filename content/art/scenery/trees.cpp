/*
 * Grows each plant from a few simple shapes that noise then pushes out of true. Trunks and needle
 * tiers are turned profiles, while crowns and shrubs are clusters of displaced balls. Foliage is
 * painted as a whole before it joins the trunk, so the leaf colours never touch the bark. The seed
 * reaches every noise call, directly or with an offset, which makes the result repeatable.
 */
#include <cmath>

#include "content/art/mesh_kit.h"
#include "content/art/scenery/scenery_kit.h"
#include "content/art/scenery/scenery_palette.h"
#include "content/art/scenery/shape_tools.h"

// Trees: a fir of drooping tiers and a leafy tree with a lumpy crown.
namespace content::art {

using engine::Vec2;
using engine::Vec3;
using engine::Vec4;

namespace {

MeshData trunk(float baseRadius, float topRadius, float height, int segments) {
  MeshData bark =
      turned({{baseRadius * 1.3f, -0.2f}, {baseRadius, 0.4f}, {topRadius, height}}, segments);
  paint(bark, [height](const Vec3& p, const Vec3&) {
    // Bark brightens with height and reaches its full colour at 70 percent of it; the clamp covers
    // the foot below y = 0 and the top.
    return glm::mix(palette::kBarkDark, palette::kBark, glm::clamp(p.y / height + 0.3f, 0.f, 1.f));
  });
  return bark;
}

// One tier of needles: a skirt from close in under the branches out to a ragged rim, up to a
// point.
MeshData tier(float base, float radius, float height, int seed) {
  MeshData skirt =
      turned({{radius * 0.2f, base - 0.35f}, {radius, base}, {0.0f, base + height}}, 9);
  displace(skirt, [&](const Vec3& p) {
    const float r = std::hypot(p.x, p.z);
    // 1 at the rim, 0.2 at the inner ring and 0 at the tip, so the ragged edge and the droop fade
    // towards the trunk.
    const float rim = glm::clamp(r / radius, 0.0f, 1.0f);
    // The tip lies on the axis and has no outward direction; the test avoids dividing by zero
    // there.
    const Vec3 out = r > 1e-3f ? Vec3{p.x / r, 0, p.z / r} : Vec3{0};
    return out * (0.35f * radius * rim * noise3(p * 0.9f, seed)) + Vec3{0, -0.25f * rim * rim, 0};
  });
  // The normals from the turned profile no longer fit once the rim has moved.
  smoothNormals(skirt);
  return skirt;
}

// Foliage: lumpy balls of the given sizes at the given places, their surfaces rumpled by
// `roughness`, shaded round as one.
struct Lump {
  Vec3 at;
  float size;
};
MeshData foliage(const std::vector<Lump>& lumps, float roughness, int seed) {
  MeshData out;
  for (std::size_t k = 0; k < lumps.size(); ++k) {
    MeshData lump = icosphere(1);
    const int lumpSeed = seed + static_cast<int>(k);
    displace(lump, [&](const Vec3& p) {
      const float r = lumps[k].size * (1 + roughness * noise3(p * 2.0f, lumpSeed));
      // `displace` adds this to `p`, so the vertex ends at `at` plus p times r. With size 0.75,
      // roughness 0.18 and noise 0.5, r is about 0.82.
      return p * (r - 1) + lumps[k].at;
    });
    out.append(lump);
  }
  smoothNormals(out);
  return out;
}

Vec4 shade(const Vec4& color, float light) {
  return Vec4{Vec3(color) * light, color.a};
}

}  // namespace

MeshData conifer(int seed) {
  constexpr float kHeight = 10.0f;
  MeshData tree = trunk(0.28f, 0.06f, kHeight * 0.8f, 6);
  MeshData needles;
  for (int k = 0; k < 4; ++k) {
    const float kf = static_cast<float>(k);
    // Tiers overlap: the first runs from 1.6 to 5.0 and the second starts at 3.45. Multiplying the
    // seed by 7 leaves room for the four tiers, so neighbouring seeds share no tier noise.
    needles.append(tier(1.6f + kf * 1.85f, 2.7f - kf * 0.55f, 3.4f - kf * 0.3f, seed * 7 + k));
  }
  paint(needles, [&](const Vec3& p, const Vec3& n) {
    const float r = std::hypot(p.x, p.z);
    // Darker deep in among the branches, underneath and low down; tips catch the light.
    const float open = glm::clamp(r / 2.2f, 0.0f, 1.0f);
    const float light = 0.55f + 0.3f * open + 0.15f * glm::clamp(n.y, 0.0f, 1.0f) +
                        0.1f * glm::clamp(p.y / kHeight, 0.0f, 1.0f);
    const float hue = 0.5f + 0.5f * noise3(p * 0.4f, seed);
    return shade(glm::mix(palette::kPine, palette::kPineLight, hue * open), light);
  });
  tree.append(needles);
  return tree;
}

MeshData broadleafTree(int seed) {
  MeshData tree = trunk(0.3f, 0.14f, 4.2f, 6);
  for (float side : {-1.0f, 1.0f}) {
    MeshData limb = tube({{0, 2.2f, 0}, {side * 0.9f, 3.4f, 0.3f * side}, {side * 1.3f, 4.4f, 0}},
                         0.1f, 4, 0.4f);
    paint(limb, [](const Vec3&, const Vec3&) { return palette::kBark; });
    tree.append(limb);
  }
  // Noise at a fixed point serves as one random number per seed, giving a radius of roughly 1.6 to
  // 2.5.
  const float big = 2.3f * (0.9f + 0.2f * noise3(Vec3(1), seed));
  MeshData crown = foliage(
      {{{0, 5.2f, 0}, big}, {{1.3f, 4.6f, 0.5f}, 1.8f}, {{-1.1f, 4.6f, -0.6f}, 1.8f}}, 0.15f, seed);
  paint(crown, [&](const Vec3& p, const Vec3& n) {
    const float outward = glm::clamp(glm::length(Vec2{p.x, p.z}) / 2.5f, 0.0f, 1.0f);
    const float light = 0.55f + 0.25f * glm::clamp(n.y, 0.0f, 1.0f) + 0.2f * outward;
    // The offset of 11 keeps the colour patches apart from the lumps' noise, which uses `seed` to
    // `seed + 2`.
    const float hue = 0.5f + 0.5f * noise3(p * 0.5f, seed + 11);
    return shade(glm::mix(palette::kLeaf, palette::kLeafLight, hue), light);
  });
  tree.append(crown);
  return tree;
}

MeshData bush(int seed) {
  // The two balls overlap and dip below y = 0, so the shrub sits in the ground rather than on it.
  MeshData shrub = foliage({{{0, 0.55f, 0}, 0.75f}, {{0.5f, 0.4f, 0.2f}, 0.55f}}, 0.18f, seed);
  paint(shrub, [&](const Vec3& p, const Vec3& n) {
    const float light =
        0.5f + 0.3f * glm::clamp(n.y, 0.0f, 1.0f) + 0.25f * glm::clamp(p.y, 0.f, 1.f);
    return shade(glm::mix(palette::kBush, palette::kLeaf, 0.5f + 0.5f * noise3(p, seed)), light);
  });
  return shrub;
}

}  // namespace content::art
