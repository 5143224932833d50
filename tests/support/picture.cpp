#include "tests/support/picture.h"

#include <stb_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>

float Rgb::distance(const Rgb& other) const {
  return std::sqrt((r - other.r) * (r - other.r) + (g - other.g) * (g - other.g) +
                   (b - other.b) * (b - other.b));
}

std::string Rgb::text() const {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "(%.0f, %.0f, %.0f)", r, g, b);
  return buffer;
}

Picture::Picture(int width, int height, std::vector<std::uint8_t> pixels)
    : width_(width), height_(height), pixels_(std::move(pixels)) {
  if (pixels_.size() < static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4)
    throw std::invalid_argument("too few pixels for the picture's size");
}

Picture Picture::load(const std::filesystem::path& png) {
  int w = 0, h = 0, channels = 0;
  unsigned char* data = stbi_load(png.c_str(), &w, &h, &channels, 4);
  if (!data) throw std::runtime_error("cannot read " + png.string());
  std::vector<std::uint8_t> pixels(data, data + static_cast<std::size_t>(w) * h * 4);
  stbi_image_free(data);
  return {w, h, std::move(pixels)};
}

Rgb Picture::at(int x, int y) const {
  x = std::clamp(x, 0, width_ - 1);
  y = std::clamp(y, 0, height_ - 1);
  const std::size_t i = (static_cast<std::size_t>(y) * width_ + x) * 4;
  return {static_cast<float>(pixels_[i]), static_cast<float>(pixels_[i + 1]),
          static_cast<float>(pixels_[i + 2])};
}

Rgb Picture::mean(int x, int y, int w, int h) const {
  Rgb sum;
  int count = 0;
  for (int row = y; row < y + h; ++row)
    for (int col = x; col < x + w; ++col, ++count) {
      const Rgb p = at(col, row);
      sum.r += p.r;
      sum.g += p.g;
      sum.b += p.b;
    }
  if (count == 0) return sum;
  return {sum.r / count, sum.g / count, sum.b / count};
}

float Picture::share(int x, int y, int w, int h, const Rgb& colour, float tolerance) const {
  int inside = 0, count = 0;
  for (int row = y; row < y + h; ++row)
    for (int col = x; col < x + w; ++col, ++count)
      inside += at(col, row).distance(colour) <= tolerance;
  return count ? static_cast<float>(inside) / static_cast<float>(count) : 0;
}
