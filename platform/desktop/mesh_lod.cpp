/*
 * Makes coarser copies of a mesh by merging vertices that share a grid cell. assignCells() writes
 * the merged vertices and returns a table from old vertex to merged one; clusterMesh() sends each
 * triangle through that table and keeps those that still have three different corners and are not
 * repeats. worthKeeping() then tells a caller whether the result is enough smaller.
 */
#include "platform/desktop/mesh_lod.h"

#include <algorithm>
#include <array>
#include <map>
#include <set>

namespace desktop {

using engine::Vec3;

namespace {

struct Cluster {
  Vec3 position{0, 0, 0};
  Vec3 normal{0, 0, 0};
  engine::Vec2 uv{0, 0};
  int members = 0;
  std::uint32_t index = 0;
  std::uint32_t source = 0;
};

// Which cell each vertex falls in, and the merged vertex of every cell.
std::vector<std::uint32_t> assignCells(const engine::Mesh& mesh, int cellsAcross, MeshLod& out) {
  Vec3 lo = mesh.positions.front(), hi = lo;
  for (const Vec3& p : mesh.positions) {
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  // Cells are cubes: bounds of 10 by 4 by 2 with 4 cells across give a side of 2.5. A vertex at x
  // = 10 lands in cell 4, a fifth one, so the far edge gets a cell of its own. The 1e-6 keeps the
  // division sound when all vertices coincide.
  const float cell = std::max({hi.x - lo.x, hi.y - lo.y, hi.z - lo.z, 1e-6f}) /
                     static_cast<float>(std::max(cellsAcross, 1));
  std::map<std::array<int, 3>, Cluster> cells;
  std::vector<std::array<int, 3>> keys(mesh.positions.size());
  for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
    const Vec3 q = (mesh.positions[i] - lo) / cell;
    keys[i] = {static_cast<int>(q.x), static_cast<int>(q.y), static_cast<int>(q.z)};
    Cluster& c = cells[keys[i]];
    c.position += mesh.positions[i];
    c.normal += i < mesh.normals.size() ? mesh.normals[i] : engine::kUp;
    if (c.members++ == 0) {
      c.source = static_cast<std::uint32_t>(i);
      if (i < mesh.uvs.size()) c.uv = mesh.uvs[i];
    }
  }
  for (auto& [key, c] : cells) {
    c.index = static_cast<std::uint32_t>(out.positions.size());
    out.positions.push_back(c.position / static_cast<float>(c.members));
    // Opposite normals in one cell can cancel out, and normalizing a sum near zero would give
    // nonsense, so up is used instead.
    const float length = glm::length(c.normal);
    out.normals.push_back(length > 1e-6f ? c.normal / length : engine::kUp);
    out.uvs.push_back(c.uv);
    out.sources.push_back(c.source);
  }
  std::vector<std::uint32_t> remap(mesh.positions.size());
  for (std::size_t i = 0; i < remap.size(); ++i) remap[i] = cells[keys[i]].index;
  return remap;
}

}  // namespace

MeshLod clusterMesh(const engine::Mesh& mesh, int cellsAcross) {
  MeshLod out;
  if (mesh.positions.empty()) return out;
  const std::vector<std::uint32_t> remap = assignCells(mesh, cellsAcross, out);
  std::set<std::array<std::uint32_t, 3>> seen;
  const std::size_t count = mesh.positions.size();
  for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    // Checked before the lookup, as remap has one entry per vertex.
    if (mesh.indices[i] >= count || mesh.indices[i + 1] >= count || mesh.indices[i + 2] >= count)
      continue;
    const std::uint32_t a = remap[mesh.indices[i]], b = remap[mesh.indices[i + 1]],
                        c = remap[mesh.indices[i + 2]];
    if (a == b || b == c || a == c) continue;  // collapsed into a line or a point
    // The same triangle twice (turned either way round) would only be drawn twice.
    std::array<std::uint32_t, 3> key{a, b, c};
    // Rotating the smallest index to the front keeps the winding: (5, 2, 7) and (7, 5, 2) both
    // become (2, 7, 5), while the opposite face (7, 2, 5) becomes (2, 5, 7) and is kept.
    std::rotate(key.begin(), std::min_element(key.begin(), key.end()), key.end());
    if (!seen.insert(key).second) continue;
    out.indices.insert(out.indices.end(), {a, b, c});
  }
  return out;
}

// Whole-number form of "at most three quarters": against 180 indices a copy passes with 135 or
// fewer.
bool worthKeeping(const MeshLod& lod, MeshLodSize finer) {
  return lod.indices.size() * 4 <= finer.indices * 3 ||
         lod.positions.size() * 4 <= finer.vertices * 3;
}

}  // namespace desktop
