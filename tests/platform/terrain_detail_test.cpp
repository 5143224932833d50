/*
 * Checks the two ways of making coarser geometry: terrain grids cut into pieces with several
 * detail levels, and ordinary meshes whose vertices are clustered. Each test builds its mesh in
 * memory and inspects the resulting indices and positions with plain geometry, so nothing is
 * drawn. Terrain is judged by covered ground, index range and level choice, clustered meshes by
 * size, winding and bounds.
 */
#include <gtest/gtest.h>

#include "platform/desktop/mesh_lod.h"
#include "platform/desktop/terrain_chunks.h"

namespace {

using desktop::TerrainChunks;
using engine::Vec3;

// `side` counts samples along an edge, not cells: 101 samples at a cell of 2 span 200 units.
std::shared_ptr<engine::Mesh> hills(int side, float cell) {
  std::vector<float> heights(static_cast<std::size_t>(side * side));
  for (int r = 0; r < side; ++r)
    for (int c = 0; c < side; ++c)
      heights[static_cast<std::size_t>(r * side + c)] = 4 * std::sin(c * 0.3f) * std::cos(r * 0.2f);
  return engine::Mesh::heightfield(heights, side, side, cell);
}

// Every detail level of every piece must cover the ground exactly once, facing up, with
// skirts (standing, so without ground area) and using only its prefix of the vertices.
TEST(TerrainChunks, EveryDetailCoversTheGroundOnceWithinItsVertexPrefix) {
  auto mesh = hills(101, 2);  // 100 cells: pieces of 32, 32, 32 and a last one of 4
  ASSERT_TRUE(TerrainChunks::worthCutting(*mesh));
  const TerrainChunks chunks = TerrainChunks::build(*mesh);
  ASSERT_EQ(chunks.chunks.size(), 16u);
  // Indices are local to a piece. Each entry it looks up packs a mesh position index with the
  // kLowered flag, which must be masked off before indexing and drops the point by the skirt
  // depth.
  const auto position = [&](const TerrainChunks::Chunk& chunk, std::uint32_t local) {
    const std::uint32_t key = chunks.vertices[chunk.firstVertex + local];
    Vec3 p = mesh->positions[key & ~TerrainChunks::kLowered];
    if (key & TerrainChunks::kLowered) p.y -= chunks.skirtDepth;
    return p;
  };
  for (int level = 0; level < TerrainChunks::kLevels; ++level) {
    double area = 0;
    int standing = 0;
    for (const auto& chunk : chunks.chunks) {
      const auto& detail = chunk.detail[level];
      for (std::uint32_t i = 0; i < detail.indexCount; i += 3) {
        const std::uint32_t* t = &chunks.indices[detail.firstIndex + i];
        ASSERT_LT(std::max({t[0], t[1], t[2]}), detail.vertexCount) << "level " << level;
        const Vec3 a = position(chunk, t[0]), b = position(chunk, t[1]), c = position(chunk, t[2]);
        // The y part of the cross product is twice the triangle's area seen from above, so slopes
        // add nothing and upright skirts count as zero.
        const float up = glm::cross(b - a, c - a).y;
        ASSERT_GE(up, -1e-3f) << "nothing faces down";
        area += up / 2;
        standing += std::abs(up) < 1e-3f;
      }
    }
    // A gap lowers the sum and an overlap raises it. The smallest ground triangle, half of a 2 by
    // 2 cell, has area 2, so even one missing or doubled exceeds the tolerance.
    EXPECT_NEAR(area, 200.0 * 200.0, 1.0) << "level " << level;
    EXPECT_GT(standing, 0) << "skirts at level " << level;
  }
  EXPECT_LT(chunks.chunks[0].detail[3].vertexCount, chunks.chunks[0].detail[0].vertexCount / 10);
}

TEST(TerrainChunks, CoarserWithDistanceAndOnlyForLargeGrids) {
  const TerrainChunks chunks = TerrainChunks::build(*hills(129, 2));
  EXPECT_EQ(chunks.levelFor(0), 0);
  int previous = 0;
  // The last distance tried is about 1946, by which the coarsest level must have been reached.
  for (float d = 10; d < 2000; d *= 1.5f) {
    EXPECT_GE(chunks.levelFor(d), previous);
    previous = chunks.levelFor(d);
  }
  EXPECT_EQ(previous, TerrainChunks::kLevels - 1);
  EXPECT_FALSE(TerrainChunks::worthCutting(*engine::Mesh::plane()));
  EXPECT_FALSE(TerrainChunks::worthCutting(*engine::Mesh::sphere(64)));
}

TEST(MeshLod, ClusteringKeepsTheShapeWithFewerValidTriangles) {
  auto sphere = engine::Mesh::sphere(48);
  const desktop::MeshLod coarse = desktop::clusterMesh(*sphere, 4);
  ASSERT_FALSE(coarse.indices.empty());
  EXPECT_LT(coarse.indices.size(), sphere->indices.size() / 8);
  int outward = 0;
  const std::size_t triangles = coarse.indices.size() / 3;
  for (std::size_t i = 0; i < coarse.indices.size(); i += 3) {
    const std::uint32_t a = coarse.indices[i], b = coarse.indices[i + 1], c = coarse.indices[i + 2];
    ASSERT_LT(std::max({a, b, c}), coarse.positions.size());
    // A triangle with two corners merged into one cluster has no area and must have been dropped.
    ASSERT_TRUE(a != b && b != c && a != c);
    const Vec3 pa = coarse.positions[a], pb = coarse.positions[b], pc = coarse.positions[c];
    // The corner sum points from the origin through the triangle's centre, so on a sphere around
    // the origin a positive dot product means it faces outward.
    outward += glm::dot(glm::cross(pb - pa, pc - pa), pa + pb + pc) > 0;
  }
  EXPECT_GT(outward, static_cast<int>(triangles * 9 / 10)) << "the winding survives";
  for (const Vec3& p : coarse.positions) ASSERT_LE(glm::length(p), 0.5f + 1e-4f);
}

// A coarser copy is kept when it sheds a quarter of the triangles or of the vertices: a box's
// faces have corners of their own, which merge while all its triangles stay.
TEST(MeshLod, CopyIsKeptForTheTrianglesOrTheVerticesItSheds) {
  const struct {
    const char* name;
    std::shared_ptr<engine::Mesh> mesh;
    int cells;
    bool kept;
  } cases[] = {
      {"sphere, coarse grid", engine::Mesh::sphere(48), 4, true},
      {"box", engine::Mesh::box(), 10, true},
      {"sphere, grid finer than its vertices", engine::Mesh::sphere(48), 1000, false},
  };
  for (const auto& c : cases) {
    const desktop::MeshLod lod = desktop::clusterMesh(*c.mesh, c.cells);
    // Sizes are given as index count, then vertex count, here those of the uncut source mesh.
    const desktop::MeshLodSize finer{c.mesh->indices.size(), c.mesh->positions.size()};
    EXPECT_EQ(desktop::worthKeeping(lod, finer), c.kept) << c.name;
  }
}

}  // namespace
