#include "content/levels/course_ground.h"

#include "content/art/scenery/scenery_kit.h"
#include "content/levels/scenery_placing.h"

#include <cmath>
#include <memory>

#include "content/levels/ground_looks.h"
#include "content/levels/land_look.h"
#include "content/levels/surfaces.h"
#include "engine/mesh.h"
#include "engine/physics.h"

namespace content {

namespace {

using engine::Vec2;

struct PlacedLand {
  std::shared_ptr<const ShapedLand> shape;
  std::shared_ptr<engine::Mesh> mesh;
};

// The land's look is made only when it is first drawn; it needs the shaped land until then.
std::shared_ptr<engine::Mesh> landMesh(std::shared_ptr<const ShapedLand> shape,
                                       const LandPlan& plan) {
  return engine::Mesh::deferred("Land", [shape = std::move(shape), &plan](engine::Mesh& mesh) {
    const LandGrid& g = shape->heights;
    mesh = *engine::Mesh::heightfield(g.heights, g.columns, g.rows, g.cell);
    paintLand(mesh, *shape, plan);
  });
}

// Shaping takes a while, so a level placed again while its last copy still stands (a replay
// loads the new scene beside the old) reuses it; a finished level's land is not kept.
std::shared_ptr<PlacedLand> landOf(const LandPlan& plan) {
  static const LandPlan* lastPlan = nullptr;
  static std::weak_ptr<PlacedLand> last;
  if (auto kept = last.lock(); kept && lastPlan == &plan) return kept;
  auto placed = std::make_shared<PlacedLand>();
  placed->shape = std::make_shared<const ShapedLand>(shapeLand(plan));
  placed->mesh = landMesh(placed->shape, plan);
  lastPlan = &plan;
  last = placed;
  return placed;
}

// A sheet of water at `level` over a rectangle, its vertices' alpha the depth of the land
// below (0 at the shore, 1 a metre down).
std::shared_ptr<engine::Mesh> waterSheet(std::shared_ptr<const ShapedLand> shape, Vec2 centre,
                                         Vec2 along, Vec2 half, float level) {
  return engine::Mesh::deferred("Water", [=](engine::Mesh& mesh) {
    constexpr float kStep = 2.0f;
    const int columns = std::max(2, static_cast<int>(std::ceil(2 * half.x / kStep)) + 1);
    const int rows = std::max(2, static_cast<int>(std::ceil(2 * half.y / kStep)) + 1);
    // To the left of `along`, so that rows along it and columns across it face up.
    const Vec2 across{-along.y, along.x};
    for (int r = 0; r < rows; ++r)
      for (int c = 0; c < columns; ++c) {
        const float u =
            -half.x + 2 * half.x * static_cast<float>(c) / static_cast<float>(columns - 1);
        const float v = -half.y + 2 * half.y * static_cast<float>(r) / static_cast<float>(rows - 1);
        const Vec2 p = centre + across * u + along * v;
        const float depth = level - shape->heights.heightAt(p);
        mesh.positions.push_back({p.x, level, p.y});
        mesh.normals.push_back(engine::kUp);
        mesh.uvs.push_back(p);
        mesh.colors.push_back({1, 1, 1, std::clamp(depth, 0.0f, 1.0f)});
      }
    for (int r = 0; r + 1 < rows; ++r)
      for (int c = 0; c + 1 < columns; ++c) {
        const auto a = static_cast<std::uint32_t>(r * columns + c);
        const auto b = a + 1;
        const auto d = a + static_cast<std::uint32_t>(columns);
        mesh.indices.insert(mesh.indices.end(), {a, b, d, b, d + 1, d});
      }
  });
}

void placeWater(engine::SceneObject& root, const std::shared_ptr<const ShapedLand>& shape,
                const LandPlan& plan) {
  auto sheet = [&root](std::shared_ptr<engine::Mesh> mesh) {
    auto& renderer =
        root.createChild(surfaceName(Surface::WaterSurface)).addComponent<engine::MeshRenderer>();
    renderer.mesh = std::move(mesh);
    renderer.material = waterMaterial();
    renderer.castShadows = false;
  };
  for (const Creek& c : plan.creeks) {
    if (c.water <= 0) continue;
    // Out to where the banks come up through the surface.
    const float banks = c.water / kLandSlope + 2;
    sheet(waterSheet(shape, c.centre, {-c.along.y, c.along.x}, {c.halfLength, c.halfWidth + banks},
                     c.bed + c.water));
  }
  for (const Pit& pit : plan.pits) {
    if (pit.water <= 0) continue;
    const float banks = pit.water / pit.bankSlope + 2;
    sheet(waterSheet(shape, pit.centre, pit.along, {pit.halfWidth + banks, pit.halfLength + banks},
                     pit.floor + pit.water));
  }
}

// Far mountains all round, beyond the land's ridge, where the fog takes them.
void placeMountains(engine::SceneObject& root, const LandGrid& grid) {
  const engine::Vec2 middle = grid.corner + grid.size() * 0.5f;
  const float radius = glm::length(grid.size()) * 0.5f + 120.0f;
  engine::SceneObject& far = root.createChild("Mountains");
  far.transform().setLocalPosition({middle.x, 0, middle.y});
  auto& renderer = far.addComponent<engine::MeshRenderer>();
  renderer.mesh = art::lazyMesh(
      "Mountains", [radius] { return art::mountainRing(radius, static_cast<int>(radius)); });
  renderer.material = paintedMaterial(false);
  renderer.castShadows = false;
}

void placeGround(engine::SceneObject& root, const std::string& name,
                 const std::shared_ptr<PlacedLand>& land, const LandPlan& plan) {
  const LandGrid& grid = land->shape->heights;
  engine::SceneObject& ground = root.createChild(name);
  ground.transform().setLocalPosition({grid.corner.x, 0, grid.corner.y});
  auto& renderer = ground.addComponent<engine::MeshRenderer>();
  // Through the mesh the renderer keeps the whole shaped land alive while this copy stands.
  renderer.mesh = std::shared_ptr<engine::Mesh>(land, land->mesh.get());
  renderer.material = landMaterial();
  ground.addComponent<engine::HeightfieldCollider>().setHeights(grid.heights, grid.columns,
                                                                grid.rows, grid.cell);
  placeWater(root, land->shape, plan);
  placeScenery(root, *land->shape, plan);
  placeMountains(root, grid);
}

}  // namespace

void placeLand(engine::SceneObject& root, const LandPlan& plan) {
  placeGround(root, surfaceName(Surface::Grass), landOf(plan), plan);
}

void placeShapedLand(engine::SceneObject& root, const std::string& name,
                     std::shared_ptr<const ShapedLand> shape, const LandPlan& plan) {
  auto land = std::make_shared<PlacedLand>();
  land->mesh = landMesh(shape, plan);
  land->shape = std::move(shape);
  placeGround(root, name, land, plan);
}

}  // namespace content
