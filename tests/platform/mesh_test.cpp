/*
 * Checks the vertex and index arrays that the Mesh builders produce, with no renderer involved.
 * The closed shapes share one parameterized test, which takes a builder and the half extents
 * expected of it; heightfield, plane, normals and deferred building have tests of their own.
 * Facing is judged by the cross product of two triangle edges, so it is the order of the indices
 * that decides whether a triangle passes.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/mesh.h"

namespace {

using engine::Mesh;
using engine::Vec3;

struct Primitive {
  const char* name;
  std::function<std::shared_ptr<Mesh>()> build;
  // Measured from a centre at the origin; the cylinder and capsule expect 1 in y, so they stand 2
  // units tall.
  Vec3 halfExtent;
};

class MeshPrimitive : public testing::TestWithParam<Primitive> {};

// The renderer culls back faces, so every triangle of a closed convex primitive must face away
// from its centre and every stored normal must agree with the faces around it.
TEST_P(MeshPrimitive, IsWellFormedAndFacesOutwards) {
  const Primitive& p = GetParam();
  auto mesh = p.build();
  ASSERT_FALSE(mesh->indices.empty());
  ASSERT_EQ(mesh->indices.size() % 3, 0u);
  EXPECT_EQ(mesh->normals.size(), mesh->positions.size());
  EXPECT_EQ(mesh->uvs.size(), mesh->positions.size());
  EXPECT_GT(mesh->revision, 0u);
  // The bounds start inverted, so the first vertex replaces both of them.
  Vec3 lo(1e9f), hi(-1e9f);
  for (const Vec3& v : mesh->positions) {
    lo = glm::min(lo, v);
    hi = glm::max(hi, v);
  }
  EXPECT_NEAR(hi.x, p.halfExtent.x, 1e-4f);
  EXPECT_NEAR(hi.y, p.halfExtent.y, 1e-4f);
  EXPECT_NEAR(hi.z, p.halfExtent.z, 1e-3f);
  EXPECT_NEAR(lo.y, -p.halfExtent.y, 1e-4f);
  for (std::size_t i = 0; i < mesh->indices.size(); i += 3) {
    ASSERT_LT(mesh->indices[i + 2], mesh->positions.size());
    const Vec3 a = mesh->positions[mesh->indices[i]];
    const Vec3 b = mesh->positions[mesh->indices[i + 1]];
    const Vec3 c = mesh->positions[mesh->indices[i + 2]];
    const Vec3 face = glm::cross(b - a, c - a);
    const Vec3 centroid = (a + b + c) / 3.0f;
    // The shape is centred on the origin, so the centroid doubles as the outward direction. The
    // small negative tolerance admits triangles of zero area, whose cross product is zero.
    ASSERT_GE(glm::dot(face, centroid), -1e-6f) << p.name << " triangle " << i / 3;
    // A triangle with next to no area has no direction to compare a normal with.
    if (glm::length(face) > 1e-6f) {
      ASSERT_GT(glm::dot(mesh->normals[mesh->indices[i]], face), 0.0f) << p.name;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    All, MeshPrimitive,
    testing::Values(Primitive{"box", [] { return Mesh::box(); }, {0.5f, 0.5f, 0.5f}},
                    Primitive{"sphere", [] { return Mesh::sphere(12); }, {0.5f, 0.5f, 0.5f}},
                    Primitive{"cylinder", [] { return Mesh::cylinder(); }, {0.5f, 1, 0.5f}},
                    Primitive{"capsule", [] { return Mesh::capsule(); }, {0.5f, 1, 0.5f}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MeshHeightfield, LaysHeightsRowMajorAndFacesUp) {
  // 3 columns by 2 rows; the last column rises, so normals lean towards -x.
  auto mesh = Mesh::heightfield({0, 0, 1, 0, 0, 1}, 3, 2, 2.0f);
  ASSERT_EQ(mesh->positions.size(), 6u);
  // Index 2 is the last column of row 0, so x is 2 * 2.0 = 4; index 3 starts row 1, at z = 2.
  EXPECT_EQ(mesh->positions[2], Vec3(4, 1, 0));
  EXPECT_EQ(mesh->positions[3], Vec3(0, 0, 2));
  // 3 by 2 points enclose 2 by 1 cells, each split into two triangles.
  EXPECT_EQ(mesh->indices.size(), 2u * 2u * 3u);
  EXPECT_EQ(mesh->gridColumns, 3);
  EXPECT_EQ(mesh->gridRows, 2);
  for (std::size_t i = 0; i < mesh->indices.size(); i += 3) {
    const Vec3 a = mesh->positions[mesh->indices[i]];
    const Vec3 b = mesh->positions[mesh->indices[i + 1]];
    const Vec3 c = mesh->positions[mesh->indices[i + 2]];
    EXPECT_GT(glm::cross(b - a, c - a).y, 0.0f);
  }
  EXPECT_NEAR(mesh->normals[0].y, 1.0f, 1e-5f);
  EXPECT_LT(mesh->normals[2].x, 0.0f);
  EXPECT_NEAR(glm::length(mesh->normals[2]), 1.0f, 1e-5f);
}

TEST(MeshHeightfield, RejectsTooFewHeights) {
  EXPECT_THROW(Mesh::heightfield({0, 0, 0}, 2, 2, 1.0f), std::invalid_argument);
  // Two heights are enough for 1 by 2 points, but a single column encloses no cell, so it is
  // refused too.
  EXPECT_THROW(Mesh::heightfield({0, 0}, 1, 2, 1.0f), std::invalid_argument);
}

TEST(MeshPlane, SpansTenMetresAtZero) {
  auto mesh = Mesh::plane();
  EXPECT_EQ(mesh->positions.front(), Vec3(-5, 0, -5));
  EXPECT_EQ(mesh->positions.back(), Vec3(5, 0, 5));
  for (const Vec3& n : mesh->normals) {
    ASSERT_EQ(n, Vec3(0, 1, 0));
  }
}

TEST(MeshNormals, RecomputeBumpsRevisionAndSurvivesDegenerateTriangles) {
  Mesh mesh;
  // With all corners in one place the face normal has zero length and cannot be normalized; the
  // expected result is straight up, not NaN.
  mesh.positions = {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}};
  mesh.indices = {0, 1, 2};
  mesh.recomputeNormals();
  EXPECT_EQ(mesh.revision, 1u);
  EXPECT_EQ(mesh.normals[0], Vec3(0, 1, 0));
}

TEST(MeshDeferred, StaysEmptyUntilMadeThenBuildsOnce) {
  int builds = 0;
  auto mesh = Mesh::deferred("later", [&builds](Mesh& m) {
    ++builds;
    m.positions = {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}};
    m.indices = {0, 2, 1};
  });
  EXPECT_FALSE(mesh->made());
  EXPECT_TRUE(mesh->positions.empty());
  EXPECT_EQ(mesh->name, "later");
  mesh->make();
  mesh->make();
  EXPECT_EQ(builds, 1);
  EXPECT_TRUE(mesh->made());
  EXPECT_EQ(mesh->positions.size(), 3u);
  EXPECT_GT(mesh->revision, 0u);
  // A mesh without a deferred builder must accept make() as well.
  Mesh plain;
  plain.make();
  EXPECT_TRUE(plain.made());
}

}  // namespace
