#include <cmath>

#include "content/art/scenery/scenery_palette.h"
#include "content/art/showroom/showroom_kit.h"

// The plinth every vehicle is shown on: a steel deck wide enough for the longest six-wheeler,
// ringed by hazard stripes so its edge reads from any viewpoint.
namespace content::art {

using engine::Vec3;
using engine::Vec4;

namespace {

constexpr int kSegments = 64;
constexpr float kBand = 0.3f;
// Stripes lean by this share of their own width, the way painted hazard bands do.
constexpr float kLean = 1.2f;
constexpr Vec4 kSkirt = palette::rgb(0x3C4045);

Vec3 onCircle(float radius, float angle, float y) {
  return {radius * std::cos(angle), y, radius * std::sin(angle)};
}

float angleOf(int segment) {
  return 2 * engine::kPi * static_cast<float>(segment) / static_cast<float>(kSegments);
}

// A ring of quads between two profile points, every segment with its own corners, coloured
// by `colorOf(segment)`.
template <class ColorOf>
void band(MeshData& mesh, engine::Vec2 inner, engine::Vec2 outer, ColorOf colorOf, float lean = 0) {
  const engine::Vec2 along = outer - inner;
  // Walking outwards or down the profile, its outside lies to the left.
  const engine::Vec2 flat = glm::normalize(engine::Vec2{-along.y, along.x});
  for (int s = 0; s < kSegments; ++s) {
    const float a0 = angleOf(s);
    const float a1 = angleOf(s + 1);
    const float step = a1 - a0;
    const Vec3 n0{flat.x * std::cos(a0), flat.y, flat.x * std::sin(a0)};
    const Vec3 n1{flat.x * std::cos(a1), flat.y, flat.x * std::sin(a1)};
    const std::uint32_t a = mesh.addVertex(onCircle(inner.x, a0, inner.y), n0, {0, 0});
    const std::uint32_t b =
        mesh.addVertex(onCircle(outer.x, a0 + lean * step, outer.y), n0, {0, 1});
    const std::uint32_t c =
        mesh.addVertex(onCircle(outer.x, a1 + lean * step, outer.y), n1, {1, 1});
    const std::uint32_t d = mesh.addVertex(onCircle(inner.x, a1, inner.y), n1, {1, 0});
    for (std::uint32_t v : {a, b, c, d}) mesh.colors[v] = colorOf(s);
    mesh.addQuadFacingNormals(a, b, c, d);
  }
}

}  // namespace

MeshData turntableDeck(float radius, float height) {
  MeshData deck;
  const float inside = radius - kBand;
  const Vec3 up{0, 1, 0};
  const std::uint32_t centre = deck.addVertex({0, height, 0}, up, {0, 0});
  // Two rings, so the light and fog worked out at the corners do not stretch across the deck.
  for (float r : {inside * 0.5f, inside})
    for (int s = 0; s < kSegments; ++s) {
      const Vec3 p = onCircle(r, angleOf(s), height);
      deck.addVertex(p, up, {p.x, p.z});
    }
  const auto ring = [](int which, int s) {
    return static_cast<std::uint32_t>(1 + which * kSegments + (s % kSegments));
  };
  for (int s = 0; s < kSegments; ++s) {
    deck.addTriangleFacingNormals(centre, ring(0, s), ring(0, s + 1));
    deck.addQuadFacingNormals(ring(0, s), ring(1, s), ring(1, s + 1), ring(0, s + 1));
  }
  return deck;
}

MeshData turntableRim(float radius, float height) {
  MeshData rim;
  const float inside = radius - kBand;
  const auto stripes = [](int s) { return s % 2 ? palette::kBlack : palette::kWarningYellow; };
  band(rim, {inside, height}, {radius - 0.03f, height}, stripes, kLean);
  const auto skirt = [](int) { return kSkirt; };
  band(rim, {radius - 0.03f, height}, {radius + 0.02f, height - 0.05f}, skirt);
  band(rim, {radius + 0.02f, height - 0.05f}, {radius + 0.02f, 0.03f}, skirt);
  // The foot in the shade of the deck above it.
  const Vec4 shaded{Vec3(kSkirt) * 0.6f, 1};
  band(rim, {radius + 0.02f, 0.03f}, {radius + 0.1f, 0.0f}, [&](int) { return shaded; });
  return rim;
}

}  // namespace content::art
