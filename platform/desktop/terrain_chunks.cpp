#include "platform/desktop/terrain_chunks.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace desktop {

using engine::Vec3;

namespace {

// One piece of the grid: columns c0..c1 and rows r0..r1, vertices included.
class PieceBuilder {
 public:
  PieceBuilder(const engine::Mesh& mesh, int c0, int r0, int c1, int r1)
      : mesh_(mesh), c0_(c0), r0_(r0), c1_(c1), r1_(r1) {}

  void build(TerrainChunks& out) {
    TerrainChunks::Chunk chunk;
    chunk.firstVertex = static_cast<std::uint32_t>(out.vertices.size());
    orderVertices();
    out.vertices.insert(out.vertices.end(), keys_.begin(), keys_.end());
    bounds(chunk);
    for (int level = 0; level < TerrainChunks::kLevels; ++level) {
      TerrainChunks::Detail& detail = chunk.detail[level];
      detail.firstIndex = static_cast<std::uint32_t>(out.indices.size());
      const int step = 1 << level;
      addCells(step, out.indices);
      // Every detail needs them: a gap can open where either neighbour is coarser.
      addSkirt(c0_, r0_, 1, 0, c1_ - c0_, step, false, out.indices);
      addSkirt(c0_, r1_, 1, 0, c1_ - c0_, step, true, out.indices);
      addSkirt(c0_, r0_, 0, 1, r1_ - r0_, step, true, out.indices);
      addSkirt(c1_, r0_, 0, 1, r1_ - r0_, step, false, out.indices);
      detail.indexCount = static_cast<std::uint32_t>(out.indices.size()) - detail.firstIndex;
      detail.vertexCount = prefix_[static_cast<std::size_t>(level)];
    }
    out.chunks.push_back(chunk);
  }

 private:
  std::uint32_t grid(int c, int r) const {
    return static_cast<std::uint32_t>(r * mesh_.gridColumns + c);
  }
  // The coarsest detail that uses a vertex; the piece's far edges belong to every detail.
  int rank(int c, int r) const {
    int level = TerrainChunks::kLevels - 1;
    while (level > 0 &&
           ((c != c1_ && (c - c0_) % (1 << level)) || (r != r1_ && (r - r0_) % (1 << level))))
      --level;
    return level;
  }
  bool onEdge(int c, int r) const { return c == c0_ || c == c1_ || r == r0_ || r == r1_; }

  void orderVertices() {
    std::vector<std::pair<int, std::uint32_t>> ranked;
    for (int r = r0_; r <= r1_; ++r)
      for (int c = c0_; c <= c1_; ++c) {
        ranked.push_back({rank(c, r), grid(c, r)});
        if (onEdge(c, r)) ranked.push_back({rank(c, r), grid(c, r) | TerrainChunks::kLowered});
      }
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    prefix_.assign(TerrainChunks::kLevels, 0);
    for (std::size_t i = 0; i < ranked.size(); ++i) {
      keys_.push_back(ranked[i].second);
      order_.emplace(ranked[i].second, static_cast<std::uint32_t>(i));
      for (int level = 0; level <= ranked[i].first; ++level)
        prefix_[static_cast<std::size_t>(level)] = static_cast<std::uint32_t>(i + 1);
    }
  }

  std::uint32_t at(int c, int r, bool lowered = false) const {
    return order_.at(grid(c, r) | (lowered ? TerrainChunks::kLowered : 0));
  }

  void addCells(int step, std::vector<std::uint32_t>& out) const {
    for (int r = r0_; r < r1_; r += step)
      for (int c = c0_; c < c1_; c += step) {
        const int cn = std::min(c + step, c1_), rn = std::min(r + step, r1_);
        // The same winding as the full-detail mesh: up-facing.
        out.insert(out.end(), {at(c, r), at(c, rn), at(cn, r), at(c, rn), at(cn, rn), at(cn, r)});
      }
  }

  // One edge's skirt, facing out of the piece: seen from a neighbour, it fills the gap
  // between the two edges. `flip` turns the winding for the edges that run the other way.
  void addSkirt(int c, int r, int dc, int dr, int length, int step, bool flip,
                std::vector<std::uint32_t>& out) const {
    for (int i = 0; i < length; i += step) {
      const int j = std::min(i + step, length);
      const std::uint32_t a = at(c + dc * i, r + dr * i), b = at(c + dc * j, r + dr * j);
      const std::uint32_t la = at(c + dc * i, r + dr * i, true);
      const std::uint32_t lb = at(c + dc * j, r + dr * j, true);
      if (flip)
        out.insert(out.end(), {a, la, b, b, la, lb});
      else
        out.insert(out.end(), {a, b, la, b, lb, la});
    }
  }

  void bounds(TerrainChunks::Chunk& chunk) const {
    Vec3 lo(1e30f), hi(-1e30f);
    for (int r = r0_; r <= r1_; ++r)
      for (int c = c0_; c <= c1_; ++c) {
        lo = glm::min(lo, mesh_.positions[grid(c, r)]);
        hi = glm::max(hi, mesh_.positions[grid(c, r)]);
      }
    chunk.centre = (lo + hi) * 0.5f;
    chunk.radius = glm::length(hi - lo) * 0.5f;
  }

  const engine::Mesh& mesh_;
  int c0_, r0_, c1_, r1_;
  std::vector<std::uint32_t> keys_;               // grid keys in local order
  std::map<std::uint32_t, std::uint32_t> order_;  // grid key to local index
  std::vector<std::uint32_t> prefix_;             // vertices each detail uses
};

}  // namespace

bool TerrainChunks::worthCutting(const engine::Mesh& mesh) {
  return mesh.gridColumns > kCells * 2 && mesh.gridRows > kCells * 2 &&
         mesh.positions.size() ==
             static_cast<std::size_t>(mesh.gridColumns) * static_cast<std::size_t>(mesh.gridRows);
}

TerrainChunks TerrainChunks::build(const engine::Mesh& mesh) {
  TerrainChunks result;
  const Vec3 cell =
      mesh.positions[static_cast<std::size_t>(mesh.gridColumns) + 1] - mesh.positions[0];
  result.chunkSize = std::max(std::abs(cell.x), std::abs(cell.z)) * kCells;
  result.skirtDepth = result.chunkSize * 0.1f;
  for (int r0 = 0; r0 < mesh.gridRows - 1; r0 += kCells)
    for (int c0 = 0; c0 < mesh.gridColumns - 1; c0 += kCells)
      PieceBuilder(mesh, c0, r0, std::min(c0 + kCells, mesh.gridColumns - 1),
                   std::min(r0 + kCells, mesh.gridRows - 1))
          .build(result);
  return result;
}

int TerrainChunks::levelFor(float distance) const {
  if (chunkSize <= 0) return 0;
  // A piece gets coarser with every doubling of its distance beyond half its own size.
  const float pieces = distance / (chunkSize * 0.5f);
  return pieces < 1 ? 0 : std::min(static_cast<int>(std::log2(pieces)) + 1, kLevels - 1);
}

}  // namespace desktop
