/*
 * Builds machinery by appending tinted boxes, beams and tubes into one mesh. The deck's ramps,
 * stripes and rails are all placed from its flat length, so changing that moves them together.
 * Nothing is kept between calls.
 */
#include <cmath>

#include "content/art/mesh_kit.h"
#include "content/art/scenery/scenery_kit.h"
#include "content/art/scenery/scenery_palette.h"
#include "content/art/scenery/shape_tools.h"

// Lifts and shaking platforms: steel decks with hazard stripes, lattice towers, rams.
namespace content::art {

using engine::Vec2;
using engine::Vec3;
using engine::Vec4;

namespace {

constexpr float kDeckThickness = 0.4f;
constexpr float kStripe = 0.35f;
// Serves as the band's depth and as the stripes' sideways lean, which sets them at 45 degrees.
constexpr float kBand = 0.7f;

Vec4 plate() {
  return glm::mix(palette::kSteelDark, palette::kSteel, 0.55f);
}

// Diagonal yellow and black stripes across the deck, `kBand` deep, their middle at `z`.
void hazardBand(MeshData& mesh, float width, float z) {
  const Vec3 up{0, 1, 0};
  const float half = width * 0.5f;
  int k = 0;
  // Starts one lean left of the deck: the far edge is shifted right by `kBand`, and would
  // otherwise leave a bare corner.
  for (float x = -half - kBand; x < half; x += kStripe, ++k) {
    const Vec4 colour = k % 2 ? palette::kBlack : palette::kWarningYellow;
    // A slanted strip, clipped to the deck's sides.
    const float x0 = std::clamp(x, -half, half);
    const float x1 = std::clamp(x + kStripe, -half, half);
    // Neighbouring strips clamp the same x values, so they still meet without gaps. At width 4 the
    // first strip starts at -2.7: three corners land on -2 and this one on -1.65, leaving a
    // triangle.
    const float x2 = std::clamp(x + kStripe + kBand, -half, half);
    const float x3 = std::clamp(x + kBand, -half, half);
    const float y = 0.004f;
    const std::uint32_t a = mesh.addVertex({x0, y, z - kBand * 0.5f}, up, {x0, 0});
    const std::uint32_t b = mesh.addVertex({x1, y, z - kBand * 0.5f}, up, {x1, 0});
    const std::uint32_t c = mesh.addVertex({x2, y, z + kBand * 0.5f}, up, {x2, 1});
    const std::uint32_t d = mesh.addVertex({x3, y, z + kBand * 0.5f}, up, {x3, 1});
    for (std::uint32_t v : {a, b, c, d}) mesh.colors[v] = colour;
    mesh.addTriangle(a, d, b);
    mesh.addTriangle(b, d, c);
  }
}

}  // namespace

MeshData platformDeck(float width, float length, float chamfer, float drop) {
  // The ramps come out of `length`, which must exceed twice `chamfer`: length 8 with chamfer 1
  // leaves 6 flat metres and ramps from 3 to 4.
  const float flat = length - 2 * chamfer;
  MeshData deck = tinted(bevelledBox({width, kDeckThickness, flat}, 0.03f), plate());
  for (Vec3& p : deck.positions) p.y -= kDeckThickness * 0.5f;
  for (float end : {-1.0f, 1.0f}) {
    if (chamfer > 0) {
      // The beam's middle line runs half a thickness down, to bring its upper face level with the
      // deck's top.
      const Vec3 top{0, -kDeckThickness * 0.5f, end * flat * 0.5f};
      const Vec3 foot{0, -drop - kDeckThickness * 0.5f, end * length * 0.5f};
      MeshData ramp = beamBetween(top, foot, {width, kDeckThickness}, palette::kWarningYellow);
      deck.append(ramp);
    }
    hazardBand(deck, width, end * (flat * 0.5f - kBand * 0.5f - 0.05f));
    // Side rails: dark posts and a yellow bar along each side.
    const float x = end * (width * 0.5f - 0.15f);
    for (float z = -flat * 0.5f + 0.2f; z <= flat * 0.5f - 0.15f; z += 1.5f)
      deck.append(tinted(block({0.1f, 0.6f, 0.1f}), palette::kSteelDark), place({x, 0.3f, z}));
    deck.append(tinted(bevelledBox({0.14f, 0.12f, flat}, 0.02f), palette::kWarningYellow),
                place({x, 0.6f, 0}));
  }
  return deck;
}

MeshData liftTower(float height, float length) {
  MeshData tower;
  const float half = length * 0.5f - 0.2f;
  for (float z : {-half, half})
    tower.append(tinted(bevelledBox({0.28f, height, 0.28f}, 0.02f), palette::kSteelDark),
                 place({0, height * 0.5f, z}));
  // Rungs and crossed braces between the two columns.
  for (float y = 1.0f; y + 1.4f <= height; y += 1.5f) {
    // The brace may end up to 0.1 above `height`, which the cap hides. At height 6 the rungs sit
    // at 1, 2.5 and 4.
    tower.append(beamBetween({0, y, -half}, {0, y, half}, {0.1f, 0.12f}, palette::kSteelDark));
    tower.append(
        beamBetween({0, y, -half}, {0, y + 1.5f, half}, {0.06f, 0.06f}, palette::kSteelDark));
  }
  tower.append(tinted(bevelledBox({0.4f, 0.25f, length}, 0.03f), palette::kWarningYellow),
               place({0, height, 0}));
  return tower;
}

MeshData ramBarrel(float length) {
  return tinted(tube({{0, 0, 0}, {0, length, 0}}, 0.22f, 10), palette::kSteelDark);
}

MeshData ramRod(float length) {
  return tinted(tube({{0, 0, 0}, {0, -length, 0}}, 0.11f, 8), palette::kSteel);
}

}  // namespace content::art
