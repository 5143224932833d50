/*
 * Draws a frame in two steps. drawWorld() collects the scene and decides whether a paused still, a
 * reduced view or a full draw supplies the 3D picture; drawPicture() carries that choice out, then
 * adds widgets and panels. The choice passes between them in members, so drawWorld() has to run
 * first.
 */
#include "platform/desktop/frame_renderer.h"

#include "engine/device.h"
#include "engine/gui.h"
#include "engine/time.h"

namespace desktop {

// scene_ and ui_ are built from *cache_, so cache_ must stay declared before them: members are
// made in declaration order and destroyed in reverse.
FrameRenderer::FrameRenderer(engine::Runtime& runtime)
    : runtime_(runtime),
      history_(runtime.service<PoseHistory>()),
      cache_(std::make_unique<GpuCache>()),
      scene_(std::make_unique<SceneRenderer>(*cache_)),
      ui_(std::make_unique<UiRenderer>(*cache_)),
      overlay_(std::make_unique<GuiOverlay>()),
      still_(std::make_unique<PausedStill>()) {
  const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  const std::string renderer = name ? name : "";
  for (const char* soft : {"llvmpipe", "softpipe", "SwiftShader", "Software"})
    software_ = software_ || renderer.find(soft) != std::string::npos;
}

FrameRenderer::~FrameRenderer() = default;

void FrameRenderer::render(engine::Vec2 pixels, const engine::SceneObject* hovered) {
  drawWorld(pixels);
  drawPicture(hovered);
}

void FrameRenderer::drawWorld(engine::Vec2 pixels) {
  runtime_.prepareDrawing();
  frame_ = collectScene(&history_);
  quality_ = renderQuality(runtime_.device().qualityLevel, software_);
  pixels_ = pixels;
  const engine::SceneObject* shade = engine::topmostShade();
  // A picture holding another dialog's backdrop shows no more what lies under this one.
  if (ui_->shadeInPicture() && ui_->shadeInPicture() != shade) {
    still_->forget();
    ui_->forgetPicture();
  }
  // Asked only after the forgetting above, so a picture holding another dialog's backdrop is gone
  // by then.
  held_ =
      still_->holds(frame_, pixels, quality_, *scene_, runtime_.activeScene(), shade != nullptr);
  reduced_ = !held_ && scene_->reduces(frame_, pixels, quality_);
  if (reduced_) scene_->drawReducedView(frame_, pixels, quality_);
}

void FrameRenderer::drawPicture(const engine::SceneObject* hovered) {
  if (held_)
    still_->show(pixels_);
  else if (reduced_)
    scene_->showReducedView(pixels_);
  else
    scene_->draw(frame_, pixels_, quality_);
  const auto viewport = engine::UiViewport::fit(pixels_);
  ui_->draw(viewport, hovered,
            held_ ? HeldView{still_->picture(), still_->picturesTaken()} : HeldView{});
  overlay_->draw(engine::Gui::recorded(), viewport, engine::Time::unscaledFrameDuration());
  // Sweeps on frames 120, 240 and so on, after drawing, when this frame's cache entries are no
  // longer in use.
  if (++frames_ % 120 == 0) {
    cache_->collect();
    scene_->collect();
  }
}

}  // namespace desktop
