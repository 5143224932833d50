/*
 * Paints a looping clip and an icon pixel by pixel. Each frame turns its number into a scroll
 * distance, draws the landscape over the whole picture and then the truck on top, both reading the
 * same dune line so the wheels follow the ground. Shapes go through one clipped rectangle fill, so
 * they may run off the texture. Both results are built on first request and kept in function
 * statics.
 */
#include "content/house_promotion.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace content {

namespace {

struct Rgb {
  std::uint8_t r, g, b;
};

// The right and bottom edges are exclusive, and alpha is set to opaque.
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

constexpr int kClipWidth = 240;
constexpr int kClipHeight = 136;
constexpr int kClipRate = 12;
// 36 frames at 12 a second make a three-second loop.
constexpr int kClipFrames = 36;
constexpr float kTau = 6.2832f;

Rgb mix(Rgb a, Rgb b, float t) {
  // Callers pass distances that run outside 0 to 1 and rely on this clamp.
  t = std::clamp(t, 0.0f, 1.0f);
  const auto channel = [t](std::uint8_t from, std::uint8_t to) {
    return static_cast<std::uint8_t>(static_cast<float>(from) +
                                     (static_cast<float>(to) - static_cast<float>(from)) * t);
  };
  return {channel(a.r, b.r), channel(a.g, b.g), channel(a.b, b.b)};
}

// Ground lines in rows from the top at a column of the world; the loop scrolls the world by whole
// periods, so its last frame runs into its first.
float hillLine(float x) {
  return 74 + 7 * std::sin(x * kTau / 120) + 4 * std::sin(x * kTau / 60 + 1.3f);
}
float duneLine(float x) {
  return 100 + 6 * std::sin(x * kTau / 120 + 2.0f) + 2 * std::sin(x * kTau / 40);
}

void drawLandscape(engine::Texture& t, float scroll) {
  for (int y = 0; y < t.height(); ++y)
    for (int x = 0; x < t.width(); ++x) {
      const auto fx = static_cast<float>(x), fy = static_cast<float>(y);
      Rgb c = mix({63, 127, 207}, {191, 216, 238}, fy / 80);
      // The sun is solid within 5.6 pixels of its centre and fades out at 19.6, where 1.4 - 19.6 /
      // 14 reaches 0.
      c = mix(c, {255, 241, 214}, 1.4f - std::hypot(fx - 190, fy - 30) / 14);
      // Hills scroll at half speed, which makes them look farther away; over a loop they move 120,
      // one period.
      const float hill = hillLine(fx + scroll / 2);
      if (fy > hill) c = mix({94, 127, 58}, {74, 106, 46}, (fy - hill) / 30);
      const float dune = duneLine(fx + scroll);
      if (fy > dune) c = mix({201, 176, 122}, {168, 143, 92}, (fy - dune) / 40);
      // The trail covers the rows between 6 and 12 below the dune line.
      if (std::abs(fy - dune - 9) < 3) c = mix(c, {156, 122, 84}, 0.8f);
      fillRect(t, x, y, x + 1, y + 1, c);
    }
}

void drawWheel(engine::Texture& t, int cx, int cy) {
  fillDisc(t, cx, cy, 8, {30, 30, 30});
  fillDisc(t, cx, cy, 3, {190, 190, 190});
}

// The truck holds the middle of the picture while the ground runs under it, nosing over the
// dune's bumps, so every frame shows it whole.
void drawTruck(engine::Texture& t, float scroll) {
  constexpr int kLeft = 88;
  const int rear = static_cast<int>(duneLine(kLeft + 12 + scroll)) + 6;
  const int front = static_cast<int>(duneLine(kLeft + 50 + scroll)) + 6;
  // The body stays level at the mean height of the two wheels.
  const int base = (rear + front) / 2;
  fillRect(t, kLeft, base - 22, kLeft + 64, base - 8, {242, 153, 26});
  fillRect(t, kLeft + 30, base - 34, kLeft + 56, base - 21, {242, 153, 26});
  fillRect(t, kLeft + 34, base - 31, kLeft + 53, base - 23, {40, 52, 64});
  fillRect(t, kLeft + 28, base - 37, kLeft + 58, base - 35, {40, 40, 40});
  fillRect(t, kLeft + 2, base - 15, kLeft + 62, base - 13, {200, 110, 10});
  // Taking the 6 off again centres the wheel on the dune line, so its radius of 8 reaches into the
  // trail.
  drawWheel(t, kLeft + 12, rear - 6);
  drawWheel(t, kLeft + 50, front - 6);
  for (int puff = 0; puff < 3; ++puff)
    fillDisc(t, kLeft - 6 - puff * 9, base - 6 - puff * 2, 4 - puff, {222, 204, 170});
}

// Sky with a low sun, green hills and a dune with a trail, the truck driving over it; one frame
// of the loop.
void drawClipFrame(int frame, engine::Texture& t) {
  // The 240 covers whole periods of both ground lines, hills at half speed included. Frame 35
  // stops at about 233.3, one step short, so frame 0 follows it evenly.
  const float scroll = static_cast<float>(frame) / kClipFrames * 240;
  drawLandscape(t, scroll);
  drawTruck(t, scroll);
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
    // Centres the letter: (64 - 30) / 2 leaves 17 at the left and (64 - 42) / 2 leaves 11 at the
    // top.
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
