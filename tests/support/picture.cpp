/*
 * Decodes PNG files into RGBA8 pixels, answers colour questions about them, and rewrites the size
 * in a PNG's header. The region measures read each pixel through one clamped lookup, so a
 * rectangle reaching past the edge counts border pixels again rather than failing. Alpha stays in
 * the buffer but enters no colour or comparison.
 */
#include "tests/support/picture.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include <zlib.h>

#include "platform/video/image_codec.h"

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
  // Checks the member because the parameter has already been moved from. Four bytes a pixel: a 2
  // by 3 picture needs 24, and surplus bytes are accepted.
  if (pixels_.size() < static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4)
    throw std::invalid_argument("too few pixels for the picture's size");
}

Picture Picture::load(const std::filesystem::path& png) {
  std::ifstream in(png, std::ios::binary);
  const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                        std::istreambuf_iterator<char>());
  std::string why;
  auto image = engine::decodeImage(bytes, &why);
  if (!image) throw std::runtime_error("cannot read " + png.string() + ": " + why);
  return {image->width, image->height, std::move(image->rgba)};
}

Rgb Picture::at(int x, int y) const {
  // The picture must be at least one pixel wide and high, since clamp needs its upper bound not to
  // fall below 0.
  x = std::clamp(x, 0, width_ - 1);
  y = std::clamp(y, 0, height_ - 1);
  // In a picture 10 wide, (3, 2) is pixel 23 and starts at byte 92.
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
  // An empty rectangle gives black instead of dividing by zero.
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

namespace {
void putBigEndian(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t value) {
  for (int i = 0; i < 4; ++i)
    bytes.at(at + static_cast<std::size_t>(i)) = static_cast<std::uint8_t>(value >> (24 - 8 * i));
}
}  // namespace

std::vector<std::uint8_t> pngClaimingSize(std::vector<std::uint8_t> png, std::uint32_t width,
                                          std::uint32_t height) {
  // Signature (8), IHDR length (4), "IHDR" (4), 13 bytes of header, then its checksum.
  constexpr std::size_t kType = 12;
  constexpr std::size_t kHeaderBytes = 13;
  putBigEndian(png, 16, width);
  putBigEndian(png, 20, height);
  // The checksum covers the type and the header but not the length, so it runs over bytes 12 to 28
  // and is stored at 29. It has to follow both size writes.
  const auto crc = crc32(0, png.data() + kType, static_cast<uInt>(4 + kHeaderBytes));
  putBigEndian(png, kType + 4 + kHeaderBytes, static_cast<std::uint32_t>(crc));
  return png;
}
