/*
 * Builds each material on the first call that needs it, keeps it in a function-local static and
 * returns the same shared pointer from then on, so a change made through one returned pointer
 * shows wherever that material is used. The land and trail blends are assembled by blendOf, which
 * takes its layers from groundLayer, which in turn reads recipe and scale from lookOf.
 */
#include "content/levels/ground_looks.h"

#include <array>

#include "content/art/textures/recipes.h"

namespace content {

namespace {

struct LayerLook {
  art::TextureRecipe recipe;
  float metres;  // the ground one repeat of the recipe covers
};

const LayerLook& lookOf(GroundLayer layer) {
  // Indexed by the enum's value, so the entries must keep GroundLayer's order: Rock is 4 and gets
  // the 8 m entry. A new layer needs a row here and a larger array in groundLayer too; at() throws
  // for a value past the end.
  static const std::array<LayerLook, 5> looks{{
      {art::TextureRecipe::Grass, 6.0f},
      {art::TextureRecipe::Dirt, 4.0f},
      {art::TextureRecipe::Gravel, 3.0f},
      {art::TextureRecipe::Mud, 5.0f},
      {art::TextureRecipe::Rock, 8.0f},
  }};
  return looks.at(static_cast<std::size_t>(layer));
}

template <std::size_t N>
std::shared_ptr<engine::Material> blendOf(const char* name, const GroundLayer (&layers)[N]) {
  auto material = engine::Material::create(name, engine::Color::white());
  material->kind = engine::MaterialKind::Terrain;
  // Push order decides which vertex weight drives which layer: in kLandLayers Rock comes third,
  // matching the third weight paintLand writes.
  for (GroundLayer layer : layers) material->layers.push_back(groundLayer(layer));
  return material;
}

}  // namespace

std::shared_ptr<engine::Material> groundLayer(GroundLayer layer) {
  static const auto layers = [] {
    std::array<std::shared_ptr<engine::Material>, 5> out;
    for (std::size_t i = 0; i < out.size(); ++i) {
      const LayerLook& look = lookOf(static_cast<GroundLayer>(i));
      out[i] = art::recipeMaterial(look.recipe, look.metres);
    }
    return out;
  }();
  return layers.at(static_cast<std::size_t>(layer));
}

std::shared_ptr<engine::Material> landMaterial() {
  static const auto material = blendOf("Land", kLandLayers);
  return material;
}

std::shared_ptr<engine::Material> trailMaterial() {
  static const auto material = blendOf("Trail", kTrailLayers);
  return material;
}

std::shared_ptr<engine::Material> waterMaterial() {
  static const auto material = [] {
    // Shallow #4F8A8B, half see-through at the shore; the renderer deepens it to #1F4E5F.
    auto water = engine::Material::create("Water", {0.31f, 0.541f, 0.545f, 0.5f});
    water->kind = engine::MaterialKind::Water;
    water->transparent = true;
    water->roughness = 0.1f;
    return water;
  }();
  return material;
}

std::shared_ptr<engine::Material> paintedMaterial(bool glossy) {
  static const auto matt = [] {
    auto m = engine::Material::create("Painted", engine::Color::white());
    m->roughness = 0.9f;
    return m;
  }();
  // Both finishes are built on the first call, whichever one is asked for.
  static const auto shiny = [] {
    auto m = engine::Material::create("PaintedSteel", engine::Color::white());
    m->roughness = 0.45f;
    return m;
  }();
  return glossy ? shiny : matt;
}

}  // namespace content
