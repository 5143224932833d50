/*
 * Gives each Surface its object name and material, and builds the scene pieces that wear them. One
 * table in the order of the enum holds names, colours and ground recipes; surfaceName and
 * surfaceMaterial index it, and the piece builders call both. Trails, grass and the water surface
 * take their materials from ground_looks instead. The names, the materials made here and the box
 * mesh are created once and shared, so changing one of them changes the pieces already using it.
 */
#include "content/levels/surfaces.h"

#include <array>
#include <optional>

#include "content/art/textures/recipes.h"

#include "content/levels/ground_looks.h"
#include "engine/physics.h"

namespace content {

namespace {

// The name becomes that of the scene object, and the colour's alpha decides whether the material
// is transparent.
struct SurfaceLook {
  const char* name;
  engine::Color color;
  // Ground worn by its top: a recipe laid along the world's x and z, whatever the piece's uvs.
  std::optional<art::TextureRecipe> ground = std::nullopt;
};

const SurfaceLook& look(Surface surface) {
  // Rows are found by position, so they must follow the enum. A new surface needs its row here and
  // the size 13 raised in this table, in surfaceName and in surfaceMaterial. An index past the end
  // throws through at().
  static const std::array<SurfaceLook, 13> looks{{
      {"Plane010", {1, 1, 1, 1}, art::TextureRecipe::Dirt},       // Road
      {"Plane010", {1, 1, 1, 1}, art::TextureRecipe::Gravel},     // Plain
      {"Terrain", {1, 1, 1, 1}, art::TextureRecipe::Mud},         // Mud
      {"Water", {0.7f, 0.7f, 0.7f, 1}, art::TextureRecipe::Mud},  // Water (the bed under it)
      {"WaterSurface", {0.2f, 0.45f, 0.8f, 0.55f}},
      {"Bumps", {1, 1, 1, 1}, art::TextureRecipe::Gravel},
      {"Bridge", {1, 1, 1, 1}, art::TextureRecipe::Wood},
      {"Rail", {0.85f, 0.85f, 0.85f, 1}},
      {"Grass", {1, 1, 1, 1}, art::TextureRecipe::Grass},
      {"Platform", {0.9f, 0.62f, 0.1f, 1}},
      {"Pillar", {0.5f, 0.5f, 0.5f, 1}},
      {"LevelClear", {0.1f, 0.9f, 0.2f, 0.25f}},
      {"Banner", {0.95f, 0.95f, 0.95f, 1}},
  }};
  return looks.at(static_cast<std::size_t>(surface));
}

}  // namespace

// A name does not identify a surface: Road and Plain are both "Plane010". The reference points
// into a static array, so callers may keep it.
const std::string& surfaceName(Surface surface) {
  static const auto names = [] {
    std::array<std::string, 13> out;
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = look(static_cast<Surface>(i)).name;
    return out;
  }();
  return names.at(static_cast<std::size_t>(surface));
}

// These five share the trail material. Bridge is left out and gets its wooden look from the table.
bool isTrail(Surface surface) {
  return surface == Surface::Road || surface == Surface::Plain || surface == Surface::Mud ||
         surface == Surface::Water || surface == Surface::Bumps;
}

std::shared_ptr<engine::Material> surfaceMaterial(Surface surface) {
  // These three checks come before the table. Of the surfaces with a ground recipe, Bridge is the
  // one that gets past them.
  if (isTrail(surface)) return trailMaterial();
  if (surface == Surface::Grass) return landMaterial();
  if (surface == Surface::WaterSurface) return waterMaterial();
  static const auto materials = [] {
    std::array<std::shared_ptr<engine::Material>, 13> out;
    for (std::size_t i = 0; i < out.size(); ++i) {
      const SurfaceLook& l = look(static_cast<Surface>(i));
      out[i] = engine::Material::create(l.name, l.color);
      // Finish, with alpha 0.25, comes out transparent; Platform, with alpha 1, stays opaque.
      out[i]->transparent = l.color.a < 1;
      if (l.ground) {
        // A recipe is shown through the terrain kind of material, here with a single layer.
        out[i]->kind = engine::MaterialKind::Terrain;
        out[i]->layers = {art::recipeMaterial(*l.ground, 4.0f)};
      }
    }
    return out;
  }();
  return materials.at(static_cast<std::size_t>(surface));
}

// Boxes of different sizes share this mesh, since boxPiece sets the size by scaling the object.
std::shared_ptr<engine::Mesh> sharedBoxMesh() {
  static const std::shared_ptr<engine::Mesh> box = engine::Mesh::box();
  return box;
}

engine::SceneObject& meshPiece(engine::SceneObject& parent, Surface surface,
                               std::shared_ptr<engine::Mesh> mesh, bool solid) {
  engine::SceneObject& piece = parent.createChild(surfaceName(surface));
  auto& renderer = piece.addComponent<engine::MeshRenderer>();
  // The renderer copies the pointer before the collider takes it by move. The other way round, the
  // renderer would be left with a null mesh.
  renderer.mesh = mesh;
  renderer.material = surfaceMaterial(surface);
  if (solid) piece.addComponent<engine::MeshCollider>().setMesh(std::move(mesh));
  return piece;
}

// Unlike meshPiece, this keeps the collision shape apart from the visible one, so the look can be
// finer without changing how vehicles roll. The piece is solid in every case.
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
  // Neither the mesh nor the collider gets a size of its own below, so both rely on this scale.
  // Children added to the piece are scaled with it too.
  piece.transform().setLocalScale(size);
  // Stream and pool beds lie under the land's water, the finish line is felt, not seen, and
  // machines and rails wear a look of their own over their plain solid boxes.
  const bool seen = surface != Surface::Water && surface != Surface::Finish &&
                    surface != Surface::Platform && surface != Surface::Rail &&
                    surface != Surface::Pillar;
  // Skipping the renderer does not affect collision: a solid Rail is unseen here but still gets
  // its collider.
  if (seen) {
    auto& renderer = piece.addComponent<engine::MeshRenderer>();
    renderer.mesh = sharedBoxMesh();
    renderer.material = surfaceMaterial(surface);
  }
  if (solid) piece.addComponent<engine::BoxCollider>();
  return piece;
}

}  // namespace content
