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

struct MeshLodSize {
  std::size_t indices = 0;
  std::size_t vertices = 0;
};
// Whether a coarser copy sheds enough to be worth its memory: a quarter of the finer one's
// triangles, or a quarter of its vertices. A software renderer shades every vertex of every
// copy drawn, and a mesh with a vertex of its own at every triangle's corner (a rock's flat
// faces) merges its corners into a third of them while keeping most of its triangles.
bool worthKeeping(const MeshLod& lod, MeshLodSize finer);

}  // namespace desktop
