#include "content/menu_sprites.h"

#include <array>

#include "content/icon_drawings.h"

namespace content {

namespace {
constexpr int kCell = 128;
constexpr int kColumns = 8;
constexpr int kRows = (kIconCount + kColumns - 1) / kColumns;
constexpr int kInset = 6;  // empty pixels around each icon, so smaller mip levels keep apart

// Transparent pixels next to painted ones take their colour, so smoothing between pixels never
// pulls a dark fringe into an icon's edge.
void bleedColour(engine::Texture& texture) {
  auto& p = texture.pixels();
  const int w = texture.width(), h = texture.height();
  for (int pass = 0; pass < 2; ++pass) {
    const std::vector<std::uint8_t> before = p;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const std::size_t i = static_cast<std::size_t>(y * w + x) * 4;
        if (before[i + 3] != 0) continue;
        int sum[3] = {0, 0, 0}, count = 0;
        for (int dy = -1; dy <= 1; ++dy)
          for (int dx = -1; dx <= 1; ++dx) {
            const int nx = x + dx, ny = y + dy;
            if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
            const std::size_t j = static_cast<std::size_t>(ny * w + nx) * 4;
            if (before[j + 3] == 0 && !(before[j] | before[j + 1] | before[j + 2])) continue;
            for (int k = 0; k < 3; ++k) sum[k] += before[j + static_cast<std::size_t>(k)];
            ++count;
          }
        if (count == 0) continue;
        for (int k = 0; k < 3; ++k)
          p[i + static_cast<std::size_t>(k)] = static_cast<std::uint8_t>(sum[k] / count);
      }
  }
}

void drawAtlas(engine::Texture& texture) {
  for (int i = 0; i < kIconCount; ++i) {
    IconCanvas canvas(texture, (i % kColumns) * kCell + kInset, (i / kColumns) * kCell + kInset,
                      kCell - 2 * kInset);
    drawIcon(static_cast<Icon>(i), canvas);
  }
  bleedColour(texture);
}

std::array<std::shared_ptr<engine::Sprite>, kIconCount> cutSprites() {
  // Drawn only when a renderer first shows an icon; a changed drawing needs a new name.
  const auto atlas =
      engine::Texture::procedural("interface-icons-1", kColumns * kCell, kRows * kCell, drawAtlas);
  atlas->name = "InterfaceIcons";
  std::array<std::shared_ptr<engine::Sprite>, kIconCount> sprites;
  for (int i = 0; i < kIconCount; ++i) {
    const engine::Vec4 rect{static_cast<float>((i % kColumns) * kCell),
                            static_cast<float>((i / kColumns) * kCell), kCell, kCell};
    auto& sprite = sprites[static_cast<std::size_t>(i)];
    sprite = engine::Sprite::create(atlas, rect);
    sprite->name = "Icon" + std::to_string(i);
  }
  return sprites;
}
}  // namespace

std::shared_ptr<engine::Sprite> iconSprite(Icon icon) {
  static const auto sprites = cutSprites();
  return sprites[static_cast<std::size_t>(icon)];
}

std::shared_ptr<engine::Sprite> starSprite(bool filled) {
  return iconSprite(filled ? Icon::Star : Icon::StarEmpty);
}

}  // namespace content
