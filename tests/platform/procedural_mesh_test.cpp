/*
 * Checks that a procedural mesh runs its recipe at the first make() and not at creation, and that
 * a second make() changes nothing.
 */
#include <gtest/gtest.h>

#include "engine/mesh.h"

namespace {

TEST(ProceduralMesh, MadeOnceAndOnlyWhenAsked) {
  int runs = 0;
  auto mesh = engine::Mesh::procedural("triangle", [&runs](engine::Mesh& m) {
    ++runs;
    m.positions = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    m.indices = {0, 1, 2};
  });
  EXPECT_EQ(runs, 0) << "nothing is made until a renderer needs it";
  EXPECT_FALSE(mesh->made());
  EXPECT_TRUE(mesh->positions.empty());
  // Taken before make(), so that the later comparison shows the revision moved along with the
  // geometry.
  const auto revision = mesh->revision;
  mesh->make();
  mesh->make();
  EXPECT_EQ(runs, 1);
  EXPECT_TRUE(mesh->made());
  EXPECT_EQ(mesh->positions.size(), 3u);
  EXPECT_NE(mesh->revision, revision) << "renderers upload the made triangles";
}

}  // namespace
