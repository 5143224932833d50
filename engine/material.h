#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/color.h"
#include "engine/math.h"
#include "engine/texture.h"

namespace engine {

// Surface look of a mesh: colour, textures in named slots ("main", "emission", "detail", ...)
// and a texture offset and scale per slot. Shared between renderers that use it.
class Material {
 public:
  std::string name;
  Color color = Color::white();
  Color emission = Color::black();
  float smoothness = 0.2f;
  bool transparent = false;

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
