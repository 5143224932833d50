#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/material.h"
#include "engine/math.h"

namespace engine {

// Triangles in the object's local space. Renderers upload them when `revision` changes.
// Front faces wind so that cross(b - a, c - a) points out of them; uv (0, 0) is the bottom-left
// corner of a texture.
struct Mesh {
  std::string name;
  std::vector<Vec3> positions;
  std::vector<Vec3> normals;
  std::vector<Vec2> uvs;
  std::vector<std::uint32_t> indices;
  std::uint64_t revision = 0;
  // Set by heightfield(): the positions are this grid, row-major, so a renderer may draw a
  // large one in pieces, coarser far away. Zero for other meshes.
  int gridColumns = 0;
  int gridRows = 0;

  // Unit primitives centred on the origin; the object's scale sizes them.
  static std::shared_ptr<Mesh> box();
  static std::shared_ptr<Mesh> sphere(int segments = 16);
  // Along the y axis, height 2 and radius 0.5, like the capsule collider.
  static std::shared_ptr<Mesh> cylinder(int segments = 24);
  static std::shared_ptr<Mesh> capsule(int segments = 16);
  // A 10 by 10 plane in x and z facing up.
  static std::shared_ptr<Mesh> plane();
  // A grid of heights (row-major, `columns` by `rows`), spaced `cellSize` metres apart,
  // starting at the origin.
  static std::shared_ptr<Mesh> heightfield(const std::vector<float>& heights, int columns, int rows,
                                           float cellSize);
  void recomputeNormals();
};

// Draws a mesh with a material at its object's transform.
class MeshRenderer : public Component {
 public:
  std::shared_ptr<Mesh> mesh;
  std::shared_ptr<Material> material;
  bool castShadows = true;
  bool visible = true;
};

// The scene's sun: a directional light along its object's forward axis.
class DirectionalLight : public Component {
 public:
  Color color{1, 0.97f, 0.9f, 1};
  float intensity = 1.0f;
  Color ambient{0.45f, 0.5f, 0.6f, 1};
};

}  // namespace engine
