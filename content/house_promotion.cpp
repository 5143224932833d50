#include "content/house_promotion.h"

#include <array>
#include <cmath>
#include <cstdint>

namespace content {

namespace {

struct Rgb {
  std::uint8_t r, g, b;
};

void fillRect(engine::Texture& t, int x0, int y0, int x1, int y1, Rgb c) {
  for (int y = std::max(y0, 0); y < std::min(y1, t.height()); ++y)
    for (int x = std::max(x0, 0); x < std::min(x1, t.width()); ++x) {
      auto* p = &t.pixels()[static_cast<std::size_t>((y * t.width() + x) * 4)];
      p[0] = c.r;
      p[1] = c.g;
      p[2] = c.b;
      p[3] = 255;
    }
}

void fillDisc(engine::Texture& t, int cx, int cy, int radius, Rgb c) {
  for (int dy = -radius; dy <= radius; ++dy)
    for (int dx = -radius; dx <= radius; ++dx)
      if (dx * dx + dy * dy <= radius * radius)
        fillRect(t, cx + dx, cy + dy, cx + dx + 1, cy + dy + 1, c);
}

constexpr int kClipWidth = 160;
constexpr int kClipHeight = 90;
constexpr int kClipRate = 12;
constexpr int kClipFrames = 36;

// Sky, a rolling dune and the truck driving across it, one frame of the loop.
void drawClipFrame(int frame, engine::Texture& t) {
  fillRect(t, 0, 0, t.width(), t.height(), {52, 98, 132});
  const float progress = static_cast<float>(frame) / kClipFrames;
  for (int x = 0; x < t.width(); ++x) {
    const float wave = std::sin((static_cast<float>(x) / 24.0f) + progress * 6.2832f);
    const int ground = 62 + static_cast<int>(wave * 4.0f);
    fillRect(t, x, ground, x + 1, t.height(), {196, 150, 84});
  }
  const int truckX = -40 + static_cast<int>(progress * (t.width() + 60));
  fillRect(t, truckX, 42, truckX + 36, 56, {242, 153, 26});
  fillRect(t, truckX + 22, 34, truckX + 34, 44, {242, 153, 26});
  fillDisc(t, truckX + 8, 58, 5, {30, 30, 30});
  fillDisc(t, truckX + 28, 58, 5, {30, 30, 30});
}

// A 5 by 7 letter B, the maker's initial.
constexpr std::array<const char*, 7> kInitial = {"####.", "#...#", "#...#", "####.",
                                                 "#...#", "#...#", "####."};

}  // namespace

std::shared_ptr<engine::VideoClip> housePromotionClip() {
  static const auto clip = engine::VideoClip::generate("HousePromotion", kClipWidth, kClipHeight,
                                                       kClipRate, kClipFrames, drawClipFrame);
  return clip;
}

std::shared_ptr<engine::Texture> housePromotionIcon() {
  static const auto icon = [] {
    constexpr int kSize = 64;
    constexpr int kCell = 6;
    auto texture = std::make_shared<engine::Texture>(kSize, kSize);
    fillRect(*texture, 0, 0, kSize, kSize, {242, 153, 26});
    const int left = (kSize - 5 * kCell) / 2;
    const int top = (kSize - 7 * kCell) / 2;
    for (int row = 0; row < 7; ++row)
      for (int col = 0; col < 5; ++col)
        if (kInitial[static_cast<std::size_t>(row)][col] == '#')
          fillRect(*texture, left + col * kCell, top + row * kCell, left + (col + 1) * kCell,
                   top + (row + 1) * kCell, {28, 36, 40});
    texture->name = "HousePromotionIcon";
    return texture;
  }();
  return icon;
}

}  // namespace content
