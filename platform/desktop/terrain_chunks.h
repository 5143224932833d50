#pragma once

#include <cstdint>
#include <vector>

#include "engine/mesh.h"

namespace desktop {

// A large grid mesh (a heightfield) cut into square pieces, each with index lists at full,
// half, quarter and eighth detail. Skirts hang from every piece's edges so neighbours drawn
// at different detail never show a gap.
//
// Each piece has vertices of its own, coarsest first, so a detail level uses only a prefix of
// them: a software renderer shades every vertex in the range a draw names, and a piece far
// away then shades a few dozen instead of its thousand.
struct TerrainChunks {
  static constexpr int kCells = 32;  // cells along a piece's side
  static constexpr int kLevels = 4;
  static constexpr std::uint32_t kLowered = 0x80000000u;  // flag on `vertices` entries

  struct Detail {
    std::uint32_t firstIndex = 0;  // into `indices`, which count from the piece's first vertex
    std::uint32_t indexCount = 0;
    std::uint32_t vertexCount = 0;  // the prefix of the piece's vertices this detail uses
  };
  struct Chunk {
    engine::Vec3 centre{0, 0, 0};
    float radius = 0;
    std::uint32_t firstVertex = 0;
    Detail detail[kLevels];
  };

  std::vector<Chunk> chunks;
  // The grid vertex behind each piece's vertex, with kLowered for a skirt's bottom copy.
  std::vector<std::uint32_t> vertices;
  std::vector<std::uint32_t> indices;
  float skirtDepth = 0;
  float chunkSize = 0;  // metres along a piece's side, at the mesh's own scale

  // Whether the mesh is a grid big enough to be worth cutting up.
  static bool worthCutting(const engine::Mesh& mesh);
  static TerrainChunks build(const engine::Mesh& mesh);
  // Which detail to draw a piece at, from its distance to the eye.
  int levelFor(float distance) const;
};

}  // namespace desktop
