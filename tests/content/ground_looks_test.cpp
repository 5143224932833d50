/*
 * Checks how the ground is blended and shaded. Trail ribbons are judged by the layer weights and
 * colours of their vertices, shaped land by the weights paintLand writes into its heightfield, and
 * a pool by the height and alpha of its water sheet. The tests build geometry from plain data and
 * probe the vertex or grid point nearest a chosen spot. Trail and water meshes fill their arrays
 * in make(), so that call comes before any reading.
 */
#include <gtest/gtest.h>

#include "content/levels/course_ground.h"
#include "content/levels/land_look.h"
#include "content/levels/trail_mesh.h"
#include "engine/mesh.h"
#include "engine/template.h"
#include "tests/content/land_fixture.h"
#include "tests/support/test_world.h"

using namespace content;
using engine::Vec3;
using engine::Vec4;

namespace {

// The top vertex nearest a spot across the road, 10 m along a straight trail.
std::size_t topVertexAt(const engine::Mesh& mesh, float across) {
  // Vertex 0 is the first candidate whatever its normal; an up-facing vertex replaces it by lying
  // nearer the spot.
  std::size_t best = 0;
  for (std::size_t i = 0; i < mesh.positions.size(); ++i)
    if (mesh.normals[i].y > 0.9f && glm::distance(mesh.positions[i], Vec3{across, 0, 10}) <
                                        glm::distance(mesh.positions[best], Vec3{across, 0, 10}))
      best = i;
  return best;
}

float brightness(const engine::Color& c) {
  return c.r + c.g + c.b;
}

}  // namespace

TEST(TrailLooks, DirtInTheMiddleRutsAtTheWheelsGrassAtTheEdges) {
  std::vector<RibbonSample> samples;
  // Samples 5 m apart put one exactly at z = 10, the distance topVertexAt looks at.
  for (float z = 0; z <= 20; z += 5) samples.push_back({{0, 0, z}, 0});
  RibbonShape shape;
  shape.width = 8;
  for (TrailLook look : {TrailLook::Dirt, TrailLook::Mud}) {
    auto mesh = trailMesh(samples, shape, look);
    EXPECT_TRUE(mesh->positions.empty()) << "made only when drawn";
    mesh->make();
    const std::size_t middle = topVertexAt(*mesh, 0);
    const std::size_t rut = topVertexAt(*mesh, 0.85f);
    const std::size_t edge = topVertexAt(*mesh, 4);
    // The middle's layer depends on the look, 0 for dirt and 2 for mud, while the grass at the
    // edge is layer 3 for both.
    const int base = look == TrailLook::Dirt ? 0 : 2;
    EXPECT_GT(mesh->layerWeights[middle][base], 0.7f);
    EXPECT_GT(mesh->layerWeights[edge][3], 0.9f) << "grass at the edge";
    EXPECT_LT(brightness(mesh->colors[rut]), brightness(mesh->colors[middle]) * 0.85f);
    // Half the width of 8 is 4, which proves the probe found the real edge vertex.
    EXPECT_NEAR(mesh->positions[edge].x, 4, 0.01f);
  }
}

TEST(LandLooks, GrassBesideTheRoadRockOnSheerSidesMudUnderWater) {
  LandPlan plan = fixture::risingRoad();
  plan.pits.push_back({.centre = {40, 100},
                       .along = {0, 1},
                       .halfLength = 6,
                       .halfWidth = 6,
                       .floor = -2,
                       .water = 1});
  // No water is set here, so this pit stays dry. Its halfWidth of 4 puts one side at x = -40 + 4 =
  // -36, where rock is expected.
  plan.pits.push_back({.centre = {-40, 100},
                       .along = {0, 1},
                       .halfLength = 6,
                       .halfWidth = 4,
                       .floor = -3,
                       .bankSlope = 4});
  const ShapedLand land = shapeLand(plan);
  engine::Mesh mesh = *engine::Mesh::heightfield(land.heights.heights, land.heights.columns,
                                                 land.heights.rows, land.heights.cell);
  paintLand(mesh, land, plan);
  // Turns a world x and z into the nearest grid point and reads its weights, stored row by row.
  // Adding 0.5 before the cast rounds to nearest, which holds for spots not before the corner. The
  // layers differ from the trail's: here x is grass, z rock and w mud.
  const auto weightAt = [&](engine::Vec2 p) {
    const auto c = static_cast<int>((p.x - land.heights.corner.x) / land.heights.cell + 0.5f);
    const auto r = static_cast<int>((p.y - land.heights.corner.y) / land.heights.cell + 0.5f);
    return mesh.layerWeights[static_cast<std::size_t>(r * land.heights.columns + c)];
  };
  EXPECT_GT(weightAt({4, 50}).x, 0.95f) << "grass at the edge, where the trail's grass meets it";
  EXPECT_GT(weightAt({40, 100}).w, 0.95f) << "mud under the pool";
  EXPECT_GT(weightAt({-36, 100}).z, 0.5f) << "rock on the sheer side of a pit";

  // The pool's water sits over the pit, deep in its middle, nothing where the land is dry.
  TestWorld world;
  engine::SceneObject& root = world.startWithObject();
  placeLand(root, plan);
  engine::SceneObject* water = root.findChild("WaterSurface");
  ASSERT_NE(water, nullptr);
  auto& sheet = *water->component<engine::MeshRenderer>()->mesh;
  sheet.make();
  float deepest = 0;
  for (std::size_t i = 0; i < sheet.positions.size(); ++i) {
    // The pit's floor of -2 plus 1 m of water gives the surface level, the same at every vertex.
    EXPECT_NEAR(sheet.positions[i].y, -1, 1e-4f);
    deepest = std::max(deepest, sheet.colors[i].a);
  }
  EXPECT_GT(deepest, 0.95f);
  // An upward cross product means the first triangle is wound to face the sky.
  const Vec3& a = sheet.positions[sheet.indices[0]];
  EXPECT_GT(
      glm::cross(sheet.positions[sheet.indices[1]] - a, sheet.positions[sheet.indices[2]] - a).y,
      0);
}
