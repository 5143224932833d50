#pragma once

#include <epoxy/gl.h>

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/camera.h"
#include "engine/ref.h"
#include "engine/scene.h"
#include "platform/desktop/gl_program.h"
#include "platform/desktop/render_quality.h"
#include "platform/desktop/render_target.h"
#include "platform/desktop/scene_renderer.h"

namespace desktop {

// A paused level switches its camera off; instead of going black the screen keeps the last
// view as a still picture under the pause dialog. The picture is drawn once, from the cameras
// of the last frame that had any, the first time a frame comes without them, and kept while
// those cameras stay off (another camera coming on meanwhile, as the tuning stage's does, leaves
// it be). A new scene or one of its cameras coming back on drops it. While a dialog dims the
// screen the view is held the same way, taken from the cameras that are on, so the software
// renderer draws the world once rather than every frame behind the dialog.
class PausedStill {
 public:
  PausedStill();
  ~PausedStill();
  PausedStill(const PausedStill&) = delete;
  PausedStill& operator=(const PausedStill&) = delete;

  // True when the still stands in for the 3D view of `frame`, taking the picture if it has
  // none of the window's size; show() then draws it into the bound framebuffer.
  bool holds(const SceneFrame& frame, engine::Vec2 window, const RenderQuality& quality,
             SceneRenderer& scene, const engine::Scene* activeScene, bool dialogShown);
  void show(engine::Vec2 window);
  // The picture last drawn, which others may draw into (null when there is none), and a count
  // of the pictures taken, telling a new one from the old.
  RenderTarget* picture() const { return picture_.get(); }
  std::uint64_t picturesTaken() const { return picturesTaken_; }
  // Drops the picture: the next frame held takes a new one.
  void forget() { picture_.reset(); }

 private:
  void remember(const SceneFrame& frame, const engine::Scene* activeScene);
  bool anyCameraBackOn() const;
  bool capture(const SceneFrame& frame, engine::Vec2 window, const RenderQuality& quality,
               SceneRenderer& scene);

  std::vector<std::pair<engine::Ref<engine::Camera>, engine::Mat4>> cameras_;
  const engine::Scene* scene_ = nullptr;
  std::unique_ptr<RenderTarget> picture_;
  std::uint64_t picturesTaken_ = 0;
  GlProgram program_;
  GLuint emptyArray_ = 0;
};

}  // namespace desktop
