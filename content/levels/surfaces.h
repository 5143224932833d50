#pragma once

#include <memory>
#include <string>

#include "engine/material.h"
#include "engine/mesh.h"
#include "engine/scene_object.h"

// The looks and names of the ground pieces courses are made of. The wheel effects tell mud,
// water and plain ground apart by the names "Terrain", "Water" and "Plane010".
namespace content {

enum class Surface {
  Road,
  Plain,
  Mud,
  Water,
  WaterSurface,
  Bumps,
  Bridge,
  Rail,
  Grass,
  Platform,
  Pillar,
  Finish,
  Banner
};

const std::string& surfaceName(Surface surface);
std::shared_ptr<engine::Material> surfaceMaterial(Surface surface);
std::shared_ptr<engine::Mesh> sharedBoxMesh();

// A named child that shows a mesh and, unless `solid` is false, collides with its triangles.
engine::SceneObject& meshPiece(engine::SceneObject& parent, Surface surface,
                               std::shared_ptr<engine::Mesh> mesh, bool solid = true);
// A named child that collides with one mesh and shows another (a road's deck and its look).
engine::SceneObject& deckPiece(engine::SceneObject& parent, Surface surface,
                               std::shared_ptr<engine::Mesh> solid,
                               std::shared_ptr<engine::Mesh> seen);
// A named child box of the given size, centred at a local position.
engine::SceneObject& boxPiece(engine::SceneObject& parent, Surface surface,
                              const engine::Vec3& centre, const engine::Vec3& size,
                              const engine::Quat& rotation = {1, 0, 0, 0}, bool solid = true);

}  // namespace content
