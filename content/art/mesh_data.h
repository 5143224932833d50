#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/math.h"
#include "engine/mesh.h"

// Triangles put together on the CPU before they become an engine mesh. Every generator of the
// kit returns one; a model is many of them appended at their places.
namespace content::art {

struct MeshData {
  std::vector<engine::Vec3> positions;
  std::vector<engine::Vec3> normals;
  std::vector<engine::Vec2> uvs;
  // Multiplied with the material's colour: baked ambient occlusion and tints.
  std::vector<engine::Vec4> colors;
  std::vector<std::uint32_t> indices;

  std::uint32_t addVertex(const engine::Vec3& position, const engine::Vec3& normal,
                          const engine::Vec2& uv);
  // Corners counter-clockwise as seen from the front.
  void addTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
  void addQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d);
  // The same, wound whichever way puts the front on the side the corners' normals face; corners
  // that fall together make no triangle.
  void addTriangleFacingNormals(std::uint32_t a, std::uint32_t b, std::uint32_t c);
  void addQuadFacingNormals(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d);

  // Appends `part` moved by `placement`, its colours multiplied by `tint`. A mirroring
  // placement keeps the faces' fronts outside.
  void append(const MeshData& part, const engine::Mat4& placement = engine::Mat4(1.0f),
              const engine::Vec4& tint = engine::Vec4(1.0f));
  void tint(const engine::Vec4& color);
  std::size_t vertexCount() const { return positions.size(); }
  std::size_t triangleCount() const { return indices.size() / 3; }
  bool empty() const { return indices.empty(); }

  std::shared_ptr<engine::Mesh> toMesh(const std::string& name) const;
  // Moves the triangles into an engine mesh (a procedural mesh's recipe fills its own so).
  void moveInto(engine::Mesh& mesh);
};

// A mesh made by `make` the first time a renderer needs it.
std::shared_ptr<engine::Mesh> lazyMesh(const std::string& name, std::function<MeshData()> make);

// A placement matrix: scale, then rotate, then move.
engine::Mat4 place(const engine::Vec3& position, const engine::Quat& rotation = engine::kIdentity,
                   const engine::Vec3& scale = engine::Vec3(1.0f));

struct Bounds {
  engine::Vec3 min{0.0f};
  engine::Vec3 max{0.0f};
  engine::Vec3 size() const { return max - min; }
  engine::Vec3 centre() const { return (min + max) * 0.5f; }
};
// `part` with its colours multiplied by `color`, for building a model from painted pieces.
MeshData tinted(MeshData part, const engine::Vec4& color);
Bounds boundsOf(const MeshData& mesh);

}  // namespace content::art
