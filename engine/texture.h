#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/math.h"

namespace engine {

// RGBA8 pixels in memory, top row first. Renderers upload them when `revision` changes.
class Texture {
 public:
  // Fills a texture's pixels (already sized) from a recipe.
  using Generator = std::function<void(Texture&)>;

  Texture(int width, int height);
  // A texture made from a recipe only when a renderer first needs it (headless runs never
  // do): its pixels stay empty until make(). The made pixels are kept in the data folder as
  // `cacheName`, so later starts read them instead; a changed recipe needs a new name.
  static std::shared_ptr<Texture> procedural(const std::string& cacheName, int width, int height,
                                             Generator generator);
  // Makes a procedural texture's pixels (from the cache when it has them); nothing otherwise.
  void make();
  bool made() const { return !generator_; }
  const std::string& cacheName() const { return cacheName_; }
  int width() const { return width_; }
  int height() const { return height_; }
  std::vector<std::uint8_t>& pixels() { return pixels_; }
  const std::vector<std::uint8_t>& pixels() const { return pixels_; }
  void resize(int width, int height);
  // Decodes PNG or JPEG bytes into this texture, resizing it; false (texture unchanged) when
  // the bytes are not an image or the picture is over the size caps, and `why` then says which.
  bool loadImage(std::span<const std::uint8_t> encoded, std::string* why = nullptr);
  std::uint64_t revision() const { return revision_; }
  void markChanged() { ++revision_; }
  std::string name;

 private:
  int width_;
  int height_;
  std::vector<std::uint8_t> pixels_;
  std::uint64_t revision_ = 0;
  Generator generator_;
  std::string cacheName_;
};

// A rectangle of a texture, shown by images.
struct Sprite {
  std::shared_ptr<Texture> texture;
  Vec4 rect{0, 0, 0, 0};  // x, y, width, height in pixels
  Vec2 pivot{0.5f, 0.5f};
  float pixelsPerUnit = 100;  // texture pixels per world unit
  std::string name;
  static std::shared_ptr<Sprite> create(std::shared_ptr<Texture> texture, Vec4 rect,
                                        Vec2 pivot = {0.5f, 0.5f});
};

}  // namespace engine
