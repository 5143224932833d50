#pragma once

#include <cstddef>
#include <functional>

#include "content/art/mesh_data.h"

// A made model's stated size and triangle allowance, for the tables of the model kits' tests.
struct ModelCase {
  const char* name;
  std::function<content::art::MeshData()> make;
  engine::Vec3 smallest;  // least size of its bounds
  engine::Vec3 largest;   // most
  std::size_t mostTriangles;
};

// Checks what every kit's model owes the scene: within its stated size, no more triangles than
// allowed, and painted through its vertex colours rather than left white.
void expectSizedCheapAndPainted(const ModelCase& model, const content::art::MeshData& mesh);
