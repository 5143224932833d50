#pragma once

#include <epoxy/gl.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/desktop/font_atlas.h"
#include "platform/desktop/gpu_cache.h"
#include "platform/desktop/press_feedback.h"
#include "platform/desktop/render_target.h"
#include "platform/desktop/scene_fade.h"
#include "platform/desktop/ui_batch.h"
#include "platform/ui/ui_layout.h"

namespace desktop {

// The still picture standing in for the 3D view this frame, if any, and which one it is.
struct HeldView {
  RenderTarget* picture = nullptr;
  std::uint64_t taken = 0;
};

// Draws the canvases' widgets over the 3D view, in hierarchy order, at the 1280 by 720
// reference scaled to the window. Over a held view, what lies under a dialog's dimming layer,
// the layer too, is drawn into the still picture once it has faded in, and left out after: the
// software renderer then fills the screen once per frame behind a dialog, not three times.
class UiRenderer {
 public:
  explicit UiRenderer(GpuCache& cache);
  ~UiRenderer();
  UiRenderer(const UiRenderer&) = delete;
  UiRenderer& operator=(const UiRenderer&) = delete;

  // `hovered` is the object under the mouse, tinted like a highlighted button.
  void draw(const engine::UiViewport& viewport, const engine::SceneObject* hovered,
            HeldView held = {});
  // The dimming layer whose dialog's backdrop is in the held picture, or null.
  const engine::SceneObject* shadeInPicture() const { return inPicture_.shade; }
  void forgetPicture() { inPicture_ = {}; }
  bool hasFont() const { return font_ != nullptr; }

 private:
  // A quad of an element's own space (reference pixels before its transform).
  struct Quad {
    engine::Vec4 area;
    engine::Vec2 uv0{0, 1};  // bottom-left
    engine::Vec2 uv1{1, 0};  // top-right
    engine::Color bottom = engine::Color::white();
    engine::Color top = engine::Color::white();
  };
  void drawElement(const engine::UiElement& element, const engine::SceneObject* hovered);
  // Where drawing starts this frame: past the topmost dimming layer once what it covers is in
  // the held picture.
  std::size_t firstDrawn(const std::vector<engine::UiElement>& elements, std::size_t from,
                         const engine::SceneObject* hovered, const HeldView& held);
  void drawCover(float opacity);
  void drawImage(const engine::UiElement& element, const engine::Image& image, engine::Color color);
  void drawShadow(const engine::UiElement& element, const engine::Vec4& area,
                  const engine::ImageStyle& style, float alpha);
  void drawRawImage(const engine::UiElement& element, const engine::RawImage& raw);
  void drawSlider(const engine::UiElement& element, const engine::Slider& slider);
  void drawLabel(const engine::UiElement& element, const engine::TextLabel& label);
  // How far the label's halo reaches past the glyphs' outline, in the atlas's distance units.
  float haloReach(const engine::TextLabel& label) const;
  void flat(const engine::UiElement& element, const Quad& quad);
  void textured(const engine::UiElement& element, const Quad& quad, GLuint texture,
                UiProgram program);
  // What casts a shadow: where it lies from the shadow and its corner radius (reference pixels).
  struct Caster {
    engine::Vec2 offset;
    float radius;
  };
  // A rounded rectangle; a softness of a few pixels or more makes it a shadow, left out under
  // its caster.
  void shape(const engine::UiElement& element, const Quad& quad, float radius, float softness,
             const engine::ImageStyle& style, const Caster* caster = nullptr);
  // What every piece of one rounded rectangle shares; lengths in window pixels.
  struct ShapeOutline {
    Quad quad;
    engine::Vec2 centre;
    float radius, softness, outlineWidth;
    engine::Color outline;
    float outlineAlpha;
    float scale;  // window pixels per reference pixel
    const Caster* caster;
    engine::Color colourAt(float y) const;
  };
  void shapePiece(const engine::UiElement& element, const ShapeOutline& edge,
                  const engine::Vec4& piece);
  std::array<UiVertex, 4> corners(const engine::UiElement& element, const Quad& quad) const;
  // Window pixels per reference pixel of the element, as its transforms scale it.
  float pixelScale(const engine::UiElement& element) const;
  GLuint fontTexture();

  struct InPicture {
    const engine::SceneObject* shade = nullptr;
    std::uint64_t taken = 0;
  };
  InPicture inPicture_;
  GpuCache& cache_;
  UiBatch batch_;
  PressFeedback feedback_;
  engine::UiViewport viewport_;
  std::unique_ptr<FontAtlas> font_;
  GLuint fontTexture_ = 0;
  std::uint64_t fontRevision_ = 0;
  int fontHeight_ = 0;
};

}  // namespace desktop
