/*
 * Keeps texture, offset and scale per slot name in three separate maps, so setting one leaves the
 * others alone and a slot may have some of them without the rest.
 */
#include "engine/material.h"

namespace engine {

void Material::setTexture(const std::string& slot, std::shared_ptr<Texture> texture) {
  textures_[slot] = std::move(texture);
}

std::shared_ptr<Texture> Material::texture(const std::string& slot) const {
  // Unlike operator[], find adds no entry for an unknown slot, so a read leaves the map as it was.
  auto it = textures_.find(slot);
  return it == textures_.end() ? nullptr : it->second;
}

void Material::setTextureOffset(const std::string& slot, Vec2 offset) {
  offsets_[slot] = offset;
}

Vec2 Material::textureOffset(const std::string& slot) const {
  auto it = offsets_.find(slot);
  return it == offsets_.end() ? Vec2{0, 0} : it->second;
}

void Material::setTextureScale(const std::string& slot, Vec2 scale) {
  scales_[slot] = scale;
}

Vec2 Material::textureScale(const std::string& slot) const {
  auto it = scales_.find(slot);
  return it == scales_.end() ? Vec2{1, 1} : it->second;
}

std::shared_ptr<Material> Material::create(const std::string& name, Color color) {
  auto material = std::make_shared<Material>();
  material->name = name;
  material->color = color;
  return material;
}

}  // namespace engine
