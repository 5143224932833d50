#include <gtest/gtest.h>

#include <cmath>

#include "content/art/mesh_wedges.h"

using namespace content::art;
using engine::Vec3;

namespace {

// A small triangle standing `distance` out at `degrees` of bearing, coloured by its bearing.
void addTriangleAt(MeshData& mesh, float degrees, float distance) {
  const float a = glm::radians(degrees);
  const Vec3 at{distance * std::cos(a), 0, distance * std::sin(a)};
  const Vec3 side{-std::sin(a), 0, std::cos(a)};
  const auto first = mesh.addVertex(at - 0.1f * side, engine::kUp, {degrees, 0});
  mesh.addVertex(at + 0.1f * side, engine::kUp, {degrees, 0});
  mesh.addVertex(at + Vec3{0, 0.2f, 0}, engine::kUp, {degrees, 0});
  for (int k = 0; k < 3; ++k) mesh.colors[first + k] = engine::Vec4(degrees / 360.0f);
  mesh.addTriangle(first, first + 1, first + 2);
}

}  // namespace

// Every triangle lands in exactly one wedge, the one its bearing lies in, with its own corners'
// attributes; bearings on either side of +x and behind the origin go to the right ends.
TEST(MeshWedges, EachTriangleGoesToTheWedgeItsBearingLiesIn) {
  MeshData ring;
  const float bearings[] = {5, 80, 100, 179, 181, 265, 275, 355};
  for (float degrees : bearings) addTriangleAt(ring, degrees, 600);
  const auto wedges = wedgesAbout(ring, 4);
  ASSERT_EQ(wedges.size(), 4u);
  std::size_t triangles = 0;
  for (std::size_t w = 0; w < wedges.size(); ++w) {
    const MeshData& wedge = wedges[w];
    triangles += wedge.triangleCount();
    EXPECT_EQ(wedge.vertexCount(), 3 * wedge.triangleCount()) << "only the corners it uses";
    for (std::uint32_t index : wedge.indices) {
      const float degrees = wedge.uvs[index].x;
      EXPECT_GE(degrees, 90.0f * static_cast<float>(w)) << "wedge " << w;
      EXPECT_LT(degrees, 90.0f * static_cast<float>(w + 1)) << "wedge " << w;
      EXPECT_FLOAT_EQ(wedge.colors[index].r, degrees / 360.0f);
    }
  }
  EXPECT_EQ(triangles, ring.triangleCount());
}

// Corners shared between triangles of one wedge stay shared; a wedge nothing falls in is empty.
TEST(MeshWedges, SharesCornersWithinAWedgeAndLeavesEmptyWedgesEmpty) {
  MeshData quad;
  quad.addVertex({10, 0, 1}, engine::kUp, {0, 0});
  quad.addVertex({12, 0, 1}, engine::kUp, {1, 0});
  quad.addVertex({12, 0, 3}, engine::kUp, {1, 1});
  quad.addVertex({10, 0, 3}, engine::kUp, {0, 1});
  quad.addQuad(0, 3, 2, 1);
  const auto wedges = wedgesAbout(quad, 8);
  EXPECT_EQ(wedges[0].triangleCount(), 2u);
  EXPECT_EQ(wedges[0].vertexCount(), 4u);
  for (std::size_t w = 1; w < wedges.size(); ++w) EXPECT_TRUE(wedges[w].empty()) << w;
}
