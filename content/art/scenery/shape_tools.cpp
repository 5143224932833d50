/*
 * Makes basic meshes and reshapes, shades and colours them in place or as a copy. Vertices that
 * share a position may be stored several times, so the reshaping and smoothing steps match them by
 * rounded position rather than by index. Moving vertices leaves their normals stale: call
 * `displace` first, then `smoothNormals` or `faceted`, and `paint` last, since it reads the
 * normals.
 */
#include "content/art/scenery/shape_tools.h"

#include "content/art/mesh_kit.h"

#include <array>
#include <cmath>
#include <glm/gtc/noise.hpp>
#include <map>
#include <tuple>

namespace content::art {

using engine::Vec2;
using engine::Vec3;
using engine::Vec4;

namespace {

using Key = std::tuple<int, int, int>;

// Rounds to a thousandth of a unit, so copies of a corner with tiny float differences get one key:
// 0.1234 and 0.12341 both give 123. Coordinates must stay small enough for the scaled value to fit
// an int.
Key keyOf(const Vec3& p) {
  const Vec3 q = glm::round(p * 1000.0f);
  return {static_cast<int>(q.x), static_cast<int>(q.y), static_cast<int>(q.z)};
}

struct Edge {
  std::uint32_t a, b;
  bool operator<(const Edge& o) const { return std::tie(a, b) < std::tie(o.a, o.b); }
};

std::uint32_t midpoint(MeshData& mesh, std::map<Edge, std::uint32_t>& cache, std::uint32_t a,
                       std::uint32_t b) {
  // Two triangles sharing an edge walk it in opposite directions; sorting the ends lets the second
  // find the vertex the first made, which keeps the ball closed.
  const Edge edge{std::min(a, b), std::max(a, b)};
  if (auto it = cache.find(edge); it != cache.end()) return it->second;
  // Normalizing pushes the midpoint out onto the unit sphere, where the position is also the
  // normal.
  const Vec3 p = glm::normalize(mesh.positions[a] + mesh.positions[b]);
  const std::uint32_t made = mesh.addVertex(p, p, Vec2{p.x, p.z} * 0.5f + 0.5f);
  cache[edge] = made;
  return made;
}

}  // namespace

MeshData block(const Vec3& size) {
  MeshData box;
  const Vec3 half = size * 0.5f;
  for (int axis = 0; axis < 3; ++axis)
    for (float sign : {-1.0f, 1.0f}) {
      Vec3 n(0.0f);
      n[axis] = sign;
      // Two directions across the face, ordered so the corners run counter-clockwise seen
      // from outside.
      Vec3 u(0.0f), v(0.0f);
      u[(axis + 1) % 3] = 1;
      // Giving `v` the face's sign keeps u cross v equal to `n`. For the bottom face u is +z and v
      // is -x, whose cross product is -y; without the sign the negative faces would be wound
      // inwards.
      v[(axis + 2) % 3] = sign;
      const Vec3 centre = n * half;
      const Vec3 du = u * half;
      const Vec3 dv = v * half;
      const std::uint32_t a = box.addVertex(centre - du - dv, n, {0, 0});
      const std::uint32_t b = box.addVertex(centre + du - dv, n, {1, 0});
      const std::uint32_t c = box.addVertex(centre + du + dv, n, {1, 1});
      const std::uint32_t d = box.addVertex(centre - du + dv, n, {0, 1});
      box.addQuad(a, b, c, d);
    }
  return box;
}

MeshData icosphere(int subdivisions) {
  // The golden ratio, which makes the twelve corners below those of a regular icosahedron.
  const float t = (1.0f + std::sqrt(5.0f)) * 0.5f;
  const std::array<Vec3, 12> corners{{{-1, t, 0},
                                      {1, t, 0},
                                      {-1, -t, 0},
                                      {1, -t, 0},
                                      {0, -1, t},
                                      {0, 1, t},
                                      {0, -1, -t},
                                      {0, 1, -t},
                                      {t, 0, -1},
                                      {t, 0, 1},
                                      {-t, 0, -1},
                                      {-t, 0, 1}}};
  MeshData mesh;
  for (const Vec3& c : corners) {
    const Vec3 p = glm::normalize(c);
    mesh.addVertex(p, p, Vec2{p.x, p.z} * 0.5f + 0.5f);
  }
  mesh.indices = {0, 11, 5,  0, 5,  1, 0, 1, 7, 0, 7,  10, 0, 10, 11, 1, 5, 9, 5, 11,
                  4, 11, 10, 2, 10, 7, 6, 7, 1, 8, 3,  9,  4, 3,  4,  2, 3, 2, 6, 3,
                  6, 8,  3,  8, 9,  4, 9, 5, 2, 4, 11, 6,  2, 10, 8,  6, 7, 9, 8, 1};
  for (int level = 0; level < subdivisions; ++level) {
    std::map<Edge, std::uint32_t> cache;
    // The old faces are moved out because the loop refills `mesh.indices` while reading them. The
    // new vertices are appended, so the old indices stay valid.
    const std::vector<std::uint32_t> faces = std::move(mesh.indices);
    mesh.indices.clear();
    for (std::size_t i = 0; i + 2 < faces.size(); i += 3) {
      const std::uint32_t a = faces[i], b = faces[i + 1], c = faces[i + 2];
      const std::uint32_t ab = midpoint(mesh, cache, a, b);
      const std::uint32_t bc = midpoint(mesh, cache, b, c);
      const std::uint32_t ca = midpoint(mesh, cache, c, a);
      // Three corner triangles and the middle one, in the parent's winding. One level turns 20
      // faces into 80 and 12 vertices into 42.
      mesh.indices.insert(mesh.indices.end(), {a, ab, ca, b, bc, ab, c, ca, bc, ab, bc, ca});
    }
  }
  return mesh;
}

MeshData turned(const std::vector<Vec2>& points, int segments) {
  Profile profile;
  for (std::size_t i = 0; i < points.size(); ++i) {
    // The slope at a point runs from its previous to its next neighbour, or to itself at either
    // end. Those two points must differ, or there is no direction to normalize. Walking straight
    // up gives (0, 1), and the turn below makes that (1, 0), away from the axis.
    const Vec2 along = points[std::min(i + 1, points.size() - 1)] - points[i > 0 ? i - 1 : 0];
    profile.push_back({points[i], glm::normalize(Vec2{along.y, -along.x}), points[i].y});
  }
  // The kit turns about z; stand the result up.
  MeshData out;
  out.append(lathe(profile, segments), place({0, 0, 0}, engine::angleAxis(-90, engine::kRight)));
  return out;
}

void displace(MeshData& mesh, const std::function<Vec3(const Vec3&)>& offset) {
  std::map<Key, Vec3> moved;
  for (Vec3& p : mesh.positions) {
    const Key key = keyOf(p);
    auto it = moved.find(key);
    // The offset is computed once for each key and its result reused, so copies of a corner land
    // on exactly the same spot and no seam opens. The key comes from the position before the move.
    if (it == moved.end()) it = moved.emplace(key, p + offset(p)).first;
    p = it->second;
  }
}

void smoothNormals(MeshData& mesh) {
  std::map<Key, Vec3> sums;
  for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    const Vec3& a = mesh.positions[mesh.indices[i]];
    const Vec3& b = mesh.positions[mesh.indices[i + 1]];
    const Vec3& c = mesh.positions[mesh.indices[i + 2]];
    // Left unnormalized: its length is twice the triangle's area, so large faces weigh more in the
    // average.
    const Vec3 n = glm::cross(b - a, c - a);
    for (const Vec3* p : {&a, &b, &c}) sums[keyOf(*p)] += n;
  }
  for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
    const Vec3 n = sums[keyOf(mesh.positions[i])];
    // Where the faces cancel out, or no triangle uses the vertex, the old normal stays.
    if (glm::dot(n, n) > 1e-12f) mesh.normals[i] = glm::normalize(n);
  }
}

