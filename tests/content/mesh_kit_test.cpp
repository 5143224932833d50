/*
 * Checks the generated meshes by geometry instead of by picture. Solids go through closedVolume,
 * which tests that the surface is sealed and faces outwards and gives a volume to compare with a
 * formula. Other tests compare bounding boxes with the sizes asked for, triangulated area with the
 * outline's area, and baked vertex shades at chosen spots. Nothing here needs a running world.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <tuple>

#include "content/art/ambient_occlusion.h"
#include "content/art/mesh_kit.h"

namespace {

using content::art::Corner;
using content::art::MeshData;
using engine::Vec2;
using engine::Vec3;

using Key = std::tuple<long, long, long>;

// Rounds to steps of 0.0001, so corners that several faces duplicate with tiny differences get one
// key: 0.12341 and 0.12344 both become 1234.
Key keyOf(const Vec3& p) {
  return {std::lround(p.x * 1e4), std::lround(p.y * 1e4), std::lround(p.z * 1e4)};
}

// Checks that the triangles close a solid with every face's front outside (each edge, welded
// by position, is walked once each way, and the vertex normals agree with the faces), and
// returns its volume.
float closedVolume(const MeshData& m, const std::string& what) {
  // Counts directed edges, so the same edge walked the other way by the neighbouring triangle is a
  // separate entry.
  std::map<std::pair<Key, Key>, int> edges;
  float volume = 0;
  int disagreeing = 0;
  for (std::size_t i = 0; i + 2 < m.indices.size(); i += 3) {
    const std::uint32_t t[3] = {m.indices[i], m.indices[i + 1], m.indices[i + 2]};
    const Vec3 a = m.positions[t[0]], b = m.positions[t[1]], c = m.positions[t[2]];
    const Vec3 facing = glm::cross(b - a, c - a);
    for (std::uint32_t v : t)
      if (glm::dot(facing, m.normals[v]) < 0) ++disagreeing;
    // Adds the signed volume of the tetrahedron between the origin and the triangle. Over a closed
    // surface the parts outside cancel, so the sum is the solid's volume wherever it stands, and
    // negative when it is inside out.
    volume += glm::dot(a, glm::cross(b, c)) / 6;
    for (int k = 0; k < 3; ++k) {
      const Key from = keyOf(m.positions[t[k]]), to = keyOf(m.positions[t[(k + 1) % 3]]);
      // An edge whose ends weld to one point has no length and no neighbour to match, so it is
      // left out.
      if (from != to) ++edges[{from, to}];
    }
  }
  int unmatched = 0;
  for (const auto& [edge, count] : edges) {
    const auto back = edges.find({edge.second, edge.first});
    // A hole leaves an edge without its reverse; a doubled face or a flipped triangle walks an
    // edge twice the same way.
    if (count != 1 || back == edges.end() || back->second != 1) ++unmatched;
  }
  EXPECT_EQ(unmatched, 0) << what << ": edges not shared by exactly two opposite faces";
  EXPECT_EQ(disagreeing, 0) << what << ": vertex normals facing away from their faces";
  return volume;
}

// Shoelace formula: positive for an outline that runs anticlockwise, negative for clockwise. The
// unit square from (0, 0) by way of (1, 0) gives 1.
float polygonArea(const std::vector<Vec2>& polygon) {
  float area = 0;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const Vec2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
    area += a.x * b.y - a.y * b.x;
  }
  return area / 2;
}

// A side outline with a wheel arch cut out of its bottom: concave.
content::art::Profile archedPanel() {
  // Runs anticlockwise, 3 long and 0.8 high, the sizes the panel checks below rely on.
  return content::art::roundedOutline({{{-1.5f, 0}, 0.05f},
                                       {{-0.9f, 0}},
                                       {{-0.7f, 0.45f}, 1.0f},
                                       {{-0.1f, 0.45f}, 1.0f},
                                       {{0.1f, 0}},
                                       {{1.5f, 0}, 0.05f},
                                       {{1.5f, 0.8f}, 0.1f},
                                       {{-1.5f, 0.8f}, 0.1f}},
                                      3);
}

// A box with its edges cut at 45 degrees by `r`: the core box grown by an octahedron.
float chamferedVolume(Vec3 size, float r) {
  // The terms are the core, a slab of thickness r on the six faces, a wedge of r * r / 2 along the
  // twelve edges, and the corner pieces, which together make one octahedron. For a unit cube and r
  // = 0.1 that is 0.512 + 0.384 + 0.048 + 0.0013 = 0.9453. Needs 2 * r to be no more than the
  // shortest side.
  const Vec3 c = size - Vec3(2 * r);
  return c.x * c.y * c.z + 2 * r * (c.x * c.y + c.y * c.z + c.z * c.x) +
         2 * r * r * (c.x + c.y + c.z) + 4.0f / 3 * r * r * r;
}

TEST(MeshKit, ShapesAreClosedSolidsOfTheirSize) {
  struct Case {
    std::string name;
    std::function<MeshData()> make;
    // 0 means there is no formula to compare with; the shape must still be closed and have a
    // positive volume. The tolerance is a share of the volume, not an absolute amount.
    float volume;
    float tolerance;
  };
  // An ideal round tube along two straight legs of 1 m. The mesh is faceted and bent, so its case
  // allows 15 percent.
  const float tubeVolume = engine::kPi * 0.05f * 0.05f * 2.0f;
  const std::vector<Case> cases{
      {"bevelled box",
       [] {
         return content::art::bevelledBox({2, 1, 0.5f}, 0.05f);
       },
       chamferedVolume({2, 1, 0.5f}, 0.05f), 1e-4f},
      {"rounded box",
       [] {
         // A radius of half the side leaves no flat part, so the box becomes a sphere of radius
         // 0.5, and 0.5 cubed is the 0.125 below.
         return content::art::roundedBox({1, 1, 1}, 0.5f, 8);
       },
       4.0f / 3 * engine::kPi * 0.125f, 0.02f},
      {"extruded arch panel",
       [] { return content::art::extrudedOutline(archedPanel(), 0.4f, 0.03f, 2); }, 0, 0},
      {"bent tube",
       [] {
         return content::art::tube({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}, 0.05f, 12, 0.2f, true);
       },
       tubeVolume, 0.15f},
      {"mirrored box",
       [] {
         MeshData m;
         // A scale of -1 on one axis reverses the winding of triangles, so append has to turn them
         // back, or the volume would come out negative.
         m.append(content::art::bevelledBox({1, 1, 1}, 0.1f),
                  content::art::place({0, 0, 0}, engine::kIdentity, {-1, 1, 1}));
         return m;
       },
       chamferedVolume({1, 1, 1}, 0.1f), 1e-4f},
  };
  for (const Case& c : cases) {
    const MeshData m = c.make();
    ASSERT_FALSE(m.empty()) << c.name;
    ASSERT_EQ(m.colors.size(), m.positions.size()) << c.name;
    const float volume = closedVolume(m, c.name);
    // A solid turned wholly inside out still has matching edges; the sign of its volume gives it
    // away.
    EXPECT_GT(volume, 0) << c.name;
    if (c.volume > 0) {
      EXPECT_NEAR(volume, c.volume, c.volume * c.tolerance) << c.name;
    }
  }
}

TEST(MeshKit, BoxesAndPanelsKeepTheirOuterSize) {
  const auto size = [](const MeshData& m) { return content::art::boundsOf(m).size(); };
  const Vec3 box = size(content::art::bevelledBox({2, 1, 0.5f}, 0.1f));
  EXPECT_NEAR(box.x, 2, 1e-4f);
  EXPECT_NEAR(box.y, 1, 1e-4f);
  EXPECT_NEAR(box.z, 0.5f, 1e-4f);
  const Vec3 round = size(content::art::roundedBox({1, 0.4f, 3}, 0.1f));
  EXPECT_NEAR(round.y, 0.4f, 1e-4f);
  EXPECT_NEAR(round.z, 3, 1e-4f);
  // The extrusion runs along x, while the outline's own x becomes z and its y stays y.
  const Vec3 panel = size(content::art::extrudedOutline(archedPanel(), 0.4f, 0.03f));
  EXPECT_NEAR(panel.x, 0.4f, 1e-4f);
  EXPECT_NEAR(panel.z, 3, 1e-3f);
  EXPECT_NEAR(panel.y, 0.8f, 1e-3f);
}

TEST(MeshKit, ConcaveOutlinesTriangulateWithoutSpillingOutside) {
  std::vector<Vec2> polygon;
  for (const auto& p : archedPanel()) polygon.push_back(p.position);
  // Both directions are tried because callers may walk an outline either way.
  for (bool reversed : {false, true}) {
    std::vector<Vec2> walk = polygon;
    if (reversed) std::reverse(walk.begin(), walk.end());
    const std::vector<std::uint32_t> triangles = content::art::triangulatePolygon(walk);
    // Any simple polygon of n corners splits into n - 2 triangles.
    ASSERT_EQ(triangles.size(), 3 * (walk.size() - 2));
    float covered = 0;
    for (std::size_t i = 0; i < triangles.size(); i += 3) {
      const float area =
          polygonArea({walk[triangles[i]], walk[triangles[i + 1]], walk[triangles[i + 2]]});
      // Triangles keep the outline's direction, so their areas are negative for the reversed walk.
      // The small allowance lets through slivers of no area.
      EXPECT_GE(reversed ? -area : area, -1e-6f)
          << "triangle " << i / 3 << " runs against the outline";
      covered += area;
    }
    // With no triangle running backwards, one that spilled across the arch would push the sum
    // above the outline's area.
    EXPECT_NEAR(covered, polygonArea(walk), 1e-3f);
  }
}

TEST(MeshKit, WheelsFitTheirPhysicsAndFaceOutwards) {
  content::art::TyreShape tyre;
  tyre.radius = 0.4f;
  tyre.width = 0.32f;
  for (const MeshData& m : {content::art::tyre(tyre), content::art::spinningTyre(tyre)}) {
    const auto bounds = content::art::boundsOf(m);
    // The axle lies along z: x and y measure the radius, z the width.
    EXPECT_NEAR(bounds.max.x, tyre.radius, 2e-3f);
    EXPECT_NEAR(bounds.min.y, -tyre.radius, 2e-3f);
    EXPECT_NEAR(bounds.size().z, tyre.width, 0.01f);
  }
  content::art::RimShape rim;
  for (const MeshData& m : {content::art::rim(rim), content::art::spinningRim(rim)}) {
    const auto bounds = content::art::boundsOf(m);
    // The rim has to stay below the bottom of the tread, or it would show through the tyre.
    EXPECT_LT(bounds.max.x, tyre.radius - tyre.treadDepth);
    // The spokes and hub stand on the outer (+z) face.
    EXPECT_GT(bounds.max.z, -bounds.min.z * 0.4f);
  }
}

TEST(AmbientOcclusion, DarkensCreasesAndUndersidesButNotOpenFaces) {
  MeshData scene;
  scene.append(content::art::bevelledBox({2, 0.2f, 2}, 0.02f));
  // The wall covers x from 0.8 to 1 and stands on the slab's top at y = 0.1, so the crease lies at
  // x = 0.8.
  scene.append(content::art::bevelledBox({0.2f, 1, 2}, 0.02f),
               content::art::place({0.9f, 0.6f, 0}));
  content::art::bakeAmbientOcclusion(scene);
  // Returns the red channel of the nearest vertex whose normal is within about 8 degrees of the
  // given direction, or 0 if there is none. The direction matters because wall and slab have
  // vertices close together at the crease.
  const auto shadeNear = [&](const Vec3& at, const Vec3& facing) {
    float best = 1e9f, shade = 0;
    for (std::size_t i = 0; i < scene.positions.size(); ++i)
      if (glm::dot(scene.normals[i], facing) > 0.99f &&
          glm::distance(scene.positions[i], at) < best) {
        best = glm::distance(scene.positions[i], at);
        shade = scene.colors[i].r;
      }
    return shade;
  };
  const float open = shadeNear({-0.9f, 0.1f, 0}, engine::kUp);
  const float crease = shadeNear({0.8f, 0.1f, 0}, engine::kUp);
  const float under = shadeNear({0, -0.1f, 0}, -engine::kUp);
  EXPECT_GT(open, 0.97f) << "a part must not shade its own open faces";
  // Measured against the open face, so the test asks for contrast and not for an exact shade.
  EXPECT_LT(crease, open - 0.15f);
  EXPECT_LT(under, open - 0.2f);
}

}  // namespace
