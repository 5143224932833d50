#include "platform/desktop/frame_renderer.h"

#include "engine/device.h"

namespace desktop {

FrameRenderer::FrameRenderer(engine::Runtime& runtime)
    : runtime_(runtime),
      history_(runtime.service<PoseHistory>()),
      cache_(std::make_unique<GpuCache>()),
      scene_(std::make_unique<SceneRenderer>(*cache_)),
      ui_(std::make_unique<UiRenderer>(*cache_)) {}

FrameRenderer::~FrameRenderer() = default;

void FrameRenderer::render(engine::Vec2 pixels, const engine::SceneObject* hovered) {
  const SceneFrame frame = collectScene(&history_);
  scene_->draw(frame, pixels, renderQuality(runtime_.device().qualityLevel));
  ui_->draw(engine::UiViewport::fit(pixels), hovered);
  if (++frames_ % 120 == 0) cache_->collect();
}

}  // namespace desktop
