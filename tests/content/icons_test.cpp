#include <gtest/gtest.h>

#include <cmath>

#include "content/menu_sprites.h"
#include "tests/support/test_world.h"

namespace {

// Opacity of the icon's picture at a point of its square (0 to 1 across, y down).
float opacity(const engine::Sprite& sprite, float x, float y) {
  const auto& t = *sprite.texture;
  const int px = static_cast<int>(sprite.rect.x + x * sprite.rect.z);
  const int py = static_cast<int>(sprite.rect.y + y * sprite.rect.w);
  return t.pixels()[(static_cast<std::size_t>(py) * static_cast<std::size_t>(t.width()) +
                     static_cast<std::size_t>(px)) *
                        4 +
                    3] /
         255.0f;
}

// Along each of its five points the star reaches far out; between them it is cut in to under
// half its radius, so it reads as a star and not as a blob or a square.
TEST(Icons, TheStarHasFivePointsAndDeepNotches) {
  TestWorld world;  // the drawn icons are kept in its data folder
  const auto star = content::starSprite(true);
  star->texture->make();
  // The star's centre and outer radius in its square, the icon's own drawing inset by the cell's
  // margin of 6 of 128 pixels.
  constexpr float kInset = 6.0f / 128, kScale = 1 - 2 * kInset;
  const float cx = kInset + 0.5f * kScale, cy = kInset + 0.54f * kScale, outer = 0.47f * kScale;
  for (int point = 0; point < 5; ++point) {
    const float tip = -90.0f + 72.0f * static_cast<float>(point);
    const float notch = tip + 36;
    auto at = [&](float degrees, float share, float& x, float& y) {
      const float a = degrees * 3.14159265f / 180;
      x = cx + share * outer * std::cos(a);
      y = cy + share * outer * std::sin(a);
    };
    float x = 0, y = 0;
    at(tip, 0.85f, x, y);
    EXPECT_GT(opacity(*star, x, y), 0.9f) << "point " << point;
    at(notch, 0.6f, x, y);
    EXPECT_LT(opacity(*star, x, y), 0.05f) << "notch " << point;
    at(notch, 0.3f, x, y);
    EXPECT_GT(opacity(*star, x, y), 0.9f) << "body at notch " << point;
  }
  EXPECT_LT(opacity(*star, 0.05f, 0.05f), 0.05f) << "the corners are clear";
}

}  // namespace
