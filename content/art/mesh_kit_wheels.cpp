/*
 * Builds tyres and rims around the z axis, each in a detailed form and in a plainer one for fast
 * turning. Sections drawn in (radius, z) are lathed into the round bodies, and blocks, spokes and
 * nuts are then placed around them. Shading is baked into vertex colours, and the passes that
 * shade by position run before further parts are appended, because they go over all the vertices
 * present at that moment.
 */
#include <algorithm>
#include <cmath>

#include "content/art/mesh_kit.h"

namespace content::art {

using engine::Mat4;
using engine::Vec2;
using engine::Vec3;
using engine::Vec4;

namespace {

// Rubber in the grooves and low on the sidewall sees little sky.
constexpr float kGrooveShade = 0.45f;
constexpr float kSidewallShade = 0.88f;
constexpr float kBeadShade = 0.6f;

// The radius at the bottom of the grooves, where the carcass surface lies between the tread
// blocks.
float carcassRadius(const TyreShape& t) {
  return t.radius - t.treadDepth;
}

// The tyre's cross-section in (radius, z), counter-clockwise, `top` being the radius of the
// tread face; `bands` splits the face where the tread's centre groove runs.
Profile carcassSection(const TyreShape& t, float top, bool bands) {
  const float h = t.width / 2;
  const float wall = top - t.rimRadius;
  // The sidewall is widest halfway between the rim and the tread face; both ends of the section
  // are drawn in to 0.82 of the half width.
  const float bulge = t.rimRadius + 0.5f * wall;
  const float shoulder = std::min(0.35f * h, 0.45f * wall);
  std::vector<Corner> corners{
      {{t.rimRadius, -0.82f * h}}, {{bulge, -h}, 0.6f * wall}, {{top, -h}, shoulder}};
  // These two points lie on a straight run, so they add no bend, only vertices that can carry the
  // groove's darker shade.
  if (bands) corners.insert(corners.end(), {{{top, -0.06f * t.width}}, {{top, 0.06f * t.width}}});
  corners.insert(corners.end(),
                 {{{top, h}, shoulder}, {{bulge, h}, 0.6f * wall, 1}, {{t.rimRadius, 0.82f * h}}});
  Profile section = roundedOutline(corners, 2);
  // Repeating the first point closes the section for lathe. That point has the normal of the
  // closing edge, so the strip facing the axle is shaded flat.
  section.push_back(section.front());
  return section;
}

void shadeCarcass(MeshData& m, const TyreShape& t, float tread) {
  const float wallTop = t.rimRadius + 0.5f * (carcassRadius(t) - t.rimRadius);
  for (std::size_t i = 0; i < m.positions.size(); ++i) {
    const float r = glm::length(Vec2(m.positions[i]));
    float shade = glm::mix(kBeadShade, kSidewallShade, engine::smoothStep(t.rimRadius, wallTop, r));
    if (r > carcassRadius(t) - 0.01f) shade = tread;
    // Runs only for the plain tyre, whose tread is lighter than a groove. At a width of 0.3 the
    // band's points lie at 0.018 and the limit is 0.0183, so rounding cannot leave them out.
    if (tread > kGrooveShade && std::abs(m.positions[i].z) < 0.061f * t.width) shade = kGrooveShade;
    m.colors[i] = Vec4(Vec3(shade), 1.0f);
  }
}

// A block without its hidden bottom, flat-shaded, darker towards its foot: `size` is along
// (x, y, z) of `at`, y pointing out of the tyre.
void addBlock(MeshData& m, const Mat4& at, const Vec3& size) {
  const Vec3 h = size * 0.5f;
  // Each face: its normal and two in-plane axes with cross(u, v) == normal.
  const Vec3 faces[5][3] = {{{0, 1, 0}, {0, 0, 1}, {1, 0, 0}},
                            {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
                            {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
                            {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}},
                            {{0, 0, -1}, {0, 1, 0}, {1, 0, 0}}};
  const glm::mat3 turn(at);
  for (const auto& [n, u, v] : faces) {
    const auto first = static_cast<std::uint32_t>(m.positions.size());
    // The corners go round counter-clockwise in (u, v), which makes the quad face along n. Each
    // face has its own four vertices, so edges stay hard.
    for (const Vec2 corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)}) {
      const Vec3 local = (n + corner.x * u + corner.y * v) * h;
      const std::uint32_t index =
          m.addVertex(Vec3(at * Vec4(local, 1)), glm::normalize(turn * n), {local.x, local.z});
      // Side faces go from the groove's shade at the foot (0) to 0.85 at the top (1); the top face
      // is fully bright.
      const float shade = n.y > 0 ? 1.0f : glm::mix(kGrooveShade, 0.85f, local.y / size.y + 0.5f);
      m.colors[index] = Vec4(Vec3(shade), 1.0f);
    }
    m.addQuad(first, first + 1, first + 2, first + 3);
  }
}

// Two staggered rows of blocks, their outer ends wrapping over the shoulders; every other
// block reaches further down the sidewall as a lug.
void addTread(MeshData& m, const TyreShape& t) {
  const float base = carcassRadius(t);
  const float h = t.width / 2;
  const float groove = 0.12f * t.width;
  // The length of tread for each block at the outer radius. A block fills 0.55 of it and the rest
  // is the gap.
  const float pitch = 2 * engine::kPi * t.radius / static_cast<float>(t.blocks);
  for (float side : {-1.0f, 1.0f})
    for (int i = 0; i < t.blocks; ++i) {
      // The row on the positive side is shifted by half a block's spacing.
      const float angle = 2 * engine::kPi * (static_cast<float>(i) + (side > 0 ? 0.5f : 0.0f)) /
                          static_cast<float>(t.blocks);
      const bool lug = i % 2 == 0;
      // With a rim radius of 0.2 and a carcass radius of 0.32, a lug starts at 0.26 and a plain
      // block at 0.29. An odd number of blocks puts two lugs side by side where the row closes.
      const float foot = base - (lug ? 0.5f : 0.25f) * (base - t.rimRadius);
      // The small excess lifts the block's end clear of the sidewall, so the two surfaces do not
      // coincide.
      const float outer = h + 0.004f;
      const Vec3 size{0.55f * pitch, t.radius - foot, outer - groove / 2};
      const Vec3 radial{std::cos(angle), std::sin(angle), 0};
      const Vec3 centre =
          radial * (foot + size.y / 2) + Vec3(0, 0, side * (groove / 2 + size.z / 2));
      // A block's y axis already points outwards at 90 degrees, hence the offset.
      const engine::Quat around =
          engine::angleAxis(angle * engine::kRadToDeg - 90, engine::kForward);
      const engine::Quat lean = engine::angleAxis(side * t.treadAngle, engine::kUp);
      // The lean acts first, about the block's own outward axis, and has opposite signs in the two
      // rows, so they slant as mirror images.
      addBlock(m, place(centre, around * lean), size);
    }
}

// Walks from the outer lip over the front face to the inner ring, steps back, then follows the
// barrel to the rear. The order matters: it makes the normals face forwards on the front and
// towards the axle in the barrel.
Profile rimSection(const RimShape& r) {
  const float face = 0.25f * r.width;
  const float ring = 0.78f * r.radius;
  return roundedPath({{{r.radius + 0.015f, face - 0.02f}},
                      {{r.radius + 0.015f, face + 0.008f}, 0.004f},
                      {{r.radius - 0.01f, face + 0.012f}, 0.004f},
                      {{ring, face}},
                      {{ring, face - 0.02f}},
                      {{r.radius - 0.012f, face - 0.02f}},
                      {{r.radius - 0.012f, -r.width / 2}},
                      {{r.radius + 0.012f, -r.width / 2}}},
                     1);
}

void shadeBarrel(MeshData& m, const RimShape& r) {
  const float face = 0.25f * r.width;
  for (std::size_t i = 0; i < m.positions.size(); ++i)
    if (m.positions[i].z < face - 0.019f) m.colors[i] = Vec4(Vec3(0.45f), 1.0f);
}

MeshData rimBody(const RimShape& r) {
  MeshData m = lathe(rimSection(r), r.segments);
  // Shaded before the hub cap is added, since the cap's rear edge lies at face - 0.03 and would be
  // darkened as well.
  shadeBarrel(m, r);
  const float face = 0.25f * r.width;
  const float hub = r.hubRadius;
  m.append(lathe(roundedPath({{{hub, face - 0.03f}},
                              {{hub, face + 0.01f}, 0.01f},
                              {{0.6f * hub, face + 0.03f}, 0.01f},
                              {{0, face + 0.035f}}},
                             1),
                 r.segments));
  return m;
}

MeshData spoke(const RimShape& r) {
  // The spoke runs 0.012 past the ring's inner edge and starts inside the hub, so no gap shows at
  // either end.
  const float ring = 0.78f * r.radius + 0.012f;
  const float atHub = 0.9f * r.hubRadius;
  const Profile plan = roundedOutline({{{atHub, -0.5f * r.hubRadius}},
                                       {{ring, -0.16f * r.hubRadius - 0.012f}},
                                       {{ring, 0.16f * r.hubRadius + 0.012f}},
                                       {{atHub, 0.5f * r.hubRadius}}},
                                      1);
  MeshData m = extrudedOutline(plan, 0.035f, 0.008f, 1);
  m.tint(Vec4(Vec3(0.95f), 1.0f));
  return m;
}

// Local x of a spoke along the wheel's axis, its outline's first axis outwards at `angle`.
Mat4 spokePlacement(float angle, float z) {
  const Vec3 radial{std::cos(angle), std::sin(angle), 0};
  const Vec3 across{std::sin(angle), -std::cos(angle), 0};
  // The columns are where local x, y and z go: the wheel's axis, across the spoke and outwards,
  // matching the axes of extrudedOutline.
  Mat4 m(1.0f);
  m[0] = Vec4(engine::kForward, 0);
  m[1] = Vec4(across, 0);
  m[2] = Vec4(radial, 0);
  m[3] = Vec4(0, 0, z, 1);
  return m;
}

MeshData nut() {
  // Six segments make the round section a hexagon. The rear is left open.
  MeshData m = lathe(roundedPath({{{0.012f, -0.02f}}, {{0.012f, 0.015f}}, {{0, 0.015f}}}, 1), 6);
  m.tint(Vec4(Vec3(0.8f), 1.0f));
  return m;
}

}  // namespace

