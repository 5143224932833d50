/*
 * Paints the ad poster and the truck pixel by pixel from formulas, so neither needs an image file.
 * dune() sets the ground line both for the trail drawn on the poster and for adTrailDepth, which
 * lets a truck laid over the poster follow the painted ground.
 */
#include "platform/sim/ad_creative.h"

#include <algorithm>
#include <cmath>

#include "engine/color.h"

namespace engine::sim {

namespace {
constexpr int kPosterWidth = 480;
constexpr int kPosterHeight = 270;
constexpr int kTruckWidth = 128;
constexpr int kTruckHeight = 72;

void put(Texture& t, int x, int y, Color c) {
  if (x < 0 || y < 0 || x >= t.width() || y >= t.height()) return;
  // Four bytes a pixel, row by row: in a texture 480 wide, x = 2 and y = 1 start at byte (480 + 2)
  // * 4 = 1928.
  const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(t.width()) +
                         static_cast<std::size_t>(x)) *
                        4;
  const float channels[4] = {c.r, c.g, c.b, c.a};
  // Clamped first, because a value outside 0 to 255 doesn't fit the byte.
  for (std::size_t k = 0; k < 4; ++k)
    t.pixels()[i + k] = static_cast<std::uint8_t>(std::clamp(channels[k], 0.0f, 1.0f) * 255.0f);
}

Color rgb(unsigned hex) {
  return {static_cast<float>((hex >> 16) & 0xFF) / 255.0f,
          static_cast<float>((hex >> 8) & 0xFF) / 255.0f, static_cast<float>(hex & 0xFF) / 255.0f,
          1};
}

// Heights of the ground lines, in rows from the top, at a column.
float hills(float x) {
  return 150 + 14 * std::sin(x * 0.013f) + 8 * std::sin(x * 0.041f + 1.3f);
}
// Stays within 196 plus or minus 21, so rows 175 to 217. The hills reach down to row 172 at most,
// so the dune line is below them in every column.
float dune(float x) {
  return 196 + 16 * std::sin(x * 0.009f + 2.0f) + 5 * std::sin(x * 0.05f);
}

void drawPoster(Texture& t) {
  const Color zenith = rgb(0x3F7FCF), horizon = rgb(0xBFD8EE), sun = rgb(0xFFF1D6);
  const Color grass = rgb(0x5E7F3A), sand = rgb(0xC9B07A), trail = rgb(0x9C7A54);
  for (int y = 0; y < kPosterHeight; ++y)
    for (int x = 0; x < kPosterWidth; ++x) {
      const auto fx = static_cast<float>(x), fy = static_cast<float>(y);
      Color c = lerp(zenith, horizon, fy / 170.0f);
      const float toSun = std::hypot(fx - 380, fy - 60);
      // Full sun within 12 pixels of its centre, fading to nothing at 42.
      c = lerp(c, sun, std::clamp(1.4f - toSun / 30.0f, 0.0f, 1.0f));
      // Each layer paints over the one before, so hills, sand and trail must come in this order.
      if (fy > hills(fx)) c = lerp(grass, rgb(0x4A6A2E), (fy - hills(fx)) / 60.0f);
      if (fy > dune(fx)) c = lerp(sand, rgb(0xA88F5C), (fy - dune(fx)) / 80.0f);
      // A band about 12 rows high, centred 18 rows below the dune line. adTrailDepth adds the same
      // 18, so change both together.
      if (std::abs(fy - dune(fx) - 18) < 6) c = lerp(c, trail, 0.8f);
      put(t, x, y, c);
    }
}

bool inWheel(float x, float y, float cx) {
  // The wheels' centres are on row 54 and reach to row 70, just inside the 72 rows.
  return std::hypot(x - cx, y - 54) < 16;
}

void drawTruck(Texture& t) {
  const Color paint = rgb(0xF29A1D), dark = rgb(0x1E1E1E), glass = rgb(0x1B2630);
  const Color rim = rgb(0xB8B8B8);
  for (int y = 0; y < kTruckHeight; ++y)
    for (int x = 0; x < kTruckWidth; ++x) {
      const auto fx = static_cast<float>(x), fy = static_cast<float>(y);
      // Pixels that no shape covers stay clear. Later shapes win, so the window cuts into the cab
      // and the wheels cover the body.
      Color c = Color::clear();
      if (fy > 24 && fy < 48 && fx > 6 && fx < 122) c = paint;  // bed and hood
      if (fy > 6 && fy <= 26 && fx > 44 && fx < 92) c = paint;  // cab
      if (fy > 10 && fy < 24 && fx > 50 && fx < 86) c = glass;  // window
      if (fy > 2 && fy < 8 && fx > 54 && fx < 90) c = dark;     // roof rack
      for (float cx : {32.0f, 98.0f})
        if (inWheel(fx, fy, cx)) c = std::hypot(fx - cx, fy - 54) < 7 ? rim : dark;
      put(t, x, y, c);
    }
}
}  // namespace

// 0 is the poster's top and 1 its bottom, whatever size it is shown at. At the left edge the trail
// is at about (210.5 + 18) / 270 = 0.85.
float adTrailDepth(float across) {
  return (dune(across * kPosterWidth) + 18) / kPosterHeight;
}

std::shared_ptr<Texture> adPoster() {
  return Texture::procedural("ad-poster-1", kPosterWidth, kPosterHeight, drawPoster);
}

std::shared_ptr<Texture> adTruck() {
  return Texture::procedural("ad-truck-1", kTruckWidth, kTruckHeight, drawTruck);
}

}  // namespace engine::sim
