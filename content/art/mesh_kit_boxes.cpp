#include <algorithm>
#include <cmath>

#include "content/art/mesh_kit.h"

namespace content::art {

using engine::Vec2;
using engine::Vec3;

namespace {

// Flat faces are split this often, so that baked occlusion has vertices to land on.
constexpr float kFlatStep = 0.6f;

// Where a face's grid lines fall along one axis of half extent `half`: through the rounded
// edge in `steps` equal turns of up to 45 degrees (the neighbouring face takes the rest), and
// across the flat middle.
std::vector<float> stations(float half, float radius, int steps) {
  std::vector<float> out;
  const float flat = half - radius;
  for (int k = steps; k >= 1; --k)
    out.push_back(-flat - radius * std::tan(engine::kPi / 4 * static_cast<float>(k) / steps));
  const int spans = std::max(1, static_cast<int>(std::ceil(2 * flat / kFlatStep)));
  for (int k = 0; k <= spans; ++k) {
    const float at = -flat + 2 * flat * static_cast<float>(k) / static_cast<float>(spans);
    if (out.empty() || at > out.back() + 1e-6f) out.push_back(at);
  }
  for (int k = 1; k <= steps; ++k)
    out.push_back(flat + radius * std::tan(engine::kPi / 4 * static_cast<float>(k) / steps));
  return out;
}

struct BoxShape {
  Vec3 half;
  float radius;
  int steps;
};

// A point of a face's grid pushed out onto the rounded surface around the box's inner core.
void surfacePoint(const BoxShape& box, const Vec3& grid, Vec3& position, Vec3& normal) {
  const Vec3 core = box.half - Vec3(box.radius);
  const Vec3 inner = glm::clamp(grid, -core, core);
  const Vec3 out = grid - inner;
  normal = glm::normalize(out);
  position = inner + normal * box.radius;
}

void addFace(MeshData& mesh, const BoxShape& box, int axis, float sign) {
  int u = (axis + 1) % 3;
  int v = (axis + 2) % 3;
  if (sign < 0) std::swap(u, v);
  const std::vector<float> su = stations(box.half[u], box.radius, box.steps);
  const std::vector<float> sv = stations(box.half[v], box.radius, box.steps);
  const auto first = static_cast<std::uint32_t>(mesh.positions.size());
  for (float b : sv)
    for (float a : su) {
      Vec3 grid;
      grid[axis] = sign * box.half[axis];
      grid[u] = a;
      grid[v] = b;
      Vec3 position, normal;
      surfacePoint(box, grid, position, normal);
      mesh.addVertex(position, normal, {position[u], position[v]});
    }
  const auto columns = static_cast<std::uint32_t>(su.size());
  for (std::uint32_t j = 0; j + 1 < sv.size(); ++j)
    for (std::uint32_t i = 0; i + 1 < columns; ++i) {
      const std::uint32_t a = first + j * columns + i;
      mesh.addQuad(a, a + 1, a + 1 + columns, a + columns);
    }
}

MeshData roundBox(const Vec3& size, float radius, int steps) {
  const Vec3 half = glm::max(size * 0.5f, Vec3(1e-4f));
  const float limit = std::min({half.x, half.y, half.z});
  BoxShape shape{half, std::clamp(radius, 1e-4f, limit), std::max(steps, 1)};
  MeshData mesh;
  for (int axis = 0; axis < 3; ++axis)
    for (float sign : {1.0f, -1.0f}) addFace(mesh, shape, axis, sign);
  return mesh;
}

}  // namespace

// Each face's flat part, its four corners inset by the bevel; the bevels are strips between
// neighbouring faces' corners and a triangle at each of the box's corners, shaded from one
// face's normal to the next.
MeshData bevelledBox(const Vec3& size, float bevel) {
  const Vec3 half = glm::max(size * 0.5f, Vec3(1e-4f));
  const float r = std::clamp(bevel, 0.0f, 0.999f * std::min({half.x, half.y, half.z}));
  const Vec3 core = half - Vec3(r);
  MeshData m;
  // at[axis][octant]: the corner of the face across `axis` that lies towards the octant
  // (bit 0 +x, bit 1 +y, bit 2 +z).
  std::uint32_t at[3][8];
  for (int axis = 0; axis < 3; ++axis)
    for (int octant = 0; octant < 8; ++octant) {
      const Vec3 sign{octant & 1 ? 1.0f : -1.0f, octant & 2 ? 1.0f : -1.0f,
                      octant & 4 ? 1.0f : -1.0f};
      Vec3 p = sign * core;
      p[axis] = sign[axis] * half[axis];
      Vec3 n(0.0f);
      n[axis] = sign[axis];
      at[axis][octant] = m.addVertex(p, n, {p[(axis + 1) % 3], p[(axis + 2) % 3]});
    }
  for (int axis = 0; axis < 3; ++axis) {
    const int u = 1 << ((axis + 1) % 3), v = 1 << ((axis + 2) % 3), w = 1 << axis;
    for (int side : {0, w})
      m.addQuadFacingNormals(at[axis][side], at[axis][side | u], at[axis][side | u | v],
                             at[axis][side | v]);
  }
  for (int a = 0; a < 3; ++a)
    for (int b = a + 1; b < 3; ++b) {
      const int along = 1 << (3 - a - b);
      for (int signs = 0; signs < 4; ++signs) {
        const int o = (signs & 1 ? 1 << a : 0) | (signs & 2 ? 1 << b : 0);
        m.addQuadFacingNormals(at[a][o], at[a][o | along], at[b][o | along], at[b][o]);
      }
    }
  for (int octant = 0; octant < 8; ++octant)
    m.addTriangleFacingNormals(at[0][octant], at[1][octant], at[2][octant]);
  return m;
}

MeshData roundedBox(const Vec3& size, float radius, int segments) {
  return roundBox(size, radius, (std::max(segments, 2) + 1) / 2);
}

}  // namespace content::art
