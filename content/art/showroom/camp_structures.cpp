/*
 * Builds the flag, floodlight and shelter as vertex-coloured meshes standing on y = 0. Rigid parts
 * are boxes, tubes and beams appended to one mesh, while cloth comes from sheet(), which samples a
 * position function and a colour function over a grid. The floodlight's lamps write to two meshes,
 * so the glass stays separate from the mast. The mast and the shelter go through shadedOnGround()
 * as their last step, once all their parts are in place; the flagpole is returned without it.
 */
#include <cmath>

#include "content/art/mesh_kit.h"
#include "content/art/scenery/scenery_kit.h"
#include "content/art/scenery/scenery_palette.h"
#include "content/art/showroom/ground_shade.h"
#include "content/art/showroom/showroom_kit.h"

// What stands tall about the yard: the flag, the floodlights and the shelter over the bench.
namespace content::art {

using engine::Vec2;
using engine::Vec3;
using engine::Vec4;

namespace {

constexpr Vec4 kTarp = palette::rgb(0x3A6A9A);
constexpr Vec4 kFlagBand = palette::rgb(0x1E252E);
constexpr Vec4 kLampGlass = palette::rgb(0xFFF4DC);

// Scales only the colour channels; alpha passes through unchanged.
Vec4 shaded(const Vec4& color, float light) {
  return {Vec3(color) * light, color.a};
}

// A sheet of quads over (u, v) in 0..1 through `at(u, v)`, each quad with its own corners and
// the colour `colorOf(u, v)` at its middle; `twoSided` adds a darker back.
template <class At, class ColorOf>
void sheet(MeshData& mesh, int columns, int rows, At at, ColorOf colorOf, bool twoSided) {
  // Grid indices become fractions of the sheet, so both outer edges are hit exactly: column 12 of
  // 12 gives u = 1.
  const auto corner = [&](int c, int r) {
    return at(static_cast<float>(c) / static_cast<float>(columns),
              static_cast<float>(r) / static_cast<float>(rows));
  };
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < columns; ++c) {
      const Vec3 p[4] = {corner(c, r), corner(c + 1, r), corner(c + 1, r + 1), corner(c, r + 1)};
      // The front is the side that u cross v points to: the top of the shelter's roof and the
      // outside of its back wall. A quad whose first corner's two edges are parallel or zero has
      // no normal to normalize, so `at` must spread the grid out.
      const Vec3 n = glm::normalize(glm::cross(p[1] - p[0], p[3] - p[0]));
      const Vec4 color = colorOf((static_cast<float>(c) + 0.5f) / static_cast<float>(columns),
                                 (static_cast<float>(r) + 0.5f) / static_cast<float>(rows));
      for (float side : {1.0f, -1.0f}) {
        // The front side comes first in the list, so breaking here leaves a one-sided sheet with
        // just its front.
        if (side < 0 && !twoSided) break;
        std::uint32_t v[4];
        for (int k = 0; k < 4; ++k) {
          // Each side gets its own four vertices because the normal and the colour both differ
          // between front and back.
          v[k] = mesh.addVertex(p[k], n * side, {p[k].x, p[k].y});
          mesh.colors[v[k]] = side > 0 ? color : shaded(color, 0.7f);
        }
        mesh.addQuadFacingNormals(v[0], v[1], v[2], v[3]);
      }
    }
}

// Adds one lamp centred on `at`: housing and hood go to the mast, the pane to the glass. All three
// share the `down` rotation, and their offsets are rotated by it too, so changing the angle keeps
// the lamp in one piece.
void lamp(Floodlight& light, const Vec3& at) {
  constexpr Vec3 kHousing{0.55f, 0.42f, 0.22f};
  // A positive turn about the x axis swings +z towards the ground: 28 degrees takes (0, 0, 1) to
  // about (0, -0.47, 0.88).
  const engine::Quat down = engine::angleAxis(28, engine::kRight);
  light.mast.append(bevelledBox(kHousing, 0.03f), place(at, down), palette::kSteelDark);
  light.mast.append(bevelledBox({0.6f, 0.03f, 0.16f}, 0.01f),
                    place(at + down * Vec3{0, kHousing.y / 2 + 0.03f, 0.06f}, down),
                    palette::kSteelDark);
  MeshData glass;
  const Vec3 n{0, 0, 1};
  // The pane stops 4 cm short of the housing on each side, leaving a frame: half extents 0.235 by
  // 0.17.
  const float hx = kHousing.x / 2 - 0.04f;
  const float hy = kHousing.y / 2 - 0.04f;
  const std::uint32_t a = glass.addVertex({-hx, -hy, 0}, n, {0, 0});
  const std::uint32_t b = glass.addVertex({hx, -hy, 0}, n, {1, 0});
  const std::uint32_t c = glass.addVertex({hx, hy, 0}, n, {1, 1});
  const std::uint32_t d = glass.addVertex({-hx, hy, 0}, n, {0, 1});
  glass.addQuad(a, b, c, d);
  // Half the housing's depth plus 5 mm puts the pane just in front of the face, so the two
  // surfaces do not fight for the same depth.
  light.glass.append(glass, place(at + down * Vec3{0, 0, kHousing.z / 2 + 0.005f}, down),
                     kLampGlass);
}

}  // namespace

