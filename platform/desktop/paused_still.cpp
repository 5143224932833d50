/*
 * Keeps a picture of the 3D view and shows it in place of drawing the world again. holds() decides
 * for each frame whether the picture stands in, and it either remembers the live cameras for later
 * or has capture() draw the scene into a texture of the window's size. show() then puts that
 * texture on screen, so it may be called only after holds() has returned true. The remembered
 * cameras serve two ends: they supply the view once they are off, and their return drops the
 * picture.
 */
#include "platform/desktop/paused_still.h"

#include "engine/scenes.h"
#include "platform/desktop/shaders.h"

namespace desktop {

namespace {
// An inactive object ends the search for its whole branch, so only cameras that are themselves
// disabled on active objects are found.
void collectSwitchedOff(engine::SceneObject& object, std::vector<CameraView>& out) {
  if (!object.activeInHierarchy()) return;
  if (auto* camera = object.component<engine::Camera>(); camera && !camera->enabled()) {
    // Built from position and rotation alone, since a CameraView's pose must carry no scale.
    const engine::Transform& t = object.transform();
    out.push_back(
        {camera, glm::translate(engine::Mat4(1.0f), t.position()) * glm::mat4_cast(t.rotation())});
  }
  for (std::size_t i = 0; i < object.childCount(); ++i) collectSwitchedOff(object.child(i), out);
}

// The cameras the game has switched off where they stand: what the screen showed last when no
// frame with them was drawn (pictures of a paused game taken on their own).
std::vector<CameraView> switchedOffCameras() {
  std::vector<CameraView> cameras;
  for (engine::SceneObject* root : engine::Scenes::rootObjects())
    collectSwitchedOff(*root, cameras);
  return cameras;
}
}  // namespace

PausedStill::PausedStill() : program_(shaders::kScaleVertex, shaders::kScaleFragment, "still") {
  glGenVertexArrays(1, &emptyArray_);
}

PausedStill::~PausedStill() {
  glDeleteVertexArrays(1, &emptyArray_);
}

// Poses are copied so that the view stays where it was last drawn. A camera may be gone by the
// time its entry is used, which is why the readers test the reference first.
void PausedStill::remember(const SceneFrame& frame, const engine::Scene* activeScene) {
  cameras_.clear();
  for (const CameraView& view : frame.cameras)
    cameras_.emplace_back(const_cast<engine::Camera*>(view.camera), view.pose);
  scene_ = activeScene;
}

bool PausedStill::anyCameraBackOn() const {
  for (const auto& [camera, pose] : cameras_)
    if (camera && camera->isActiveAndEnabled()) return true;
  return false;
}

// Views are tried in order: the frame's own cameras, the remembered ones, then those switched off
// in the scene. With none of them it returns false and leaves an existing picture as it was.
bool PausedStill::capture(const SceneFrame& frame, engine::Vec2 window,
                          const RenderQuality& quality, SceneRenderer& scene) {
  SceneFrame still = frame;
  if (still.cameras.empty())
    for (const auto& [camera, pose] : cameras_)
      if (camera) still.cameras.push_back({camera.get(), pose});
  if (still.cameras.empty()) still.cameras = switchedOffCameras();
  if (still.cameras.empty()) return false;
  // The caller's framebuffer is noted here and bound again after drawing, as show() draws into
  // whatever is bound.
  GLint target = 0;
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &target);
  picture_ =
      std::make_unique<RenderTarget>(static_cast<int>(window.x), static_cast<int>(window.y), true);
  picture_->bind();
  ++picturesTaken_;
  scene.draw(still, window, quality);
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(target));
  return true;
}

bool PausedStill::holds(const SceneFrame& frame, engine::Vec2 window, const RenderQuality& quality,
                        SceneRenderer& scene, const engine::Scene* activeScene, bool dialogShown) {
  // The old scene's cameras go together with its picture, so capture() cannot fall back on them.
  if (activeScene != scene_) {
    picture_.reset();
    cameras_.clear();
    scene_ = activeScene;
  }
  const bool live = !frame.cameras.empty();
  if (live && !dialogShown) {
    // While a picture survives, remember() is skipped: cameras_ must go on naming the cameras it
    // was taken with, or another live camera would count as their return.
    if (picture_ && anyCameraBackOn()) picture_.reset();
    if (!picture_) remember(frame, activeScene);
    return false;
  }
  // Held under a dialog: the cameras it was taken with, still on, drop it once the dialog goes.
  if (live && !picture_) remember(frame, activeScene);
  // A resized window fails this test and leads to a new picture.
  const bool sized = picture_ && picture_->width() == static_cast<int>(window.x) &&
                     picture_->height() == static_cast<int>(window.y);
  return sized || capture(frame, window, quality, scene);
}

void PausedStill::show(engine::Vec2 window) {
  // A textured triangle: Mesa's software framebuffer blit is far slower than drawing.
  glViewport(0, 0, static_cast<GLsizei>(window.x), static_cast<GLsizei>(window.y));
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDisable(GL_BLEND);
  program_.use();
  program_.set("uPicture", 0);
  glActiveTexture(GL_TEXTURE0);
  // With no sampler object bound, the texture's own filtering applies.
  glBindSampler(0, 0);
  glBindTexture(GL_TEXTURE_2D, picture_->colourTexture());
  glBindVertexArray(emptyArray_);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glBindVertexArray(0);
}

}  // namespace desktop
