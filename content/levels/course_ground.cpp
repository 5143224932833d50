#include "content/levels/course_ground.h"

#include <memory>

#include "content/levels/surfaces.h"
#include "engine/mesh.h"
#include "engine/physics.h"

namespace content {

namespace {

struct PlacedLand {
  ShapedLand shape;
  std::shared_ptr<engine::Mesh> mesh;
};

// Shaping takes a while, so a level placed again while its last copy still stands (a replay
// loads the new scene beside the old) reuses it; a finished level's land is not kept.
std::shared_ptr<PlacedLand> landOf(const LandPlan& plan) {
  static const LandPlan* lastPlan = nullptr;
  static std::weak_ptr<PlacedLand> last;
  if (auto kept = last.lock(); kept && lastPlan == &plan) return kept;
  auto placed = std::make_shared<PlacedLand>();
  placed->shape = shapeLand(plan);
  const LandGrid& grid = placed->shape.heights;
  placed->mesh = engine::Mesh::heightfield(grid.heights, grid.columns, grid.rows, grid.cell);
  lastPlan = &plan;
  last = placed;
  return placed;
}

}  // namespace

void placeLand(engine::SceneObject& root, const LandPlan& plan) {
  const auto land = landOf(plan);
  const LandGrid& grid = land->shape.heights;
  engine::SceneObject& ground = root.createChild(surfaceName(Surface::Grass));
  ground.transform().setLocalPosition({grid.corner.x, 0, grid.corner.y});
  auto& renderer = ground.addComponent<engine::MeshRenderer>();
  // Through the mesh the renderer keeps the whole shaped land alive while this copy stands.
  renderer.mesh = std::shared_ptr<engine::Mesh>(land, land->mesh.get());
  renderer.material = surfaceMaterial(Surface::Grass);
  ground.addComponent<engine::HeightfieldCollider>().setHeights(grid.heights, grid.columns,
                                                                grid.rows, grid.cell);
}

}  // namespace content
