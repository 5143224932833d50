/*
 * Assembles the yard's small gear from bevelled boxes, tubes and turned profiles, each part placed
 * by its centre and coloured as it is appended. Sizes are chained by hand, so a part's height
 * usually follows from the top of the one beneath it. Variation in the tyres and cans comes from
 * integer arithmetic on the seed, so the same arguments give the same layout. Everything but the
 * cone ends in shadedOnGround(), which has to come after the last append for the parts to shade
 * one another.
 */
#include <cmath>

#include "content/art/mesh_kit.h"
#include "content/art/scenery/scenery_palette.h"
#include "content/art/scenery/shape_tools.h"
#include "content/art/showroom/ground_shade.h"
#include "content/art/showroom/showroom_kit.h"

// What stands about a workshop yard: tyres, a tool chest, a bench, cones and fuel cans.
namespace content::art {

using engine::Vec2;
using engine::Vec3;
using engine::Vec4;

namespace {

constexpr Vec4 kChestRed = palette::rgb(0xB8322A);
constexpr Vec4 kRubber = palette::rgb(0x262626);
constexpr Vec4 kBenchTop = palette::rgb(0x9A7450);
constexpr Vec4 kConeOrange = palette::rgb(0xF0642A);
constexpr Vec4 kCanGreen = palette::rgb(0x4F6B35);

MeshData coloured(MeshData part, const Vec4& color) {
  part.tint(color);
  return part;
}

// `centre` is the middle of the box, so a box resting on a surface needs half its own height added
// to y.
MeshData boxAt(const Vec3& size, const Vec3& centre, const Vec4& color, float bevel = 0.01f) {
  MeshData part;
  part.append(bevelledBox(size, bevel), place(centre), color);
  return part;
}

// A worn tyre lying flat, its axis upright, standing on y = 0.
MeshData flatTyre() {
  // The width is also the stacking step in tyreStack(), written there as 0.3; change both
  // together.
  TyreShape shape;
  shape.radius = 0.42f;
  shape.width = 0.3f;
  shape.rimRadius = 0.27f;
  shape.segments = 10;
  MeshData tyre;
  // Worn smooth, which also keeps a stack's triangles few.
  tyre.append(art::spinningTyre(shape),
              place({0, shape.width / 2, 0}, engine::angleAxis(90, engine::kRight)), kRubber);
  return tyre;
}

}  // namespace

MeshData tyreStack(int count, int seed) {
  const MeshData tyre = flatTyre();
  MeshData stack;
  for (int i = 0; i < count; ++i) {
    // For a seed of zero or more this lies in -0.5 to 0.5. Seed 0 gives -0.5, -0.3, -0.1 for the
    // first three tyres, and the pattern repeats after eleven.
    const float wobble = static_cast<float>((seed * 7 + i * 13) % 11) / 10.0f - 0.5f;
    const Vec3 at{0.05f * wobble, 0.3f * static_cast<float>(i), 0.04f * std::sin(wobble * 5)};
    // The extra 17 degrees per tyre keeps turning the stack even where wobbles are close: with
    // seed 0 the second tyre turns by -12 + 17 = 5 degrees.
    stack.append(tyre, place(at, engine::angleAxis(40.0f * wobble + 17.0f * i, engine::kUp)));
  }
  return shadedOnGround(std::move(stack), 0.06f);
}

MeshData toolChest() {
  constexpr Vec3 kBody{0.72f, 0.78f, 0.46f};
  constexpr float kFoot = 0.12f;
  MeshData chest = boxAt(kBody, {0, kFoot + kBody.y / 2, 0}, kChestRed, 0.02f);
  // Drawers: a dark seam between each, a steel handle on each.
  const float drawers[] = {0.2f, 0.17f, 0.14f, 0.12f, 0.1f};
  // Drawers are laid from the top down, starting at 0.87. Their heights add up to 0.73, so the
  // last seam falls at 0.14, 2 cm above the body's underside; new heights have to keep to that
  // sum.
  float top = kFoot + kBody.y - 0.03f;
  for (float height : drawers) {
    const float middle = top - height / 2;
    // The seam is centred on the front face, so half of its 1 cm depth stands proud and stays
    // visible.
    chest.append(
        boxAt({kBody.x - 0.06f, 0.012f, 0.01f}, {0, top - height, kBody.z / 2}, palette::kBlack));
    // Handles sit a fifth of the drawer's height above its middle: the first drawer's middle is
    // 0.77 and its handle 0.81.
    chest.append(boxAt({0.4f, 0.025f, 0.03f}, {0, middle + height * 0.2f, kBody.z / 2 + 0.015f},
                       palette::kSteel, 0.006f));
    top -= height;
  }
  // The lid chest on top, a little narrower, with its own handle.
  chest.append(boxAt({0.68f, 0.26f, 0.4f}, {0, kFoot + kBody.y + 0.13f, -0.01f}, kChestRed, 0.02f));
  // The lid ends at 1.16, and this 3 cm bar centred on 1.175 rests on it.
  chest.append(
      boxAt({0.3f, 0.03f, 0.04f}, {0, kFoot + kBody.y + 0.275f, 0}, palette::kSteelDark, 0.008f));
  chest.append(coloured(tube({{-0.38f, 0.75f, -0.16f},
                              {-0.42f, 0.75f, -0.16f},
                              {-0.42f, 0.75f, 0.16f},
                              {-0.38f, 0.75f, 0.16f}},
                             0.012f, 6),
                        palette::kSteel));
  // The feet are exactly kFoot tall and fill the gap left when the body was raised by that much.
  for (float x : {-0.29f, 0.29f})
    for (float z : {-0.17f, 0.17f})
      chest.append(boxAt({0.05f, kFoot, 0.09f}, {x, kFoot / 2, z}, palette::kBlack, 0.015f));
  return shadedOnGround(std::move(chest), 0.04f);
}

MeshData workbench() {
  constexpr Vec3 kTop{2.0f, 0.06f, 0.7f};
  constexpr float kHeight = 0.92f;
  // kHeight is the working surface, so the slab is centred half its thickness lower, at 0.89.
  MeshData bench = boxAt(kTop, {0, kHeight - kTop.y / 2, 0}, kBenchTop, 0.01f);
  // Legs stop at the underside of the top, 0.86 m up, rather than running into it.
  for (float x : {-0.93f, 0.93f})
    for (float z : {-0.3f, 0.3f})
      bench.append(boxAt({0.06f, kHeight - kTop.y, 0.06f}, {x, (kHeight - kTop.y) / 2, z},
                         palette::kSteelDark, 0.008f));
  bench.append(boxAt({1.9f, 0.03f, 0.62f}, {0, 0.2f, 0}, palette::kSteelDark, 0.006f));
  // A vice on the right, a blue box and a can of oil on the lower shelf.
  bench.append(boxAt({0.16f, 0.12f, 0.22f}, {0.75f, kHeight + 0.06f, 0.2f}, palette::kSteelDark));
  bench.append(
      boxAt({0.2f, 0.03f, 0.02f}, {0.75f, kHeight + 0.07f, 0.33f}, palette::kSteel, 0.005f));
  bench.append(boxAt({0.5f, 0.22f, 0.26f}, {-0.5f, 0.32f, 0}, palette::kBarrelBlue, 0.02f));
  bench.append(boxAt({0.18f, 0.26f, 0.12f}, {0.3f, 0.35f, 0.05f}, palette::kSignYellow, 0.02f));
  bench.append(boxAt({0.34f, 0.08f, 0.22f}, {-0.2f, kHeight + 0.04f, -0.1f}, kChestRed, 0.015f));
  return shadedOnGround(std::move(bench), 0.05f);
}

MeshData trafficCone() {
  // Points are radius and height. The profile starts at 0.03, the top of the base slab, and closes
  // at radius 0. The white given here is temporary, as the loop below recolours each vertex.
  MeshData cone = coloured(turned({{0.16f, 0.03f},
                                   {0.145f, 0.12f},
                                   {0.11f, 0.3f},
                                   {0.1f, 0.34f},
                                   {0.085f, 0.42f},
                                   {0.075f, 0.46f},
                                   {0.04f, 0.66f},
                                   {0.02f, 0.7f},
                                   {0.0f, 0.7f}},
                                  12),
                           Vec4(1.0f));
  // The white band between the two reflective rings' heights.
  for (std::size_t i = 0; i < cone.positions.size(); ++i) {
    const float y = cone.positions[i].y;
    // The limits fall between profile points: 0.34 and 0.42 turn white, while their neighbours at
    // 0.3 and 0.46 stay orange.
    cone.colors[i] = (y > 0.33f && y < 0.43f) ? palette::kWhite : kConeOrange;
  }
  // Appended after the recolouring loop, which would otherwise replace the base's darker orange
  // with the cone's.
  cone.append(boxAt({0.38f, 0.03f, 0.38f}, {0, 0.015f, 0}, kConeOrange * Vec4(0.7f, 0.7f, 0.7f, 1),
                    0.008f));
  return cone;
}

MeshData palletOfCans(int seed) {
  MeshData pallet;
  for (float z : {-0.5f, 0.0f, 0.5f})
    pallet.append(boxAt({1.2f, 0.1f, 0.1f}, {0, 0.05f, z}, palette::kWood, 0.005f));
  // Planks 0.15 m wide every 0.2 m leave 5 cm gaps, and the shade cycles through three mixes of
  // the two wood colours.
  for (int plank = 0; plank < 6; ++plank)
    pallet.append(
        boxAt({0.15f, 0.025f, 1.1f}, {-0.5f + 0.2f * static_cast<float>(plank), 0.112f, 0},
              glm::mix(palette::kWood, palette::kWoodEnd, 0.15f * static_cast<float>(plank % 3)),
              0.004f));
  constexpr Vec3 kCan{0.17f, 0.46f, 0.34f};
  int made = 0;
  for (float x : {-0.4f, -0.18f, 0.04f, 0.26f})
    for (float z : {-0.25f, 0.2f}) {
      // `made` counts places, not cans, because it advances even when a place is skipped. Seed 0
      // leaves out place 4 and keeps seven cans; seed 2 leaves out places 2 and 7 and keeps six.
      if ((seed + made++) % 5 == 4) continue;
      // `made` has already moved on by one here: with seed 0, places 2 and 5 come out green and
      // the other cans red.
      const Vec4 paint = (made + seed) % 3 ? kChestRed : kCanGreen;
      // The planks' upper faces lie at about 0.125, so the can's centre is half its height above
      // that.
      const float y = 0.125f + kCan.y / 2;
      pallet.append(boxAt(kCan, {x, y, z}, paint, 0.025f));
      pallet.append(
          boxAt({0.06f, 0.04f, 0.2f}, {x, y + kCan.y / 2 + 0.02f, z - 0.02f}, paint, 0.01f));
      pallet.append(boxAt({0.05f, 0.06f, 0.05f}, {x, y + kCan.y / 2 + 0.03f, z + 0.12f},
                          palette::kSteelDark, 0.01f));
    }
  return shadedOnGround(std::move(pallet), 0.04f);
}

}  // namespace content::art
