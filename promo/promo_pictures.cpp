/*
 * Decodes cached picture files into textures and wraps textures as sprites. Both steps answer with
 * null when they have nothing to give, so they can be chained without a test between them.
 */
#include "promo/promo_pictures.h"

#include "engine/files.h"
#include "engine/log.h"

namespace PromoPictures {

std::shared_ptr<engine::Texture> load(const std::string& filePath, const std::string& logPrefix) {
  if (filePath.empty() || !engine::Files::exists(filePath)) return nullptr;
  const auto bytes = engine::Files::readBytes(filePath);
  auto texture = std::make_shared<engine::Texture>(2, 2);
  // Stands when the bytes are missing, since loadImage is then skipped and cannot give its own
  // reason.
  std::string why = "cannot be read";
  if (!bytes || !texture->loadImage(*bytes, &why)) {
    engine::Log::error(logPrefix + "Cached picture refused (" + why + "): " + filePath);
    return nullptr;
  }
  return texture;
}

std::shared_ptr<engine::Sprite> toSprite(const std::shared_ptr<engine::Texture>& texture) {
  if (!texture) return nullptr;
  auto copy = std::make_shared<engine::Texture>(*texture);
  // Measured before copy is moved into the sprite, which leaves the pointer null.
  const engine::Vec4 whole{0, 0, static_cast<float>(copy->width()),
                           static_cast<float>(copy->height())};
  auto sprite = engine::Sprite::create(std::move(copy), whole, {0.5f, 0.5f});
  sprite->pixelsPerUnit = 40;
  return sprite;
}

}  // namespace PromoPictures
