/*
 * Builds the mountains as a grid of columns around the circle and rows going outwards. Each column
 * takes one peak height from noise, its rows scale that peak and colour themselves by the result,
 * and normals are computed last, once the quads exist.
 */
#include <cmath>

#include "content/art/scenery/scenery_kit.h"
#include "content/art/scenery/scenery_palette.h"
#include "content/art/scenery/shape_tools.h"

// The far mountains that close the view beyond the land's ridge.
namespace content::art {

using engine::Vec2;
using engine::Vec3;
using engine::Vec4;

namespace {

constexpr int kAround = 120;
// Rows from the foot, over the crest, down the far side.
constexpr float kDepth[] = {0.0f, 0.25f, 0.5f, 0.7f, 1.0f};
constexpr float kRise[] = {0.0f, 0.55f, 1.0f, 0.75f, 0.3f};

float crest(float angle, int seed) {
  // Sampling noise on a circle makes the heights join up after a full turn. Squaring `ridge` keeps
  // middling peaks low: noise 0 gives 87.5, noise 1 gives 230.
  const Vec3 around{std::cos(angle) * 3.0f, std::sin(angle) * 3.0f, 0};
  const float ridge = 0.5f + 0.5f * noise3(around, seed, 3);
  return 40.0f + 190.0f * ridge * ridge;
}

Vec4 rockToSky(float height, float peak) {
  const Vec4 low = glm::mix(palette::kMountain, palette::kMountainFar, 0.35f);
  const Vec4 rock = glm::mix(low, palette::kMountainFar, glm::clamp(height / 220.0f, 0.0f, 1.0f));
  return height > 150.0f && height > 0.8f * peak ? palette::kSnow : rock;
}

}  // namespace

MeshData mountainRing(float radius, int seed) {
  MeshData ring;
  constexpr int kRows = static_cast<int>(std::size(kDepth));
  // One column more than `kAround` repeats the first angle, so the quads below need no wrap-around
  // index.
  for (int a = 0; a <= kAround; ++a) {
    const float angle = 2 * engine::kPi * static_cast<float>(a) / kAround;
    const Vec2 out{std::cos(angle), std::sin(angle)};
    const float peak = crest(angle, seed);
    for (int r = 0; r < kRows; ++r) {
      const float wobble = noise3(Vec3{out * 5.0f, static_cast<float>(r)}, seed + 1);
      // The foot ignores the peak and stays at -30, below the ground plane, so no gap opens under
      // it.
      const float h = r == 0 ? -30.0f : peak * kRise[r] * (1 + 0.15f * wobble);
      const Vec2 at = out * (radius + 260.0f * kDepth[r] + 40.0f * wobble);
      ring.addVertex({at.x, h, at.y}, engine::kUp, {static_cast<float>(a), static_cast<float>(r)});
      ring.colors.back() = rockToSky(h, peak);
    }
  }
  // Faces turned inwards, to the land they surround.
  for (int a = 0; a < kAround; ++a)
    for (int r = 0; r + 1 < kRows; ++r) {
      const auto i = static_cast<std::uint32_t>(a * kRows + r);
      const auto j = static_cast<std::uint32_t>((a + 1) * kRows + r);
      ring.addQuad(i, j, j + 1, i + 1);
    }
  smoothNormals(ring);
  return ring;
}

}  // namespace content::art