MeshData tyre(const TyreShape& shape) {
  MeshData m = lathe(carcassSection(shape, carcassRadius(shape), false), shape.segments);
  // Has to run before addTread, as it would paint over the blocks' own shades.
  shadeCarcass(m, shape, kGrooveShade);
  addTread(m, shape);
  return m;
}

MeshData spinningTyre(const TyreShape& shape) {
  // The carcass is raised to the full radius in place of the blocks, with one middle shade for
  // blocks and gaps together.
  MeshData m = lathe(carcassSection(shape, shape.radius, true), shape.segments);
  shadeCarcass(m, shape, 0.72f);
  return m;
}

MeshData rim(const RimShape& shape) {
  MeshData m = rimBody(shape);
  const float face = 0.25f * shape.width;
  const MeshData one = spoke(shape);
  for (int i = 0; i < shape.spokes; ++i)
    m.append(one,
             spokePlacement(2 * engine::kPi * static_cast<float>(i) / shape.spokes, face - 0.012f));
  const MeshData bolt = nut();
  for (int i = 0; i < 5; ++i) {
    const float angle = 2 * engine::kPi * static_cast<float>(i) / 5;
    m.append(bolt, place(Vec3(std::cos(angle), std::sin(angle), 0) * (0.62f * shape.hubRadius) +
                         Vec3(0, 0, face + 0.03f)));
  }
  return m;
}

MeshData spinningRim(const RimShape& shape) {
  MeshData m = rimBody(shape);
  const float face = 0.25f * shape.width;
  // A flat ring from the inner edge of the rim to the hub takes the place of the spokes. The path
  // runs inwards so that its normals face the front.
  MeshData disc = lathe(roundedPath({{{0.78f * shape.radius + 0.005f, face - 0.012f}},
                                     {{shape.hubRadius, face - 0.006f}}},
                                    1),
                        shape.segments);
  disc.tint(Vec4(Vec3(0.62f), 1.0f));
  m.append(disc);
  return m;
}

}  // namespace content::art
