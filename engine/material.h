#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/color.h"
#include "engine/math.h"
#include "engine/texture.h"

namespace engine {

// How the renderer treats a material's surface.
enum class MaterialKind {
  Opaque,
  // Dark, see-through, mirroring the sky more at grazing angles.
  Glass,
  // Transparent, deeper-tinted where it is deep, with moving ripples, mirroring the sky by
  // angle and foaming at the shore.
  Water,
  // Ground blending `layers` by the mesh's layer weights.
  Terrain,
};

// Surface look of a mesh: colour (as seen, sRGB), textures in named slots and a texture offset
// and scale per slot. Slots the renderer knows:
//   "main"      albedo; on a terrain layer its alpha is the ground's height (0 low, 1 high),
//               which makes the transitions between layers follow the ground's relief
//   "normal"    tangent-space normal in rgb (0.5 is flat), roughness in alpha (times
//               `roughness`)
//   "emission"  times `emission` (a material may name it "_EmissionMap" instead)
//   "detail"    multiplied twice over the albedo, at its own scale
// A terrain layer's "main" scale counts repeats per metre of ground. Shared between renderers.
class Material {
 public:
  std::string name;
  MaterialKind kind = MaterialKind::Opaque;
  Color color = Color::white();
  Color emission = Color::black();
  // 0 a mirror, 1 fully matt; drives the size and strength of the sun's highlight.
  float roughness = 0.8f;
  bool transparent = false;
  // For MaterialKind::Terrain: up to four ground materials, blended by the mesh's
  // `layerWeights` (x the first layer, y the second...).
  std::vector<std::shared_ptr<Material>> layers;
  // For MaterialKind::Water: the tint seen through deep water (as seen, sRGB); `color` is the
  // shallow tint and its alpha the opacity at the shore.
  Color deepColor{0.122f, 0.306f, 0.373f, 1};  // #1F4E5F

  void setTexture(const std::string& slot, std::shared_ptr<Texture> texture);
  std::shared_ptr<Texture> texture(const std::string& slot) const;
  void setTextureOffset(const std::string& slot, Vec2 offset);
  Vec2 textureOffset(const std::string& slot) const;
  void setTextureScale(const std::string& slot, Vec2 scale);
  Vec2 textureScale(const std::string& slot) const;
  const std::map<std::string, std::shared_ptr<Texture>>& textures() const { return textures_; }

  static std::shared_ptr<Material> create(const std::string& name, Color color);

 private:
  std::map<std::string, std::shared_ptr<Texture>> textures_;
  std::map<std::string, Vec2> offsets_;
  std::map<std::string, Vec2> scales_;
};

}  // namespace engine
