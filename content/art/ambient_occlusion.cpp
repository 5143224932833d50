/*
 * Marks the cells of a grid that the triangles pass through, then sends a fan of rays from every
 * shaded vertex and darkens its colour by the share that meets a marked cell or the ground plane.
 * All meshes are marked before the first vertex is traced, so the shaded ones hide each other
 * whatever their order. The grid follows the model's padded bounds and grows coarser for large
 * models, which limits memory and work.
 */
#include "content/art/ambient_occlusion.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace content::art {

using engine::Vec3;

namespace {

constexpr int kMostCellsAcross = 100;

// Which cells of a grid over the model any triangle passes through.
class Occupancy {
 public:
  Occupancy(const Bounds& bounds, float cell) : origin_(bounds.min), cell_(cell) {
    // The extra cell takes in points on the upper bound: a side of 1.0 with cells of 0.5 needs
    // index 2 for its far end, so it gets three cells.
    const Vec3 cells = glm::ceil(bounds.size() / cell) + Vec3(1.0f);
    size_ = glm::ivec3(cells);
    filled_.assign(static_cast<std::size_t>(size_.x) * size_.y * size_.z, 0);
  }

  void mark(const Vec3& p) {
    const glm::ivec3 c = cellOf(p);
    if (inside(c)) filled_[index(c)] = 1;
  }

  bool filled(const Vec3& p) const {
    const glm::ivec3 c = cellOf(p);
    return inside(c) && filled_[index(c)] != 0;
  }

  // Halves a triangle across its longest edge until it fits in a cell, so the work follows its
  // area, not the square of its longest edge.
  void markTriangle(const Vec3& a, const Vec3& b, const Vec3& c) {
    const float ab = glm::distance(a, b), bc = glm::distance(b, c), ca = glm::distance(c, a);
    if (std::max({ab, bc, ca}) <= 1.5f * cell_) {
      mark(a);
      mark(b);
      mark(c);
      // The centre is sampled too, since corners up to 1.5 cells apart can lie on either side of a
      // cell the triangle crosses.
      mark((a + b + c) / 3.0f);
      return;
    }
    if (ab >= bc && ab >= ca) {
      markTriangle(a, (a + b) * 0.5f, c);
      markTriangle((a + b) * 0.5f, b, c);
    } else if (bc >= ca) {
      markTriangle(a, b, (b + c) * 0.5f);
      markTriangle(a, (b + c) * 0.5f, c);
    } else {
      markTriangle(a, b, (c + a) * 0.5f);
      markTriangle((c + a) * 0.5f, b, c);
    }
  }

  float cell() const { return cell_; }

 private:
  // Floor, not a plain cast: a point just below the origin must give -1 and be rejected, where
  // truncation would put it in cell 0.
  glm::ivec3 cellOf(const Vec3& p) const { return glm::ivec3(glm::floor((p - origin_) / cell_)); }
  bool inside(const glm::ivec3& c) const {
    return c.x >= 0 && c.y >= 0 && c.z >= 0 && c.x < size_.x && c.y < size_.y && c.z < size_.z;
  }
  std::size_t index(const glm::ivec3& c) const {
    return (static_cast<std::size_t>(c.z) * size_.y + c.y) * size_.x + c.x;
  }

  Vec3 origin_;
  float cell_;
  glm::ivec3 size_;
  std::vector<std::uint8_t> filled_;
};

// Directions over the hemisphere around +y, denser towards the pole as the sky's light is.
std::vector<Vec3> hemisphere(int count) {
  std::vector<Vec3> out;
  const float golden = engine::kPi * (3.0f - std::sqrt(5.0f));
  for (int k = 0; k < count; ++k) {
    // Height is sqrt(1 - share) and radius sqrt(share), so each direction has unit length. With 14
    // rays the first rises to about 0.98 and the last to 0.19; none lies flat in the surface.
    const float share = (static_cast<float>(k) + 0.5f) / static_cast<float>(count);
    const float r = std::sqrt(share);
    const float around = golden * static_cast<float>(k);
    out.emplace_back(r * std::cos(around), std::sqrt(1 - share), r * std::sin(around));
  }
  return out;
}

struct Tracer {
  const Occupancy& grid;
  const OcclusionSettings& settings;