MeshData flagpole(float height) {
  MeshData pole = tube({{0, 0, 0}, {0, height, 0}}, 0.045f, 8);
  // Tinted while the mesh holds nothing but the tube; the later parts bring their own colours.
  pole.tint(palette::kWhite);
  pole.append(bevelledBox({0.14f, 0.14f, 0.14f}, 0.05f), place({0, height + 0.05f, 0}),
              palette::kSteel);
  pole.append(bevelledBox({0.36f, 0.08f, 0.36f}, 0.02f), place({0, 0.04f, 0}), palette::kSteelDark);
  constexpr Vec2 kFlag{1.8f, 1.1f};
  const float top = height - 0.12f;
  const auto at = [&](float u, float v) {
    // Starts 5 cm out, just clear of the pole's 4.5 cm radius.
    const float x = 0.05f + kFlag.x * u;
    // Waves that grow towards the free end, which droops a little.
    const float wave = 0.14f * u * std::sin(u * 7.0f + 0.6f);
    // Wave and droop are both zero at u = 0, so the edge at the pole stays straight, while the
    // free end hangs 0.1 m lower.
    return Vec3{x, top - kFlag.y * v - 0.1f * u * u, wave};
  };
  // The game's orange with a dark band across its middle.
  const auto colorOf = [](float, float v) {
    // Colour is taken at row middles, which for five rows are 0.1, 0.3, 0.5, 0.7 and 0.9, so one
    // row turns dark. Four rows would darken two, at 0.375 and 0.625; keep the limits and the row
    // count in step.
    return (v > 0.36f && v < 0.64f) ? kFlagBand : palette::kFlagOrange;
  };
  sheet(pole, 9, 5, at, colorOf, true);
  return pole;
}

Floodlight floodlight(float height) {
  Floodlight light;
  light.mast = tube({{0, 0, 0}, {0, height, 0}}, 0.07f, 8);
  light.mast.tint(palette::kSteel);
  light.mast.append(bevelledBox({0.5f, 0.08f, 0.5f}, 0.02f), place({0, 0.04f, 0}),
                    palette::kSteelDark);
  light.mast.append(bevelledBox({0.3f, 0.4f, 0.16f}, 0.02f), place({0, 1.1f, 0.12f}),
                    palette::kSteelDark);
  light.mast.append(bevelledBox({1.5f, 0.08f, 0.08f}, 0.015f), place({0, height, 0.05f}),
                    palette::kSteel);
  // The lamps are 0.55 m wide, so at 0.45 m either side they end at 0.725, within the crossbar's
  // half length of 0.75.
  for (float x : {-0.45f, 0.45f}) lamp(light, {x, height - 0.05f, 0.2f});
  // Baked after both lamps are on, so their housings take part in the shading; the glass is left
  // out and keeps its plain colour.
  light.mast = shadedOnGround(std::move(light.mast), 0.08f);
  return light;
}

// The back eave is 0.6 m below size.y and the wall's hem is at 0.35 m, so size.y has to exceed
// 0.95 for the wall to hang downwards. A height of 2.6 gives a back eave at 2.0 and a wall 1.65 m
// long.
MeshData shelter(const Vec3& size) {
  constexpr float kFall = 0.6f;
  const Vec3 half = size * 0.5f;
  const float front = size.y;
  const float back = size.y - kFall;
  const Vec4 steel = palette::kSteelDark;
  const Vec2 post{0.14f, 0.14f};
  MeshData frame;
  for (float x : {-half.x, half.x}) {
    frame.append(beamBetween({x, 0, half.z}, {x, front, half.z}, post, steel));
    frame.append(beamBetween({x, 0, -half.z}, {x, back, -half.z}, post, steel));
    frame.append(beamBetween({x, front, half.z}, {x, back, -half.z}, {0.1f, 0.16f}, steel));
    // Knee braces where the front posts meet the eave.
    frame.append(
        beamBetween({x, front - 0.7f, half.z}, {x * 0.86f, front, half.z}, {0.07f, 0.07f}, steel));
  }
  frame.append(
      beamBetween({-half.x, front, half.z}, {half.x, front, half.z}, {0.16f, 0.12f}, steel));
  frame.append(
      beamBetween({-half.x, back, -half.z}, {half.x, back, -half.z}, {0.16f, 0.12f}, steel));
  // With the two side rafters these make four, evenly spaced, which splits the roof into three
  // equal bays.
  for (float x : {-half.x / 3, half.x / 3})
    frame.append(beamBetween({x, front, half.z}, {x, back, -half.z}, {0.08f, 0.12f}, steel));
  // The tarpaulin sags between the rafters and hangs down the back as a wall.
  const auto roof = [&](float u, float v) {
    // The first sine is zero at u = 0, 1/3, 2/3 and 1, right on the rafters, and the second at the
    // front and back eaves, so the cloth dips only between supports. Twelve columns put a grid
    // line on each rafter; changing the rafters means changing the 3 and the column count too.
    const float sag = 0.09f * std::abs(std::sin(3 * engine::kPi * u)) * std::sin(engine::kPi * v);
    return Vec3{-half.x + size.x * u, glm::mix(front, back, v) + 0.08f - sag, half.z - size.z * v};
  };
  sheet(
      frame, 12, 5, roof, [](float, float) { return kTarp; }, true);
  const auto wall = [&](float u, float v) {
    // The ripple moves the cloth up to 5 cm in z, around a plane 2 cm behind the back posts.
    const float ripple = 0.05f * std::sin(u * 23.0f);
    return Vec3{-half.x + size.x * u, back - (back - 0.35f) * v, -half.z - 0.02f + ripple};
  };
  sheet(
      frame, 12, 3, wall, [](float, float v) { return shaded(kTarp, 1.0f - 0.15f * v); }, true);
  return shadedOnGround(std::move(frame), 0.12f);
}

}  // namespace content::art
