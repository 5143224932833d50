#pragma once

#include <epoxy/gl.h>

#include <cstdint>
#include <filesystem>
#include <vector>

namespace desktop {

// A framebuffer of its own size (colour and depth), for screenshots at any window size.
class RenderTarget {
 public:
  // With `sampled`, the colour is a texture that can be drawn elsewhere (colourTexture()).
  RenderTarget(int width, int height, bool sampled = false);
  ~RenderTarget();
  RenderTarget(const RenderTarget&) = delete;
  RenderTarget& operator=(const RenderTarget&) = delete;

  void bind() const;
  int width() const { return width_; }
  int height() const { return height_; }
  GLuint colourTexture() const { return texture_; }
  // RGBA8 pixels, top row first.
  std::vector<std::uint8_t> readPixels() const;

 private:
  int width_;
  int height_;
  GLuint framebuffer_ = 0;
  GLuint colour_ = 0;
  GLuint depth_ = 0;
  GLuint texture_ = 0;
};

// Reads the bound framebuffer's pixels (RGBA8, top row first).
std::vector<std::uint8_t> readFramebuffer(int width, int height);
// Writes RGBA8 pixels (top row first) as a PNG; false when the file cannot be written.
bool writePng(const std::filesystem::path& path, int width, int height,
              const std::vector<std::uint8_t>& pixels);

}  // namespace desktop
