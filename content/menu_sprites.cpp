#include "content/menu_sprites.h"

#include <array>
#include <cmath>

namespace content {

namespace {
constexpr int kSize = 64;

using Point = std::array<float, 2>;

// Corners of a star around the texture's centre, outer and inner points in turn.
std::array<Point, 10> starCorners(float outer) {
  std::array<Point, 10> corners{};
  const float inner = outer * 0.45f;
  for (int i = 0; i < 10; ++i) {
    const float angle = 3.14159265f * (0.5f + static_cast<float>(i) / 5.0f);
    const float r = i % 2 == 0 ? outer : inner;
    corners[static_cast<std::size_t>(i)] = {kSize / 2.0f + r * std::cos(angle),
                                            kSize / 2.0f - r * std::sin(angle)};
  }
  return corners;
}

bool inside(const std::array<Point, 10>& polygon, float x, float y) {
  bool in = false;
  for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
    const auto& a = polygon[i];
    const auto& b = polygon[j];
    if ((a[1] > y) != (b[1] > y) && x < (b[0] - a[0]) * (y - a[1]) / (b[1] - a[1]) + a[0]) in = !in;
  }
  return in;
}

std::shared_ptr<engine::Sprite> makeStar(bool filled) {
  auto texture = std::make_shared<engine::Texture>(kSize, kSize);
  texture->name = filled ? "StarFilled" : "StarEmpty";
  const auto outer = starCorners(30);
  const auto hole = starCorners(24);
  auto& pixels = texture->pixels();
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      const float px = static_cast<float>(x) + 0.5f;
      const float py = static_cast<float>(y) + 0.5f;
      const bool drawn = inside(outer, px, py) && (filled || !inside(hole, px, py));
      const std::size_t i = static_cast<std::size_t>(y * kSize + x) * 4;
      pixels[i + 0] = filled ? 255 : 200;
      pixels[i + 1] = filled ? 196 : 200;
      pixels[i + 2] = filled ? 30 : 200;
      pixels[i + 3] = drawn ? 255 : 0;
    }
  texture->markChanged();
  auto sprite = engine::Sprite::create(texture, {0, 0, kSize, kSize});
  sprite->name = texture->name;
  return sprite;
}
}  // namespace

std::shared_ptr<engine::Sprite> starSprite(bool filled) {
  static const auto full = makeStar(true);
  static const auto empty = makeStar(false);
  return filled ? full : empty;
}

}  // namespace content
