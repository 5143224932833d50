// Draws the game's application icon (a tyre before mountains under an evening sky) and
// writes it as a PNG: the package ships a picture made by our own code, not a borrowed one.
#include <stb_image_write.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

constexpr int kSize = 256;

struct Colour {
  float r, g, b;
};

Colour mix(Colour a, Colour b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

// Coverage of a shape from its signed distance in pixels (negative inside): smooth edges.
float cover(float distance) {
  return std::clamp(0.5f - distance, 0.0f, 1.0f);
}

float roundedSquare(float x, float y, float half, float radius) {
  const float qx = std::abs(x) - half + radius, qy = std::abs(y) - half + radius;
  const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
  return outside + std::min(std::max(qx, qy), 0.0f) - radius;
}

// Mountains as the distance above a jagged ridge line (negative below it).
float ridge(float x, float y) {
  const float peaks = 150 - 55 * std::max(0.0f, 1 - std::abs(x - 80) / 70) -
                      75 * std::max(0.0f, 1 - std::abs(x - 170) / 80);
  return peaks - y;
}

// A tyre: a dark ring with tread blocks, a grey rim and hub.
float tyre(float x, float y, float& shade) {
  const float dx = x - 150, dy = y - 178;
  const float r = std::hypot(dx, dy);
  const float angle = std::atan2(dy, dx);
  const float tread = 4.0f * (std::cos(angle * 16) > 0.2f ? 1.0f : 0.0f);
  shade = r < 34 ? (r < 14 ? 0.55f : 0.75f) : 0.12f;
  return r - (64 + tread);
}

std::array<float, 4> pixel(float x, float y) {
  const Colour top{0.16f, 0.22f, 0.45f}, horizon{0.98f, 0.62f, 0.25f};
  Colour c = mix(top, horizon, std::clamp(y / 170.0f, 0.0f, 1.0f));
  const float sun = cover(std::hypot(x - 190, y - 80) - 26);
  c = mix(c, {1.0f, 0.86f, 0.45f}, sun);
  c = mix(c, {0.32f, 0.22f, 0.2f}, cover(ridge(x, y)));
  c = mix(c, {0.45f, 0.3f, 0.16f}, cover(196 - y));  // the muddy track
  float shade = 0;
  const float tyreCover = cover(tyre(x, y, shade));
  c = mix(c, {shade, shade, shade * 1.05f}, tyreCover);
  const float alpha = cover(roundedSquare(x - 128, y - 128, 120, 36));
  return {c.r, c.g, c.b, alpha};
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s ICON.png\n", argv[0]);
    return 2;
  }
  std::vector<unsigned char> image(kSize * kSize * 4);
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      const auto p = pixel(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
      for (int k = 0; k < 4; ++k)
        image[(y * kSize + x) * 4 + k] =
            static_cast<unsigned char>(std::lround(std::clamp(p[k], 0.0f, 1.0f) * 255));
    }
  if (!stbi_write_png(argv[1], kSize, kSize, 4, image.data(), kSize * 4)) {
    std::fprintf(stderr, "cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
