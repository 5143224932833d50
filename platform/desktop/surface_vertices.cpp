/*
 * Turns a mesh into the interleaved float stream the surface shader reads. Tangents are worked out
 * once for the whole mesh when a SurfaceVertices is built, and each append looks them up by vertex
 * index. The mesh is held by reference, so it must outlive the object and keep its vertices
 * unchanged meanwhile.
 */
#include "platform/desktop/surface_vertices.h"

#include "platform/desktop/vertex_layout.h"

namespace desktop {

using engine::Vec2;
using engine::Vec3;
using engine::Vec4;

namespace {

Vec3 normalOf(const engine::Mesh& mesh, std::size_t i) {
  return i < mesh.normals.size() ? mesh.normals[i] : engine::kUp;
}

// Any direction at right angles to `n`, for vertices whose uvs give none.
Vec3 across(const Vec3& n) {
  const Vec3 axis = std::abs(n.x) < 0.9f ? Vec3(1, 0, 0) : Vec3(0, 0, 1);
  return glm::normalize(glm::cross(n, axis));
}

struct Accumulated {
  std::vector<Vec3> u, v;
};

Accumulated accumulate(const engine::Mesh& mesh) {
  const std::size_t count = mesh.positions.size();
  Accumulated sum{std::vector<Vec3>(count, Vec3(0)), std::vector<Vec3>(count, Vec3(0))};
  if (mesh.uvs.size() < count) return sum;
  for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
    const std::uint32_t a = mesh.indices[t], b = mesh.indices[t + 1], c = mesh.indices[t + 2];
    if (a >= count || b >= count || c >= count) continue;
    const Vec3 e1 = mesh.positions[b] - mesh.positions[a];
    const Vec3 e2 = mesh.positions[c] - mesh.positions[a];
    const Vec2 d1 = mesh.uvs[b] - mesh.uvs[a];
    const Vec2 d2 = mesh.uvs[c] - mesh.uvs[a];
    const float det = d1.x * d2.y - d2.x * d1.y;
    // A triangle whose uvs cover no area has no u direction, and dividing by its determinant would
    // flood the sums of its corners with huge or infinite values.
    if (std::abs(det) < 1e-12f) continue;
    // Solves e1 = u * d1.x + v * d1.y and the same for e2. With d1 = (2, 0), d2 = (0, 1) and e1 =
    // (4, 0, 0), det is 2 and u is (2, 0, 0): two metres for each unit of u.
    const Vec3 u = (e1 * d2.y - e2 * d1.y) / det;
    const Vec3 v = (e2 * d1.x - e1 * d2.x) / det;
    for (const std::uint32_t i : {a, b, c}) {
      sum.u[i] += u;
      sum.v[i] += v;
    }
  }
  return sum;
}

}  // namespace

std::vector<Vec4> surfaceTangents(const engine::Mesh& mesh) {
  const Accumulated sum = accumulate(mesh);
  std::vector<Vec4> tangents(mesh.positions.size());
  for (std::size_t i = 0; i < tangents.size(); ++i) {
    const Vec3 n = normalOf(mesh, i);
    Vec3 t = sum.u[i] - n * glm::dot(n, sum.u[i]);
    const float length = glm::length(t);
    // Opposed or missing uvs can leave nothing to normalise, and dividing by that length would
    // give NaN.
    t = length > 1e-9f ? t / length : across(n);
    // Mirrored uvs turn the bitangent round, which the shader undoes with this sign; a zero sum
    // counts as +1.
    const float turn = glm::dot(glm::cross(n, t), sum.v[i]) < 0 ? -1.0f : 1.0f;
    tangents[i] = Vec4(t, turn);
  }
  return tangents;
}

SurfaceVertices::SurfaceVertices(const engine::Mesh& mesh)
    : mesh_(mesh), tangents_(surfaceTangents(mesh)) {}

void SurfaceVertices::append(std::size_t i, float drop, std::vector<float>& out) const {
  Vec3 p = mesh_.positions[i];
  p.y -= drop;
  append(p, normalOf(mesh_, i), i, out);
}

// Attributes the mesh lacks fall back to uv 0, white and full weight on the first layer. `source`
// must still be a real vertex, as its tangent is read unchecked.
void SurfaceVertices::append(const Vec3& p, const Vec3& n, std::size_t source,
                             std::vector<float>& out) const {
  const Vec2 uv = source < mesh_.uvs.size() ? mesh_.uvs[source] : Vec2{0, 0};
  const engine::Color c =
      source < mesh_.colors.size() ? mesh_.colors[source] : engine::Color::white();
  const Vec4& t = tangents_[source];
  const Vec4 w = source < mesh_.layerWeights.size() ? mesh_.layerWeights[source] : Vec4(1, 0, 0, 0);
  out.insert(out.end(), {p.x, p.y, p.z, n.x, n.y, n.z, uv.x, uv.y, c.r, c.g,
                         c.b, c.a, t.x, t.y, t.z, t.w, w.x,  w.y,  w.z, w.w});
}

void SurfaceVertices::describe() {
  describeFloatAttributes({3, 3, 2, 4, 4, 4});
}

}  // namespace desktop
