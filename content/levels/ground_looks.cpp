#include "content/levels/ground_looks.h"

#include <array>

namespace content {

namespace {

struct LayerLook {
  const char* name;
  engine::Color color;  // as seen, sRGB
  float roughness;
};

const LayerLook& lookOf(GroundLayer layer) {
  static const std::array<LayerLook, 5> looks{{
      {"Grass", {0.369f, 0.498f, 0.227f, 1}, 0.95f},  // #5E7F3A
      {"Dirt", {0.612f, 0.478f, 0.329f, 1}, 0.9f},    // #9C7A54
      {"Gravel", {0.549f, 0.522f, 0.478f, 1}, 0.9f},  // #8C857A
      {"Mud", {0.306f, 0.231f, 0.165f, 1}, 0.45f},    // #4E3B2A
      {"Rock", {0.490f, 0.478f, 0.455f, 1}, 0.85f},   // #7D7A74
  }};
  return looks.at(static_cast<std::size_t>(layer));
}

template <std::size_t N>
std::shared_ptr<engine::Material> blendOf(const char* name, const GroundLayer (&layers)[N]) {
  auto material = engine::Material::create(name, engine::Color::white());
  material->kind = engine::MaterialKind::Terrain;
  for (GroundLayer layer : layers) material->layers.push_back(groundLayer(layer));
  return material;
}

}  // namespace

std::shared_ptr<engine::Material> groundLayer(GroundLayer layer) {
  static const auto layers = [] {
    std::array<std::shared_ptr<engine::Material>, 5> out;
    for (std::size_t i = 0; i < out.size(); ++i) {
      const LayerLook& look = lookOf(static_cast<GroundLayer>(i));
      out[i] = engine::Material::create(look.name, look.color);
      out[i]->roughness = look.roughness;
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
  static const auto shiny = [] {
    auto m = engine::Material::create("PaintedSteel", engine::Color::white());
    m->roughness = 0.45f;
    return m;
  }();
  return glossy ? shiny : matt;
}

}  // namespace content
