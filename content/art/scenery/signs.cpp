/*
 * Builds the signs from tinted solid parts with thin flat shapes laid just in front of them. The
 * flat shapes have a front on one side, so anything to be seen from behind gets a second set
 * facing the other way. Parts are made around the origin and then placed, and the small depth
 * offsets between layers keep them from flickering through each other.
 */
#include <cmath>

#include "content/art/mesh_kit.h"
#include "content/art/scenery/scenery_kit.h"
#include "content/art/scenery/scenery_palette.h"

// What marks the way: chevrons at bends, pennants along the route, gates at start and finish.
namespace content::art {

using engine::Vec2;
using engine::Vec3;
using engine::Vec4;

namespace {

MeshData coloured(MeshData part, const Vec4& color) {
  part.tint(color);
  return part;
}

// A flat quad facing +z between two corners (x, y) at depth z, in one colour.
void panel(MeshData& mesh, Vec2 lo, Vec2 hi, float z, const Vec4& color) {
  const Vec3 n{0, 0, 1};
  const std::uint32_t a = mesh.addVertex({lo.x, lo.y, z}, n, lo);
  const std::uint32_t b = mesh.addVertex({hi.x, lo.y, z}, n, {hi.x, lo.y});
  const std::uint32_t c = mesh.addVertex({hi.x, hi.y, z}, n, hi);
  const std::uint32_t d = mesh.addVertex({lo.x, hi.y, z}, n, {lo.x, hi.y});
  for (std::uint32_t v : {a, b, c, d}) mesh.colors[v] = color;
  mesh.addQuad(a, b, c, d);
}

// A chevron ">" as a flat outline facing +z, `size` high, centred on x = `at`.
void chevron(MeshData& mesh, float at, float size, float z, const Vec4& color) {
  // For size 0.42 at x = 0 the arms begin at -0.118, the inner notch lies at 0.025 and the tip at
  // 0.118. The sign's spacing of 0.33 therefore leaves gaps of about 0.095.
  const float h = size * 0.5f;
  const float w = size * 0.28f;
  const float t = size * 0.22f;
  // Counter-clockwise seen from the front, as the faces' fronts are wound.
  const Vec2 corners[] = {{at - w, h},      {at + w - t, 0}, {at - w, -h},
                          {at - w + t, -h}, {at + w, 0},     {at - w + t, h}};
  const Vec3 n{0, 0, 1};
  const auto first = static_cast<std::uint32_t>(mesh.positions.size());
  std::vector<Vec2> outline;
  for (const Vec2& c : corners) {
    mesh.addVertex({c.x, c.y, z}, n, c);
    mesh.colors.back() = color;
    outline.push_back(c);
  }
  // The triangulation counts from 0 within the outline, so `first` shifts its indices past the
  // vertices already in the mesh.
  for (std::uint32_t k : triangulatePolygon(outline)) mesh.indices.push_back(first + k);
}

}  // namespace

MeshData chevronSign() {
  MeshData sign = coloured(bevelledBox({0.1f, 1.6f, 0.1f}, 0.02f), palette::kSteelDark);
  for (Vec3& p : sign.positions) p.y += 0.8f;
  MeshData board = coloured(bevelledBox({1.2f, 0.6f, 0.05f}, 0.01f), palette::kBlack);
  // The board's back lies at z = 0.055, just clear of the post's front at 0.05. Its own front is
  // at 0.105, one millimetre behind the chevrons.
  sign.append(board, place({0, 1.55f, 0.08f}));
  MeshData face;
  for (float at : {-0.33f, 0.0f, 0.33f}) chevron(face, at, 0.42f, 0.106f, palette::kSignYellow);
  sign.append(face, place({0, 1.55f, 0}));
  return sign;
}

MeshData markerFlag() {
  MeshData flag = coloured(tube({{0, -0.2f, 0}, {0, 2.2f, 0}}, 0.025f, 5), palette::kWhite);
  MeshData pennant;
  const Vec4 cloth = palette::kFlagOrange;
  // One triangle for each side, with the corner order swapped so both fronts face outwards. The
  // tips lie 0.08 apart, making a thin wedge.
  for (float side : {1.0f, -1.0f}) {
    const Vec3 n{0, 0, side};
    const std::uint32_t a = pennant.addVertex({0, 2.15f, 0}, n, {0, 1});
    const std::uint32_t b = pennant.addVertex({0, 1.65f, 0}, n, {0, 0});
    const std::uint32_t c = pennant.addVertex({0.7f, 1.92f, 0.04f * side}, n, {1, 0.5f});
    for (std::uint32_t v : {a, b, c}) pennant.colors[v] = cloth;
    if (side > 0)
      pennant.addTriangle(a, b, c);
    else
      pennant.addTriangle(a, c, b);
  }
  flag.append(pennant);
  return flag;
}

MeshData arch(float width) {
  constexpr float kPost = 0.45f;
  constexpr float kHeight = 5.2f;
  constexpr float kBanner = 0.9f;
  // Leaves 0.3 free between the road's edge and each post. For width 10 the span is 11.5 and the
  // posts' inner faces stand at 5.3 either side.
  const float span = width + 2 * kPost + 0.6f;
  MeshData gate;
  for (float side : {-1.0f, 1.0f}) {
    MeshData post = coloured(bevelledBox({kPost, kHeight, kPost}, 0.04f), palette::kSteelDark);
    gate.append(post, place({side * (span - kPost) * 0.5f, kHeight * 0.5f, 0}));
  }
  gate.append(coloured(bevelledBox({span, 0.25f, 0.3f}, 0.03f), palette::kSteelDark),
              place({0, kHeight - 0.12f, 0}));
  // The banner hangs under the beam, chequered on both faces.
  const float top = kHeight - 0.3f;
  const int columns = std::max(4, static_cast<int>(std::round(width / 0.45f)));
  // The cells stretch to fill the opening exactly: width 10 gives 22 columns of about 0.48. The
  // minimum of four also prevents a division by zero on narrow gates.
  const float cell = (span - 2 * kPost) / static_cast<float>(columns);
  for (float face : {1.0f, -1.0f}) {
    MeshData checks;
    for (int row = 0; row < 2; ++row)
      for (int c = 0; c < columns; ++c) {
        const float x = -span * 0.5f + kPost + cell * static_cast<float>(c);
        const float y = top - kBanner * 0.5f * static_cast<float>(row + 1);
        panel(checks, {x, y}, {x + cell, y + kBanner * 0.5f}, 0.08f,
              (row + c) % 2 ? palette::kBlack : palette::kWhite);
      }
    // The half turn about the upright axis carries the same panels to the back, where they face
    // -z.
    gate.append(checks, place({0, 0, 0}, engine::angleAxis(face > 0 ? 0.0f : 180.0f, engine::kUp)));
  }
  // A solid board behind the checks, whose fronts stand 0.03 clear of it. Its lower edge at 4.0
  // sets the headroom.
  gate.append(coloured(bevelledBox({span - 2 * kPost, kBanner, 0.1f}, 0.01f), palette::kBlack),
              place({0, top - kBanner * 0.5f, 0}));
  return gate;
}

}  // namespace content::art
