#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// A rendered or saved picture (RGBA8, top row first) and the region checks screenshot tests
// make instead of comparing against golden images.
struct Rgb {
  float r = 0, g = 0, b = 0;
  float distance(const Rgb& other) const;
  std::string text() const;
};

class Picture {
 public:
  Picture(int width, int height, std::vector<std::uint8_t> pixels);
  static Picture load(const std::filesystem::path& png);
  int width() const { return width_; }
  int height() const { return height_; }
  // Pixel at (x, y) from the top-left corner, 0 to 255 per channel.
  Rgb at(int x, int y) const;
  // Mean colour of a rectangle given by its top-left corner and size.
  Rgb mean(int x, int y, int w, int h) const;
  // Share of a rectangle's pixels within `tolerance` of a colour.
  float share(int x, int y, int w, int h, const Rgb& colour, float tolerance) const;

 private:
  int width_;
  int height_;
  std::vector<std::uint8_t> pixels_;
};

// The PNG with its header rewritten to claim another size (checksum mended, as a hostile server
// would), the pixel data left as it was.
std::vector<std::uint8_t> pngClaimingSize(std::vector<std::uint8_t> png, std::uint32_t width,
                                          std::uint32_t height);
