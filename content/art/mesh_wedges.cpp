/*
 * Sorts a mesh's triangles into wedges around the y axis and gives each wedge a complete mesh of
 * its own. A triangle goes whole to the wedge of its middle, so it may reach over the border.
 * Vertices are shared within a wedge and repeated between wedges.
 */
#include "content/art/mesh_wedges.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace content::art {

namespace {

constexpr std::uint32_t kUnused = std::numeric_limits<std::uint32_t>::max();

int wedgeOf(const engine::Vec3& middle, int count) {
  const float bearing = std::atan2(middle.z, middle.x);
  // With four wedges, a middle at x = 1, z = -1 has a bearing of -45 degrees, taken as 315, and
  // falls in wedge 3.
  const float turns = (bearing < 0 ? bearing + 2 * engine::kPi : bearing) / (2 * engine::kPi);
  // Rounding can bring turns up to exactly 1, which would index one past the end.
  return std::clamp(static_cast<int>(turns * static_cast<float>(count)), 0, count - 1);
}

// A wedge's copy of one of the mesh's vertices, made the first time a triangle needs it.
std::uint32_t copied(const MeshData& from, std::uint32_t vertex, MeshData& into,
                     std::vector<std::uint32_t>& copies) {
  if (copies[vertex] != kUnused) return copies[vertex];
  copies[vertex] = into.addVertex(from.positions[vertex], from.normals[vertex], from.uvs[vertex]);
  into.colors.back() = from.colors[vertex];
  return copies[vertex];
}

}  // namespace

std::vector<MeshData> wedgesAbout(const MeshData& mesh, int count) {
  // A count below one still gives one wedge.
  std::vector<MeshData> wedges(static_cast<std::size_t>(std::max(count, 1)));
  std::vector<std::vector<std::uint32_t>> copies(
      wedges.size(), std::vector<std::uint32_t>(mesh.vertexCount(), kUnused));
  for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    const std::uint32_t* corner = &mesh.indices[i];
    const engine::Vec3 middle =
        (mesh.positions[corner[0]] + mesh.positions[corner[1]] + mesh.positions[corner[2]]) / 3.0f;
    const auto w = static_cast<std::size_t>(wedgeOf(middle, static_cast<int>(wedges.size())));
    for (int k = 0; k < 3; ++k)
      wedges[w].indices.push_back(copied(mesh, corner[k], wedges[w], copies[w]));
  }
  return wedges;
}

}  // namespace content::art
