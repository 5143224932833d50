/*
 * Builds scenery models and checks their geometry directly, without a scene or renderer. Shared
 * helpers cover size, cost and colour; the two functions here add what those cannot tell, namely
 * whether the faces are wound outwards and which way the bright ones point. Further tests compare
 * vertex positions between seeds and check that signs, gates and mountains face their viewers.
 */
#include <gtest/gtest.h>

#include "content/art/scenery/scenery_kit.h"
#include "tests/support/model_checks.h"

using namespace content::art;
using engine::Vec3;

namespace {

// Volume enclosed by the faces, counted positive where they are wound outwards: a model turned
// inside out has a negative one.
float signedVolume(const MeshData& mesh, const Vec3& middle) {
  // Each triangle forms a tetrahedron with the middle, and its signed volume is a sixth of the
  // triple product. Corners at (1,0,0), (0,1,0) and (0,0,1) add 1/6; swapping two of them adds
  // -1/6.
  float volume = 0;
  for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    const Vec3 a = mesh.positions[mesh.indices[i]] - middle;
    const Vec3 b = mesh.positions[mesh.indices[i + 1]] - middle;
    const Vec3 c = mesh.positions[mesh.indices[i + 2]] - middle;
    volume += glm::dot(a, glm::cross(b, c)) / 6.0f;
  }
  return volume;
}

// How many light-coloured (yellow, white) faces turn their fronts along +z (sign 1) or -z.
int lightFacesAlongZ(const MeshData& mesh, float sign) {
  int facing = 0;
  for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    const std::uint32_t a = mesh.indices[i], b = mesh.indices[i + 1], c = mesh.indices[i + 2];
    const engine::Vec4& colour = mesh.colors[a];
    // Red plus green must exceed 1.5, so 0.9 and 0.7 count while 0.9 and 0.2 do not. Only the
    // first corner's colour is read.
    if (colour.r + colour.g <= 1.5f) continue;
    const Vec3 n =
        glm::cross(mesh.positions[b] - mesh.positions[a], mesh.positions[c] - mesh.positions[a]);
    // The normal is not unit length, so the limit is scaled by it: the face must point within 60
    // degrees of the axis. A triangle without area gives 0 > 0 and is not counted.
    if (n.z * sign > 0.5f * glm::length(n)) ++facing;
  }
  return facing;
}

const ModelCase kModels[] = {
    {"conifer", [] { return conifer(1); }, {4, 9, 4}, {7, 12, 7}, 400},
    {"broadleaf", [] { return broadleafTree(1); }, {4, 6, 4}, {8, 9, 8}, 600},
    {"bush", [] { return bush(1); }, {1, 0.8f, 1}, {2.5f, 1.8f, 2.5f}, 300},
    {"rock", [] { return rock(1); }, {0.6f, 0.4f, 0.5f}, {1.6f, 1.0f, 1.4f}, 100},
    {"log", [] { return log(); }, {3.9f, 0.4f, 0.4f}, {4.1f, 0.6f, 0.6f}, 80},
    {"hay bale", [] { return hayBale(); }, {1.1f, 1.4f, 1.4f}, {1.3f, 1.6f, 1.6f}, 500},
    {"barrel", [] { return barrel(true); }, {0.5f, 0.85f, 0.5f}, {0.7f, 0.95f, 0.7f}, 400},
};

}  // namespace

TEST(SceneryKit, ModelsAreSolidSizedColouredAndCheap) {
  for (const ModelCase& model : kModels) {
    const MeshData mesh = model.make();
    expectSizedCheapAndPainted(model, mesh);
    const Bounds box = boundsOf(mesh);
    EXPECT_LT(box.min.y, 0.05f) << model.name << " stands on the ground";
    // The model must fill over a tenth of its bounding box, so a 2 by 2 by 2 box needs more than
    // 0.8. An inside-out model is negative and fails too.
    EXPECT_GT(signedVolume(mesh, box.centre()), 0.1f * box.size().x * box.size().y * box.size().z)
        << model.name;
  }
}

TEST(SceneryKit, SeedsGrowDifferentTreesAndTheSameSeedTheSameOne) {
  const MeshData a = conifer(3);
  // Exact equality is intended: the same seed must repeat every position, not just a similar
  // shape.
  EXPECT_EQ(a.positions, conifer(3).positions);
  EXPECT_NE(a.positions, conifer(4).positions);
  EXPECT_NE(rock(1).positions, rock(2).positions);
}

TEST(SceneryKit, SignsGatesAndMountainsFaceTheWayTheyAreSeen) {
  // A chevron sign is read from +z; a gate's banner is chequered on both faces.
  EXPECT_GT(lightFacesAlongZ(chevronSign(), 1), 0);
  EXPECT_EQ(lightFacesAlongZ(chevronSign(), -1), 0);
  const MeshData gate = arch(8);
  EXPECT_GT(lightFacesAlongZ(gate, 1), 0);
  EXPECT_EQ(lightFacesAlongZ(gate, 1), lightFacesAlongZ(gate, -1));
  EXPECT_GT(boundsOf(arch(10)).size().x, 10.5f);
  const MeshData ring = mountainRing(700, 1);
  const Bounds box = boundsOf(ring);
  EXPECT_GT(box.size().x, 1400);
  EXPECT_GT(box.max.y, 100);
  // Seen from the land inside, their feet face the middle.
  for (std::size_t i = 0; i < ring.positions.size(); ++i) {
    const Vec3& p = ring.positions[i];
    if (p.y >= 0) continue;
    // A negative product of position and normal in the ground plane means the normal points back
    // to the centre: at x 700 with normal x -1 it is -700. Only vertices below ground level are
    // tested.
    EXPECT_LT(p.x * ring.normals[i].x + p.z * ring.normals[i].z, 0) << i;
  }
}
