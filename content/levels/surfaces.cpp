#include "content/levels/surfaces.h"

#include <array>

#include "content/levels/ground_looks.h"
#include "engine/physics.h"

namespace content {

namespace {

struct SurfaceLook {
  const char* name;
  engine::Color color;
};

const SurfaceLook& look(Surface surface) {
  static const std::array<SurfaceLook, 13> looks{{
      {"Plane010", {0.42f, 0.42f, 0.44f, 1}},  // Road
      {"Plane010", {0.62f, 0.6f, 0.55f, 1}},   // Plain
      {"Terrain", {0.36f, 0.25f, 0.14f, 1}},   // Mud
      {"Water", {0.2f, 0.3f, 0.38f, 1}},       // Water (the bed under it)
      {"WaterSurface", {0.2f, 0.45f, 0.8f, 0.55f}},
      {"Bumps", {0.5f, 0.45f, 0.38f, 1}},
      {"Bridge", {0.55f, 0.38f, 0.22f, 1}},
      {"Rail", {0.85f, 0.85f, 0.85f, 1}},
      {"Grass", {0.28f, 0.5f, 0.22f, 1}},
      {"Platform", {0.9f, 0.62f, 0.1f, 1}},
      {"Pillar", {0.5f, 0.5f, 0.5f, 1}},
      {"LevelClear", {0.1f, 0.9f, 0.2f, 0.25f}},
      {"Banner", {0.95f, 0.95f, 0.95f, 1}},
  }};
  return looks.at(static_cast<std::size_t>(surface));
}

}  // namespace

const std::string& surfaceName(Surface surface) {
  static const auto names = [] {
    std::array<std::string, 13> out;
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = look(static_cast<Surface>(i)).name;
    return out;
  }();
  return names.at(static_cast<std::size_t>(surface));
}

bool isTrail(Surface surface) {
  return surface == Surface::Road || surface == Surface::Plain || surface == Surface::Mud ||
         surface == Surface::Water || surface == Surface::Bumps;
}

std::shared_ptr<engine::Material> surfaceMaterial(Surface surface) {
  if (isTrail(surface)) return trailMaterial();
  if (surface == Surface::Grass) return landMaterial();
  if (surface == Surface::WaterSurface) return waterMaterial();
  static const auto materials = [] {
    std::array<std::shared_ptr<engine::Material>, 13> out;
    for (std::size_t i = 0; i < out.size(); ++i) {
      const SurfaceLook& l = look(static_cast<Surface>(i));
      out[i] = engine::Material::create(l.name, l.color);
      out[i]->transparent = l.color.a < 1;
    }
    return out;
  }();
  return materials.at(static_cast<std::size_t>(surface));
}

std::shared_ptr<engine::Mesh> sharedBoxMesh() {
  static const std::shared_ptr<engine::Mesh> box = engine::Mesh::box();
  return box;
}

engine::SceneObject& meshPiece(engine::SceneObject& parent, Surface surface,
                               std::shared_ptr<engine::Mesh> mesh, bool solid) {
  engine::SceneObject& piece = parent.createChild(surfaceName(surface));
  auto& renderer = piece.addComponent<engine::MeshRenderer>();
  renderer.mesh = mesh;
  renderer.material = surfaceMaterial(surface);
  if (solid) piece.addComponent<engine::MeshCollider>().setMesh(std::move(mesh));
  return piece;
}

engine::SceneObject& deckPiece(engine::SceneObject& parent, Surface surface,
                               std::shared_ptr<engine::Mesh> solid,
                               std::shared_ptr<engine::Mesh> seen) {
  engine::SceneObject& piece = parent.createChild(surfaceName(surface));
  auto& renderer = piece.addComponent<engine::MeshRenderer>();
  renderer.mesh = std::move(seen);
  renderer.material = surfaceMaterial(surface);
  piece.addComponent<engine::MeshCollider>().setMesh(std::move(solid));
  return piece;
}

engine::SceneObject& boxPiece(engine::SceneObject& parent, Surface surface,
                              const engine::Vec3& centre, const engine::Vec3& size,
                              const engine::Quat& rotation, bool solid) {
  engine::SceneObject& piece = parent.createChild(surfaceName(surface));
  piece.transform().setLocalPosition(centre);
  piece.transform().setLocalRotation(rotation);
  piece.transform().setLocalScale(size);
  // Stream and pool beds lie under the land's water, the finish line is felt, not seen.
  if (surface != Surface::Water && surface != Surface::Finish) {
    auto& renderer = piece.addComponent<engine::MeshRenderer>();
    renderer.mesh = sharedBoxMesh();
    renderer.material = surfaceMaterial(surface);
  }
  if (solid) piece.addComponent<engine::BoxCollider>();
  return piece;
}

}  // namespace content
