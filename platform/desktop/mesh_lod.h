#pragma once

#include <cstdint>
#include <vector>

#include "engine/mesh.h"

namespace desktop {

// A coarser copy of a detailed mesh, for drawing it small: vertices that fall in the same
// cell of a grid laid over the mesh's bounds merge into one, and triangles that collapse go.
struct MeshLod {
  std::vector<engine::Vec3> positions;
  std::vector<engine::Vec3> normals;
  std::vector<engine::Vec2> uvs;
  // The first vertex of the full mesh that merged into each, for what is not averaged.
  std::vector<std::uint32_t> sources;
  std::vector<std::uint32_t> indices;
};

// `cellsAcross` cells along the bounds' longest side.
MeshLod clusterMesh(const engine::Mesh& mesh, int cellsAcross);

}  // namespace desktop
