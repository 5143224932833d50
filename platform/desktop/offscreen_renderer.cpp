/*
 * Draws game frames into a framebuffer and hands them out as pixels or a PNG file. save() builds
 * on render(), which builds on draw(), and draw() makes this object's own GL context current
 * first.
 */
#include "platform/desktop/offscreen_renderer.h"

#include <SDL.h>

#include "platform/desktop/frame_renderer.h"
#include "platform/desktop/gl_window.h"
#include "platform/desktop/render_target.h"

namespace desktop {

// The window comes first because it brings the GL context. Its small size does not limit the
// pictures, which go to `target_`.
OffscreenRenderer::OffscreenRenderer(engine::Runtime& runtime) {
  WindowOptions options;
  options.offscreen = true;
  options.width = 64;
  options.height = 64;
  window_ = std::make_unique<GlWindow>(options);
  renderer_ = std::make_unique<FrameRenderer>(runtime);
}

// GL objects must be freed while their context is current, so both go before the window does.
OffscreenRenderer::~OffscreenRenderer() {
  SDL_GL_MakeCurrent(window_->handle(), window_->context());
  target_.reset();
  renderer_.reset();
}

void OffscreenRenderer::draw(int width, int height) {
  SDL_GL_MakeCurrent(window_->handle(), window_->context());
  // The target is kept while the size stays the same, so repeated pictures do not allocate a new
  // one.
  if (!target_ || target_->width() != width || target_->height() != height)
    target_ = std::make_unique<RenderTarget>(width, height);
  target_->bind();
  renderer_->render({static_cast<float>(width), static_cast<float>(height)});
  glFinish();
}

std::vector<std::uint8_t> OffscreenRenderer::render(int width, int height) {
  draw(width, height);
  auto pixels = target_->readPixels();
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  return pixels;
}

std::string OffscreenRenderer::save(const std::filesystem::path& file, int width, int height) {
  const auto pixels = render(width, height);
  if (file.has_parent_path()) {
    // A directory that cannot be made is not reported here; the write that follows fails and gives
    // the message.
    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);
  }
  if (!writePng(file, width, height, pixels)) return "cannot write the screenshot " + file.string();
  return {};
}

}  // namespace desktop