  bool blocked(const Vec3& from, const Vec3& direction) const {
    // Steps shorter than a cell make it hard to jump over a marked one. The defaults give 0.0525
    // m, so 11 samples within the 0.6 m reach.
    const float step = 0.75f * grid.cell();
    for (float t = step; t <= settings.reach; t += step)
      if (grid.filled(from + direction * t)) return true;
    // Distance along the ray to the ground: from 0.3 above it with a slope of -0.6 that is 0.5,
    // within a reach of 0.6. A start below the plane gives a negative distance and counts as
    // hidden.
    return settings.groundY && direction.y < 0 &&
           (*settings.groundY - from.y) / direction.y <= settings.reach;
  }

  float openness(const Vec3& position, const Vec3& normal, const std::vector<Vec3>& rays) const {
    // Any axis not nearly parallel to the normal will do; a parallel one would make the cross
    // product vanish and the normalize fail.
    const Vec3 helper = std::abs(normal.y) < 0.9f ? engine::kUp : engine::kRight;
    const Vec3 t1 = glm::normalize(glm::cross(normal, helper));
    const Vec3 t2 = glm::cross(t1, normal);
    // Starts clear of the vertex, whose surrounding cells its own face has marked and which would
    // otherwise block the rays at once.
    const Vec3 from = position + normal * (1.5f * grid.cell());
    int hits = 0;
    for (const Vec3& r : rays)
      if (blocked(from, t1 * r.x + normal * r.y + t2 * r.z)) ++hits;
    return 1.0f - static_cast<float>(hits) / static_cast<float>(rays.size());
  }
};

}  // namespace

void bakeAmbientOcclusion(MeshData& mesh, const OcclusionSettings& settings) {
  bakeAmbientOcclusion({&mesh}, {}, settings);
}

void bakeAmbientOcclusion(const std::vector<MeshData*>& shaded,
                          const std::vector<const MeshData*>& occluders,
                          const OcclusionSettings& settings) {
  std::vector<const MeshData*> all(shaded.begin(), shaded.end());
  all.insert(all.end(), occluders.begin(), occluders.end());
  std::optional<Bounds> bounds;
  for (const MeshData* m : all) {
    if (m->empty()) continue;
    const Bounds b = boundsOf(*m);
    bounds = bounds ? Bounds{glm::min(bounds->min, b.min), glm::max(bounds->max, b.max)} : b;
  }
  if (!bounds) return;
  bounds->min -= Vec3(settings.cell * 2);
  bounds->max += Vec3(settings.cell * 2);
  const Vec3 size = bounds->size();
  const float longest = std::max({size.x, size.y, size.z});
  // A padded length of 20 m raises the cell from 0.07 to 0.2 m; at 5 m the setting stands.
  Occupancy grid(*bounds, std::max(settings.cell, longest / kMostCellsAcross));
  for (const MeshData* m : all)
    for (std::size_t i = 0; i + 2 < m->indices.size(); i += 3)
      grid.markTriangle(m->positions[m->indices[i]], m->positions[m->indices[i + 1]],
                        m->positions[m->indices[i + 2]]);
  const std::vector<Vec3> rays = hemisphere(std::max(settings.rays, 1));
  const Tracer tracer{grid, settings};
  for (MeshData* m : shaded)
    for (std::size_t i = 0; i < m->positions.size(); ++i) {
      const Vec3& n = m->normals[i];
      const float open = tracer.openness(m->positions[i], n, rays);
      // With the defaults, half the rays blocked gives 1 - 0.6 * 0.5 = 0.7, and a normal straight
      // down multiplies that by another 0.7, making 0.49. Baking the same mesh twice darkens it
      // twice.
      const float shade =
          (1 - settings.strength * (1 - open)) * (1 - settings.underside * std::max(0.0f, -n.y));
      m->colors[i].r *= shade;
      m->colors[i].g *= shade;
      m->colors[i].b *= shade;
    }
}

}  // namespace content::art
