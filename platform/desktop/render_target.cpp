/*
 * Owns an offscreen framebuffer and turns framebuffer contents into PNG files. The constructor
 * builds a depth renderbuffer plus one colour attachment, a texture or a renderbuffer, and the
 * destructor frees them, so both need a current GL context. readPixels() binds the target and
 * hands over to readFramebuffer(), which reads whatever is bound and flips it. The result goes to
 * writePng() with the same width and height.
 */
#include "platform/desktop/render_target.h"

#include <stb_image_write.h>

#include <algorithm>
#include <stdexcept>

namespace desktop {

RenderTarget::RenderTarget(int width, int height, bool sampled) : width_(width), height_(height) {
  if (width <= 0 || height <= 0)
    throw std::invalid_argument("a render target needs a positive size");
  glGenFramebuffers(1, &framebuffer_);
  glGenRenderbuffers(1, &depth_);
  glBindRenderbuffer(GL_RENDERBUFFER, depth_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  if (sampled) {
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // No mipmaps are made, so the minifying filter has to be one that needs none; GL's default
    // would leave the texture incomplete.
    const GLint f = GL_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, f);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, f);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_, 0);
  } else {
    glGenRenderbuffers(1, &colour_);
    glBindRenderbuffer(GL_RENDERBUFFER, colour_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour_);
  }
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
  const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
  // Leaves the default framebuffer bound, whatever the caller had bound before.
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  if (status != GL_FRAMEBUFFER_COMPLETE)
    throw std::runtime_error("the offscreen framebuffer is incomplete");
}

// One of colour_ and texture_ is still 0 here, and GL ignores 0 in a delete.
RenderTarget::~RenderTarget() {
  glDeleteFramebuffers(1, &framebuffer_);
  glDeleteRenderbuffers(1, &colour_);
  glDeleteRenderbuffers(1, &depth_);
  glDeleteTextures(1, &texture_);
}

void RenderTarget::bind() const {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
}

std::vector<std::uint8_t> RenderTarget::readPixels() const {
  bind();
  return readFramebuffer(width_, height_);
}

std::vector<std::uint8_t> readFramebuffer(int width, int height) {
  const auto rowBytes = static_cast<std::size_t>(width) * 4;
  std::vector<std::uint8_t> bottomUp(rowBytes * static_cast<std::size_t>(height));
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
  std::vector<std::uint8_t> topDown(bottomUp.size());
  // GL's first row is the bottom one. With height 3, row 0 is copied from source row 2 and row 2
  // from source row 0.
  for (int row = 0; row < height; ++row)
    std::copy_n(bottomUp.begin() + static_cast<long>(rowBytes) * (height - 1 - row), rowBytes,
                topDown.begin() + static_cast<long>(rowBytes) * row);
  // The window's alpha is whatever blending left there; a picture is opaque.
  for (std::size_t i = 3; i < topDown.size(); i += 4) topDown[i] = 255;
  return topDown;
}

bool writePng(const std::filesystem::path& path, int width, int height,
              const std::vector<std::uint8_t>& pixels) {
  // Too short a buffer is refused, as the PNG writer reads width * height * 4 bytes.
  if (pixels.size() < static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4)
    return false;
  return stbi_write_png(path.c_str(), width, height, 4, pixels.data(), width * 4) != 0;
}

}  // namespace desktop
