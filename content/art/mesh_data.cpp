/*
 * Collects vertices and triangles in parallel arrays, joins parts into larger models and hands the
 * result to an engine mesh. Positions, normals, uvs and colours share one index, so the code that
 * adds vertices extends all four together. Triangles carry their front in their winding, which the
 * facing variants choose from the normals and appending preserves under mirroring. Conversion
 * moves the arrays out, either from a copy or from a mesh that is finished with.
 */
#include "content/art/mesh_data.h"

#include <algorithm>
#include <limits>

#include "engine/affine.h"

namespace content::art {

using engine::Mat4;
using engine::Vec3;
using engine::Vec4;

std::uint32_t MeshData::addVertex(const Vec3& position, const Vec3& normal,
                                  const engine::Vec2& uv) {
  positions.push_back(position);
  normals.push_back(normal);
  uvs.push_back(uv);
  colors.emplace_back(1.0f);
  return static_cast<std::uint32_t>(positions.size() - 1);
}

void MeshData::addTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
  indices.insert(indices.end(), {a, b, c});
}

void MeshData::addQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
  indices.insert(indices.end(), {a, b, c, a, c, d});
}

namespace {

bool hasArea(const MeshData& m, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
  const Vec3 n = glm::cross(m.positions[b] - m.positions[a], m.positions[c] - m.positions[a]);
  // The squared length of the cross product is four times the squared area, so this drops
  // triangles below about 5e-8 square metres without a square root.
  return glm::dot(n, n) > 1e-14f;
}

}  // namespace

void MeshData::addTriangleFacingNormals(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
  if (!hasArea(*this, a, b, c)) return;
  const Vec3 facing = glm::cross(positions[b] - positions[a], positions[c] - positions[a]);
  if (glm::dot(facing, normals[a] + normals[b] + normals[c]) < 0) std::swap(b, c);
  addTriangle(a, b, c);
}

void MeshData::addQuadFacingNormals(std::uint32_t a, std::uint32_t b, std::uint32_t c,
                                    std::uint32_t d) {
  // The diagonals give a facing even when two neighbouring corners coincide. Swapping b and d
  // reverses the winding but keeps the a-c split, so a collapsed corner costs one triangle and the
  // other remains.
  const Vec3 facing = glm::cross(positions[c] - positions[a], positions[d] - positions[b]);
  if (glm::dot(facing, normals[a] + normals[b] + normals[c] + normals[d]) < 0) std::swap(b, d);
  if (hasArea(*this, a, b, c)) addTriangle(a, b, c);
  if (hasArea(*this, a, c, d)) addTriangle(a, c, d);
}

void MeshData::append(const MeshData& part, const Mat4& placement, const Vec4& tint) {
  // Indices of the part shift by the vertices already here: with 10 present, its 3 becomes 13. The
  // part must be a different mesh, as the loops read its size while this one grows.
  const auto first = static_cast<std::uint32_t>(positions.size());
  // The inverse transpose keeps normals square to their faces under uneven scaling. It needs an
  // invertible placement, so no axis may be scaled to zero.
  const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(placement)));
  for (std::size_t i = 0; i < part.positions.size(); ++i) {
    positions.push_back(Vec3(placement * Vec4(part.positions[i], 1.0f)));
    normals.push_back(glm::normalize(normalMatrix * part.normals[i]));
    uvs.push_back(part.uvs[i]);
    colors.push_back(part.colors[i] * tint);
  }
  // Mirroring one axis, as scale (-1, 1, 1) does, makes the determinant negative and would turn
  // faces inside out; swapping two corners turns them back.
  const bool mirrored = glm::determinant(glm::mat3(placement)) < 0;
  for (std::size_t i = 0; i + 2 < part.indices.size(); i += 3) {
    const std::uint32_t a = first + part.indices[i];
    const std::uint32_t b = first + part.indices[i + 1];
    const std::uint32_t c = first + part.indices[i + 2];
    if (mirrored)
      addTriangle(a, c, b);
    else
      addTriangle(a, b, c);
  }
}

void MeshData::tint(const Vec4& color) {
  for (Vec4& c : colors) c *= color;
}

MeshData tinted(MeshData part, const Vec4& color) {
  part.tint(color);
  return part;
}

std::shared_ptr<engine::Mesh> MeshData::toMesh(const std::string& name) const {
  auto mesh = std::make_shared<engine::Mesh>();
  mesh->name = name;
  // Works on a copy because `moveInto` gives the arrays away and this method must leave its mesh
  // intact.
  MeshData copy = *this;
  copy.moveInto(*mesh);
  return mesh;
}

void MeshData::moveInto(engine::Mesh& mesh) {
  mesh.positions = std::move(positions);
  mesh.normals = std::move(normals);
  mesh.uvs = std::move(uvs);
  mesh.indices = std::move(indices);
  mesh.colors.clear();
  mesh.colors.reserve(colors.size());
  for (const Vec4& c : colors) mesh.colors.push_back({c.r, c.g, c.b, c.a});
  colors.clear();
  ++mesh.revision;
}

std::shared_ptr<engine::Mesh> lazyMesh(const std::string& name, std::function<MeshData()> make) {
  return engine::Mesh::deferred(
      name, [make = std::move(make)](engine::Mesh& mesh) { make().moveInto(mesh); });
}

Mat4 place(const Vec3& position, const engine::Quat& rotation, const Vec3& scale) {
  return engine::composeAffine(position, rotation, scale);
}

Bounds boundsOf(const MeshData& mesh) {
  // Without vertices the box is zero-sized at the origin, not the inverted extremes the search
  // starts from. Vertices count even when no triangle uses them.
  if (mesh.positions.empty()) return {};
  Bounds b{Vec3(std::numeric_limits<float>::max()), Vec3(std::numeric_limits<float>::lowest())};
  for (const Vec3& p : mesh.positions) {
    b.min = glm::min(b.min, p);
    b.max = glm::max(b.max, p);
  }
  return b;
}

}  // namespace content::art
