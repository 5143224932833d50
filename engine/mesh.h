#pragma once

#include <cstdint>
#include <functional>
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
  // Per vertex, multiplied with the material's colour: baked ambient occlusion and tints.
  // Empty reads as white.
  std::vector<Color> colors;
  // Per vertex, how much each of a terrain material's (up to four) layers shows; the renderer
  // normalises them and roughens the transitions with the layers' own heights. Empty reads as
  // the first layer alone.
  std::vector<Vec4> layerWeights;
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

  // A mesh whose contents are made only when a renderer first draws it, so that runs which
  // draw nothing (headless, tests) never spend the time: it stays empty until make().
  static std::shared_ptr<Mesh> deferred(const std::string& name, std::function<void(Mesh&)> build);
  // Builds a deferred mesh, once; nothing for any other.
  void make();
  bool made() const { return !build_; }

 private:
  std::function<void(Mesh&)> build_;
};

// Draws a mesh with a material at its object's transform.
class MeshRenderer : public Component {
 public:
  std::shared_ptr<Mesh> mesh;
  std::shared_ptr<Material> material;
  bool castShadows = true;
  bool visible = true;
};

// Draws one mesh with one material at many poses in its object's space: scenery that would
// cost a scene object each otherwise. Change `instances`, then bump `revision`. Far instances
// are drawn coarser, and none beyond `drawDistance` metres from the eye.
class InstancedMeshRenderer : public Component {
 public:
  std::shared_ptr<Mesh> mesh;
  std::shared_ptr<Material> material;
  std::vector<Mat4> instances;
  float drawDistance = 250.0f;
  bool castShadows = true;
  std::uint64_t revision = 0;
};

// The scene's sun: a directional light along its object's forward axis. The sky and the
// ambient light follow it: light from the sky hemisphere (`ambient`) on faces turned up, bounced
// off the ground (`groundAmbient`) on faces turned down. Colours are as seen (sRGB).
class DirectionalLight : public Component {
 public:
  Color color{1.0f, 0.945f, 0.839f, 1};  // #FFF1D6
  float intensity = 1.0f;
  Color ambient{0.616f, 0.722f, 0.851f, 1};        // #9DB8D9
  Color groundAmbient{0.478f, 0.416f, 0.333f, 1};  // #7A6A55
};

}  // namespace engine
