#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime.h"

namespace desktop {

class GlWindow;
class FrameRenderer;
class RenderTarget;

// Pictures of the running game without any display: SDL's offscreen driver, an EGL context
// and a framebuffer of the picture's size. Made on first use, as a service of the runtime.
class OffscreenRenderer : public engine::Service {
 public:
  explicit OffscreenRenderer(engine::Runtime& runtime);
  ~OffscreenRenderer() override;

  // Draws the game as it is now and waits until the drawing is done (benchmarks).
  void draw(int width, int height);
  // RGBA8 pixels, top row first, of the game as it is now.
  std::vector<std::uint8_t> render(int width, int height);
  // An empty text on success, else what went wrong.
  std::string save(const std::filesystem::path& file, int width = 1280, int height = 720);
  FrameRenderer& frameRenderer() { return *renderer_; }

 private:
  std::unique_ptr<GlWindow> window_;
  std::unique_ptr<FrameRenderer> renderer_;
  std::unique_ptr<RenderTarget> target_;
};

}  // namespace desktop
