#pragma once

#include <epoxy/gl.h>

#include <memory>
#include <vector>

#include "platform/desktop/font_atlas.h"
#include "platform/desktop/gl_program.h"
#include "platform/desktop/gpu_cache.h"
#include "platform/ui/ui_layout.h"

namespace desktop {

// Draws the canvases' widgets over the 3D view, in hierarchy order, at the 1280 by 720
// reference scaled to the window.
class UiRenderer {
 public:
  explicit UiRenderer(GpuCache& cache);
  ~UiRenderer();
  UiRenderer(const UiRenderer&) = delete;
  UiRenderer& operator=(const UiRenderer&) = delete;

  // `hovered` is the object under the mouse, tinted like a highlighted button.
  void draw(const engine::UiViewport& viewport, const engine::SceneObject* hovered);
  bool hasFont() const { return font_ != nullptr; }

 private:
  struct Vertex {
    float x, y, u, v, r, g, b, a;
  };
  void drawElement(const engine::UiElement& element, const engine::UiViewport& viewport,
                   const engine::SceneObject* hovered);
  void drawImage(const engine::UiElement& element, const engine::Image& image, engine::Color tint,
                 const engine::UiViewport& viewport);
  void drawRawImage(const engine::UiElement& element, const engine::RawImage& raw,
                    const engine::UiViewport& viewport);
  void drawSlider(const engine::UiElement& element, const engine::Slider& slider,
                  const engine::UiViewport& viewport);
  void drawLabel(const engine::UiElement& element, const engine::TextLabel& label,
                 const engine::UiViewport& viewport);
  // A quad of the element's own space (reference pixels before its transform), uv corners
  // bottom-left then top-right.
  void quad(const engine::UiElement& element, const engine::Vec4& area, engine::Vec2 uv0,
            engine::Vec2 uv1, engine::Color color, GLuint texture, int mode,
            const engine::UiViewport& viewport);
  void flush();
  GLuint fontTexture();

  GpuCache& cache_;
  GlProgram program_;
  GLuint vertexArray_ = 0;
  GLuint vertexBuffer_ = 0;
  GLuint sampler_ = 0;
  std::vector<Vertex> vertices_;
  GLuint batchTexture_ = 0;
  int batchMode_ = 0;
  std::unique_ptr<FontAtlas> font_;
  GLuint fontTexture_ = 0;
  std::uint64_t fontRevision_ = 0;
  int fontHeight_ = 0;
};

}  // namespace desktop
