/*
 * Builds static ground objects, each with a visible surface and a collider. Flat patches, slopes
 * and ramps go through one slab builder, while the rolling ground feeds one set of computed
 * heights to both its mesh and its collider. Both routes end by applying the ground surfaces,
 * which works by object name, so the name passed in decides the grip and drag.
 */
#include "content/grounds.h"

#include <cmath>

#include "content/ground_surfaces.h"
#include "content/visuals.h"
#include "engine/material.h"
#include "engine/mesh.h"
#include "engine/physics.h"

namespace content {

using engine::SceneObject;
using engine::Vec3;

namespace {
const engine::Color kGrass{0.35f, 0.55f, 0.25f, 1};
const engine::Color kMud{0.4f, 0.3f, 0.18f, 1};
const engine::Color kWater{0.25f, 0.45f, 0.75f, 0.8f};
const engine::Color kConcrete{0.6f, 0.6f, 0.58f, 1};

// A static slab whose top face is at the object's origin. Its solid is triangles rather than
// a box: rays against triangles are exact at any size, where a long box's are not.
SceneObject& slab(SceneObject& parent, const std::string& name, const Vec3& top, const Vec3& size,
                  engine::Color color, const engine::Quat& rotation = engine::kIdentity) {
  SceneObject& object = parent.createChild(name);
  object.transform().setLocalPosition(top);
  object.transform().setLocalRotation(rotation);
  visual(object, name + "Surface", Primitive::Box, {0, -size.y / 2, 0}, size, color);
  // Works on a copy of the box mesh, because the loop overwrites its positions.
  auto solid = std::make_shared<engine::Mesh>(*engine::Mesh::box());
  // Bakes size and offset into the vertices: at thickness 1, a vertex at y 0.5 ends at 0.5 - 0.5 =
  // 0, the top face.
  for (Vec3& p : solid->positions) p = p * size - Vec3(0, size.y / 2, 0);
  object.addComponent<engine::MeshCollider>().setMesh(std::move(solid));
  applyGroundSurfaces(object);
  return object;
}
}  // namespace

SceneObject& flatGround(SceneObject& parent, const std::string& name, float size,
                        const Vec3& center, float thickness) {
  return slab(parent, name, center, {size, thickness, size}, kGrass);
}

SceneObject& waterSurface(SceneObject& parent, const Vec3& center, float width, float length) {
  return slab(parent, "Water", center, {width, 0.5f, length}, kWater);
}

SceneObject& mudSurface(SceneObject& parent, const Vec3& center, float width, float length) {
  return slab(parent, "Terrain", center, {width, 0.5f, length}, kMud);
}

SceneObject& slope(SceneObject& parent, const Vec3& foot, float degrees, float length, float width,
                   const std::string& name) {
  // Pitching about x by -degrees lifts +z; the slab's middle sits half a length up the incline.
  const engine::Quat tilt = engine::angleAxis(-degrees, engine::kRight);
  // For 30 degrees and length 10 the middle lies 5 along the incline, about 4.33 forward and 2.5
  // up from the foot.
  const Vec3 middle = foot + tilt * Vec3(0, 0, length / 2);
  return slab(parent, name, middle, {width, 0.5f, length}, kConcrete, tilt);
}

SceneObject& ramp(SceneObject& parent, const Vec3& foot, float degrees, float length, float width,
                  float topLength) {
  SceneObject& root = parent.createChild("Ramp");
  root.transform().setLocalPosition(foot);
  const float rise = length * std::sin(degrees * engine::kDegToRad);
  const float run = length * std::cos(degrees * engine::kDegToRad);
  slope(root, {0, 0, 0}, degrees, length, width, "RampUp");
  // The top is thick enough to reach from `rise` down to 0.5 below the foot, which leaves no gap
  // beneath it. At 30 degrees and length 10, rise is 5 and run about 8.66, so a top of 4 is
  // centred at z 10.66.
  slab(root, "RampTop", {0, rise, run + topLength / 2}, {width, rise + 0.5f, topLength}, kConcrete);
  const engine::Quat down = engine::angleAxis(degrees, engine::kRight);
  // Starts where the top ends, z 12.66 in that example, with its middle half a length down the
  // opposite incline.
  slab(root, "RampDown", Vec3(0, rise, run + topLength) + down * Vec3(0, 0, length / 2),
       {width, 0.5f, length}, kConcrete, down);
  return root;
}

std::vector<float> rollingHeights(int columns, int rows, float cellSize, float amplitude) {
  std::vector<float> heights(static_cast<std::size_t>(columns * rows));
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < columns; ++c) {
      const float x = static_cast<float>(c) * cellSize;
      const float z = static_cast<float>(r) * cellSize;
      // The weights add up to 1, so a height stays within plus or minus `amplitude`; the first
      // corner is at 0.1 times it, not at zero.
      const float h = 0.6f * std::sin(x * 0.045f) * std::cos(z * 0.037f) +
                      0.3f * std::sin(x * 0.11f + z * 0.07f) +
                      0.1f * std::cos(x * 0.31f - z * 0.23f);
      heights[static_cast<std::size_t>(r * columns + c)] = amplitude * h;
    }
  return heights;
}

SceneObject& heightfieldGround(SceneObject& parent, const Vec3& corner, int columns, int rows,
                               float cellSize, float amplitude, const std::string& name) {
  SceneObject& object = parent.createChild(name);
  object.transform().setLocalPosition(corner);
  std::vector<float> heights = rollingHeights(columns, rows, cellSize, amplitude);
  auto& renderer = object.addComponent<engine::MeshRenderer>();
  renderer.mesh = engine::Mesh::heightfield(heights, columns, rows, cellSize);
  // The colour is mud whatever the name, while the tyre values follow the name.
  renderer.material = engine::Material::create(name, kMud);
  // Moves the heights away, so the mesh has to be built before this.
  object.addComponent<engine::HeightfieldCollider>().setHeights(std::move(heights), columns, rows,
                                                                cellSize);
  applyGroundSurfaces(object);
  return object;
}

}  // namespace content
