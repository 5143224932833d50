#pragma once

#include <memory>

#include "engine/scene_object.h"
#include "platform/desktop/gpu_cache.h"
#include "platform/desktop/gui_overlay.h"
#include "platform/desktop/paused_still.h"
#include "platform/desktop/scene_renderer.h"
#include "platform/desktop/ui_renderer.h"
#include "platform/render/pose_history.h"

namespace desktop {

// Draws one whole frame of the running game into the bound framebuffer: the cameras' 3D
// views, then the widgets, then the developer panels. Needs a current OpenGL context for its whole
// life.
class FrameRenderer {
 public:
  explicit FrameRenderer(engine::Runtime& runtime);
  ~FrameRenderer();

  // A whole frame: drawWorld() and drawPicture() at once.
  void render(engine::Vec2 pixels, const engine::SceneObject* hovered = nullptr);
  // The part of a frame that goes into targets of the renderer's own, leaving the bound
  // framebuffer as it is: the window may still be showing the last frame meanwhile.
  void drawWorld(engine::Vec2 pixels);
  // The rest, into the bound framebuffer: the 3D view, the widgets and the developer panels.
  // The game must not change between the two.
  void drawPicture(const engine::SceneObject* hovered = nullptr);
  GuiOverlay& overlay() { return *overlay_; }
  const SceneRenderer& scene() const { return *scene_; }
  bool hasFont() const { return ui_->hasFont(); }

 private:
  engine::Runtime& runtime_;
  PoseHistory& history_;
  std::unique_ptr<GpuCache> cache_;
  std::unique_ptr<SceneRenderer> scene_;
  std::unique_ptr<UiRenderer> ui_;
  std::unique_ptr<GuiOverlay> overlay_;
  std::unique_ptr<PausedStill> still_;
  SceneFrame frame_;
  RenderQuality quality_;
  engine::Vec2 pixels_{};
  bool held_ = false;     // the paused still stands in for the 3D view
  bool reduced_ = false;  // the 3D view is drawn, at its reduced size, waiting to be scaled up
  long long frames_ = 0;
  bool software_ = false;  // Mesa's software renderer: see renderQuality
};

}  // namespace desktop
