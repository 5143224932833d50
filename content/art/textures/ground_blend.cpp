/*
 * Pairs a four-layer terrain material with per-vertex weights that say how much of each layer
 * shows. Both functions rely on the same order of trail, grass, rock and low ground, so a change
 * to one has to be made in the other.
 */
#include "content/art/textures/ground_blend.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/noise.hpp>

namespace content::art {

using engine::Vec3;
using engine::Vec4;

namespace {

// Also works with `from` above `to`, where it falls as x grows; rock and low ground use it that
// way. The two must differ, or it divides by zero.
float smooth(float from, float to, float x) {
  const float t = std::clamp((x - from) / (to - from), 0.0f, 1.0f);
  return t * t * (3 - 2 * t);
}

// Low-frequency wander of the borders, in metres.
float wander(const Vec3& p, float seed) {
  return glm::perlin(glm::vec2(p.x, p.z) * 0.18f + seed) +
         0.5f * glm::perlin(glm::vec2(p.x, p.z) * 0.5f - seed);
}

}  // namespace

std::shared_ptr<engine::Material> groundMaterial(const GroundLayers& layers) {
  auto material = engine::Material::create("Ground", engine::Color::white());
  material->kind = engine::MaterialKind::Terrain;
  material->roughness = 0.9f;
  const float tiles[4] = {4.0f, 3.0f, 6.0f, 5.0f};  // metres per repeat
  const TextureRecipe order[4] = {layers.trail, layers.grass, layers.rock, layers.low};
  for (int i = 0; i < 4; ++i) material->layers.push_back(recipeMaterial(order[i], tiles[i]));
  return material;
}

void blendGround(engine::Mesh& mesh, const std::function<float(const Vec3&)>& trailMask,
                 const GroundRules& rules) {
  if (mesh.normals.size() != mesh.positions.size()) mesh.recomputeNormals();
  // Slopes are compared as cosines, sparing an arc cosine per vertex. A 35 degree limit gives
  // 0.819, and the 0.08 margin either side blends from about 26 to 42 degrees.
  const float rockCos = std::cos(glm::radians(rules.rockSlopeDegrees));
  // The floor keeps the two height limits apart when the transition is zero.
  const float band = std::max(rules.transition, 0.01f);
  mesh.layerWeights.resize(mesh.positions.size());
  for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
    const Vec3& p = mesh.positions[i];
    const float jitter = wander(p, 3.7f) * 0.35f;
    const float trail = smooth(0.3f, 0.7f, trailMask(p) + jitter * 0.5f);
    // Slope as the normal's tilt: rock where it leans past the limit.
    const float rock = smooth(rockCos + 0.08f, rockCos - 0.08f, mesh.normals[i].y + jitter * 0.1f);
    const float low = smooth(rules.lowBelow + band, rules.lowBelow - band, p.y + jitter * band);
    const float offTrail = 1.0f - trail;
    const float rocky = rock * offTrail;
    const float wet = low * offTrail * (1.0f - rock);
    // Grass takes what is left, so the weights sum to one. Trail 0.2 with rock and low both 0.5
    // gives rocky 0.4, wet 0.2 and grass 0.2.
    const float grass = std::max(offTrail - rocky - wet, 0.0f);
    mesh.layerWeights[i] = Vec4(trail, grass, rocky, wet);
  }
  ++mesh.revision;
}

}  // namespace content::art
