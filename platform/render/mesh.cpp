#include "engine/mesh.h"

#include <algorithm>
#include <stdexcept>

namespace engine {
namespace {

// Every builder winds its triangles so that cross(b - a, c - a) points out of the surface;
// the renderer culls on that and recomputeNormals relies on it.
void addQuad(Mesh& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
  // a-b along the first grid direction, a-c along the second; d is opposite a.
  mesh.indices.insert(mesh.indices.end(), {a, b, c, b, d, c});
}

// One row of a surface of revolution about y: a ring of the given radius and height.
struct ProfilePoint {
  float radius;
  float y;
  Vec2 normal;  // radial and vertical parts
  float v;
};

// Revolves a profile (walked from top to bottom along the outside) about the y axis.
void addLathe(Mesh& mesh, const std::vector<ProfilePoint>& profile, int segments) {
  const auto first = static_cast<std::uint32_t>(mesh.positions.size());
  const auto columns = static_cast<std::uint32_t>(segments + 1);
  for (const ProfilePoint& point : profile) {
    for (int s = 0; s <= segments; ++s) {
      const float u = static_cast<float>(s) / static_cast<float>(segments);
      const float angle = u * 2.0f * kPi;
      const float c = std::cos(angle);
      const float si = std::sin(angle);
      mesh.positions.push_back({point.radius * c, point.y, point.radius * si});
      mesh.normals.push_back(
          glm::normalize(Vec3{point.normal.x * c, point.normal.y, point.normal.x * si}));
      mesh.uvs.push_back({u, point.v});
    }
  }
  for (std::uint32_t row = 0; row + 1 < profile.size(); ++row) {
    for (std::uint32_t s = 0; s < columns - 1; ++s) {
      const std::uint32_t a = first + row * columns + s;
      addQuad(mesh, a, a + 1, a + columns, a + columns + 1);
    }
  }
}

// A cap of a hemisphere of radius 0.5 centred at `centreY`, from polar angle `from` to `to`.
void addSphereRows(std::vector<ProfilePoint>& profile, float centreY, float from, float to,
                   int rows, float vFrom, float vTo) {
  for (int r = 0; r <= rows; ++r) {
    const float t = static_cast<float>(r) / static_cast<float>(rows);
    const float theta = from + (to - from) * t;
    const Vec2 normal{std::sin(theta), std::cos(theta)};
    profile.push_back(
        {0.5f * normal.x, centreY + 0.5f * normal.y, normal, vFrom + (vTo - vFrom) * t});
  }
}

std::shared_ptr<Mesh> named(const char* name) {
  auto mesh = std::make_shared<Mesh>();
  mesh->name = name;
  mesh->revision = 1;
  return mesh;
}

}  // namespace

std::shared_ptr<Mesh> Mesh::box() {
  auto mesh = named("Box");
  // Each face: its normal and two in-plane axes with cross(u, v) == normal.
  const Vec3 faces[6][3] = {
      {{1, 0, 0}, {0, 0, -1}, {0, 1, 0}}, {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
      {{0, 1, 0}, {1, 0, 0}, {0, 0, -1}}, {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
      {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}},  {{0, 0, -1}, {-1, 0, 0}, {0, 1, 0}}};
  for (const auto& [n, u, v] : faces) {
    const auto first = static_cast<std::uint32_t>(mesh->positions.size());
    // A texture reads upright and unmirrored to someone facing the face from outside: up is
    // +y on the sides and +z on the top and bottom, right is up x forward.
    const Vec3 up = n.y != 0 ? Vec3{0, 0, 1} : Vec3{0, 1, 0};
    const Vec3 right = glm::cross(up, -n);
    for (int corner = 0; corner < 4; ++corner) {
      const float su = (corner & 1) ? 0.5f : -0.5f;
      const float sv = (corner & 2) ? 0.5f : -0.5f;
      const Vec3 offset = su * u + sv * v;
      mesh->positions.push_back(0.5f * n + offset);
      mesh->normals.push_back(n);
      mesh->uvs.push_back({glm::dot(offset, right) + 0.5f, glm::dot(offset, up) + 0.5f});
    }
    addQuad(*mesh, first, first + 1, first + 2, first + 3);
  }
  return mesh;
}

std::shared_ptr<Mesh> Mesh::sphere(int segments) {
  segments = std::max(segments, 4);
  auto mesh = named("Sphere");
  std::vector<ProfilePoint> profile;
  addSphereRows(profile, 0.0f, 0.0f, kPi, segments / 2, 1.0f, 0.0f);
  addLathe(*mesh, profile, segments);
  return mesh;
}

std::shared_ptr<Mesh> Mesh::cylinder(int segments) {
  segments = std::max(segments, 3);
  auto mesh = named("Cylinder");
  addLathe(*mesh, {{0, 1, {0, 1}, 0.5f}, {0.5f, 1, {0, 1}, 1}}, segments);
  addLathe(*mesh, {{0.5f, 1, {1, 0}, 1}, {0.5f, -1, {1, 0}, 0}}, segments);
  addLathe(*mesh, {{0.5f, -1, {0, -1}, 1}, {0, -1, {0, -1}, 0.5f}}, segments);
  return mesh;
}

std::shared_ptr<Mesh> Mesh::capsule(int segments) {
  segments = std::max(segments, 4);
  auto mesh = named("Capsule");
  const int rows = std::max(segments / 4, 1);
  std::vector<ProfilePoint> profile;
  addSphereRows(profile, 0.5f, 0.0f, kPi / 2, rows, 1.0f, 0.75f);
  addSphereRows(profile, -0.5f, kPi / 2, kPi, rows, 0.25f, 0.0f);
  addLathe(*mesh, profile, segments);
  return mesh;
}

std::shared_ptr<Mesh> Mesh::plane() {
  constexpr int kCells = 10;
  std::vector<float> flat((kCells + 1) * (kCells + 1), 0.0f);
  auto mesh = heightfield(flat, kCells + 1, kCells + 1, 1.0f);
  mesh->name = "Plane";
  for (Vec3& p : mesh->positions) {
    p -= Vec3{5, 0, 5};
  }
  return mesh;
}

std::shared_ptr<Mesh> Mesh::heightfield(const std::vector<float>& heights, int columns, int rows,
                                        float cellSize) {
  if (columns < 2 || rows < 2 ||
      heights.size() < static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows)) {
    throw std::invalid_argument("heightfield needs at least 2 by 2 heights");
  }
  auto mesh = named("Heightfield");
  mesh->gridColumns = columns;
  mesh->gridRows = rows;
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < columns; ++c) {
      const float h = heights[static_cast<std::size_t>(r) * columns + c];
      mesh->positions.push_back({c * cellSize, h, r * cellSize});
      mesh->uvs.push_back({static_cast<float>(c) / static_cast<float>(columns - 1),
                           static_cast<float>(r) / static_cast<float>(rows - 1)});
    }
  }
  const auto width = static_cast<std::uint32_t>(columns);
  for (std::uint32_t r = 0; r + 1 < static_cast<std::uint32_t>(rows); ++r) {
    for (std::uint32_t c = 0; c + 1 < width; ++c) {
      const std::uint32_t a = r * width + c;
      addQuad(*mesh, a, a + width, a + 1, a + width + 1);
    }
  }
  mesh->recomputeNormals();
  mesh->revision = 1;
  return mesh;
}

void Mesh::recomputeNormals() {
  normals.assign(positions.size(), Vec3{0, 0, 0});
  for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
    const std::uint32_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
    // Unnormalised, so larger triangles weigh more at a shared vertex.
    const Vec3 face = glm::cross(positions[b] - positions[a], positions[c] - positions[a]);
    normals[a] += face;
    normals[b] += face;
    normals[c] += face;
  }
  for (Vec3& n : normals) {
    const float length = glm::length(n);
    n = length > 1e-12f ? n / length : kUp;
  }
  ++revision;
}

std::shared_ptr<Mesh> Mesh::deferred(const std::string& name, std::function<void(Mesh&)> build) {
  auto mesh = std::make_shared<Mesh>();
  mesh->name = name;
  mesh->build_ = std::move(build);
  return mesh;
}

void Mesh::make() {
  if (!build_) return;
  const auto build = std::move(build_);
  build_ = nullptr;
  build(*this);
  ++revision;
}

}  // namespace engine
