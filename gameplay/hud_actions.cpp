/*
 * Small operations on scene references that do nothing when the reference, or the component they
 * look for on it, is missing. Callers can therefore pass unset references without checking.
 * Leaving a scene goes further: it also resets the time scale and hands over to the loading
 * manager.
 */
#include "gameplay/hud_actions.h"

#include "core/loading_manager.h"
#include "engine/camera.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/physics.h"
#include "engine/preferences.h"
#include "engine/scenes.h"
#include "engine/time.h"
#include "gameplay/offroad_camera_controller.h"

namespace HudActions {

void show(const engine::Ref<engine::SceneObject>& object, bool visible) {
  if (object) object->setActive(visible);
}

void setMuted(const engine::Ref<engine::AudioSource>& source, bool muted) {
  if (source) source->mute = muted;
}

void playOnce(const engine::Ref<engine::AudioSource>& source) {
  if (source) source->play();
}

void setText(const engine::Ref<engine::TextLabel>& label, int value) {
  if (label) label->text = std::to_string(value);
}

void nextCamera(const engine::Ref<engine::SceneObject>& camera) {
  if (!camera) return;
  if (auto* controller = camera->component<OffroadCameraController>()) controller->NextCamera();
}

void cameraKey(const engine::Ref<engine::SceneObject>& controls,
               const engine::Ref<engine::SceneObject>& camera) {
  // The controls must be active in the whole hierarchy, so a hidden parent also disables the key.
  if (engine::Input::keyDown(kCameraKey) && controls && controls->activeInHierarchy())
    nextCamera(camera);
}

void setCameraOn(const engine::Ref<engine::SceneObject>& camera, bool on) {
  if (!camera) return;
  // Disables the camera component alone; the object itself stays active, so its other components
  // are not switched off here.
  if (auto* view = camera->component<engine::Camera>()) view->setEnabled(on);
}

void setFrozen(const engine::Ref<engine::SceneObject>& vehicle, bool frozen) {
  if (!vehicle) return;
  if (auto* body = vehicle->component<engine::RigidBody>()) body->setKinematic(frozen);
}

void leaveTo(const engine::Ref<engine::SceneObject>& loadingOverlay, const std::string& scene) {
  show(loadingOverlay, true);
  // Time scale is global, so a paused game would otherwise carry its scale into the loading that
  // follows.
  engine::Time::setTimeScale(1);
  // Without a loading manager the scene is not left: the error is logged, with the overlay already
  // shown and the time scale already reset.
  if (LoadingManager::instance)
    LoadingManager::instance->LoadLevel(scene, engine::Scenes::activeSceneName());
  else
    engine::Log::error("No loading screen in this scene to load " + scene);
}

bool flag(const char* key) {
  // A negative value counts as set too.
  return engine::Preferences::getInt(key) != 0;
}

}  // namespace HudActions
