#pragma once

#include <cstdint>
#include <vector>

#include "engine/mesh.h"

namespace desktop {

// The vertex stream of a surface, interleaved floats: position 3, normal 3, uv 2, colour 4,
// tangent 4 (w: which way the bitangent turns), layer weights 4.
inline constexpr int kSurfaceVertexFloats = 20;

class SurfaceVertices {
 public:
  explicit SurfaceVertices(const engine::Mesh& mesh);
  // Appends vertex `i` of the mesh, `drop` metres lower (a terrain piece's skirt).
  void append(std::size_t i, float drop, std::vector<float>& out) const;
  // Appends a merged vertex of a coarser copy: its own position and normal, the rest taken
  // from the full mesh's vertex `source`.
  void append(const engine::Vec3& position, const engine::Vec3& normal, std::size_t source,
              std::vector<float>& out) const;
  // Describes the stream to the bound vertex array.
  static void describe();

 private:
  const engine::Mesh& mesh_;
  std::vector<engine::Vec4> tangents_;
};

// Tangents along the uv's u direction, at right angles to the normals.
std::vector<engine::Vec4> surfaceTangents(const engine::Mesh& mesh);

}  // namespace desktop