MeshData faceted(const MeshData& mesh) {
  MeshData out;
  for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    const std::uint32_t k[3] = {mesh.indices[i], mesh.indices[i + 1], mesh.indices[i + 2]};
    const Vec3 n = glm::cross(mesh.positions[k[1]] - mesh.positions[k[0]],
                              mesh.positions[k[2]] - mesh.positions[k[0]]);
    // Triangles without area, such as those collapsed at a pole, have no normal and are dropped.
    if (glm::dot(n, n) < 1e-14f) continue;
    const Vec3 normal = glm::normalize(n);
    std::uint32_t made[3];
    for (int j = 0; j < 3; ++j) {
      made[j] = out.addVertex(mesh.positions[k[j]], normal, mesh.uvs[k[j]]);
      out.colors.back() = mesh.colors[k[j]];
    }
    out.addTriangle(made[0], made[1], made[2]);
  }
  return out;
}

void paint(MeshData& mesh, const std::function<Vec4(const Vec3&, const Vec3&)>& paint) {
  for (std::size_t i = 0; i < mesh.positions.size(); ++i)
    mesh.colors[i] = paint(mesh.positions[i], mesh.normals[i]);
}

float noise3(const Vec3& p, int seed, int octaves) {
  // Each seed reads a different region of the same noise field.
  const Vec3 shift{static_cast<float>(seed) * 17.3f, static_cast<float>(seed) * -9.1f, 3.7f};
  float sum = 0;
  float amplitude = 1;
  float frequency = 1;
  float total = 0;
  for (int o = 0; o < octaves; ++o) {
    sum += amplitude * glm::simplex(p * frequency + shift);
    total += amplitude;
    amplitude *= 0.5f;
    frequency *= 2.0f;
  }
  // Dividing by the summed amplitudes keeps the range whatever the octave count, which must be at
  // least 1. Two octaves weigh 2/3 and 1/3.
  return sum / total;
}

}  // namespace content::art
