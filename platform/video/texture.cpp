/*
 * Keeps a texture's width, height and RGBA buffer in step: whatever replaces one sets all three,
 * and changes after construction end in markChanged().
 */
#include "engine/texture.h"

#include <algorithm>

#include "platform/video/image_codec.h"

namespace engine {

namespace {
// Widened before multiplying, as 32768x32768x4 is past the range of int. Callers clamp negative
// sides to 0 first; cast directly, they would become huge.
std::size_t byteCount(int width, int height) {
  return static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
}
}  // namespace

Texture::Texture(int width, int height)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(byteCount(width_, height_)) {}

void Texture::resize(int width, int height) {
  width_ = std::max(width, 0);
  height_ = std::max(height, 0);
  // Old pixels never survive a resize, even to the same size.
  pixels_.assign(byteCount(width_, height_), 0);
  markChanged();
}

bool Texture::loadImage(std::span<const std::uint8_t> encoded, std::string* why) {
  // Decoded into a separate image first, so a failure leaves the current picture untouched.
  auto image = decodeImage(encoded, why);
  if (!image) return false;
  width_ = image->width;
  height_ = image->height;
  pixels_ = std::move(image->rgba);
  markChanged();
  return true;
}

std::shared_ptr<Sprite> Sprite::create(std::shared_ptr<Texture> texture, Vec4 rect, Vec2 pivot) {
  auto sprite = std::make_shared<Sprite>();
  sprite->texture = std::move(texture);
  sprite->rect = rect;
  sprite->pivot = pivot;
  return sprite;
}

}  // namespace engine
