/*
 * Measures a built mesh against its case's limits, stopping early where the later checks would
 * have nothing sound to measure.
 */
#include "tests/support/model_checks.h"

#include <gtest/gtest.h>

#include <algorithm>

void expectSizedCheapAndPainted(const ModelCase& model, const content::art::MeshData& mesh) {
  ASSERT_FALSE(mesh.empty()) << model.name;
  const content::art::Bounds box = content::art::boundsOf(mesh);
  for (int axis = 0; axis < 3; ++axis) {
    EXPECT_GE(box.size()[axis], model.smallest[axis]) << model.name << " axis " << axis;
    EXPECT_LE(box.size()[axis], model.largest[axis]) << model.name << " axis " << axis;
  }
  EXPECT_LE(mesh.triangleCount(), model.mostTriangles) << model.name;
  ASSERT_EQ(mesh.colors.size(), mesh.positions.size()) << model.name;
  // White's channels sum to 3, so one vertex below 2, such as (0.6, 0.6, 0.6) at 1.8, is enough.
  float darkest = 3;
  for (const engine::Vec4& c : mesh.colors) darkest = std::min(darkest, c.r + c.g + c.b);
  EXPECT_LT(darkest, 2.0f) << model.name << " is painted, not left white";
}
