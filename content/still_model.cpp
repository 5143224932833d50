/*
 * Turns a vehicle recipe into a display copy: the recipe's own build runs first, then a pass over
 * the finished object tree disables components, makes bodies kinematic and clears camera tags.
 */
#include "content/still_model.h"

#include "engine/audio.h"
#include "engine/physics.h"
#include "gameplay/t_player_controller.h"
#include "gameplay/vehicle/car_audio.h"
#include "gameplay/vehicle/car_audio_effects.h"
#include "gameplay/vehicle/offroad_car_controller.h"
#include "gameplay/wheel_hit_collider.h"

namespace content {

namespace {
// Visits the object and all its descendants. "CameraPoint" is matched as a prefix, so
// "CameraPoint2" is cleared too, while "MainCamera" must match exactly.
void untag(engine::SceneObject& object) {
  if (object.tag().starts_with("CameraPoint") || object.tag() == "MainCamera")
    object.setTag("Untagged");
  for (std::size_t i = 0; i < object.childCount(); ++i) untag(object.child(i));
}
}  // namespace

void keepStill(engine::SceneObject& model) {
  for (auto* c : model.componentsInChildren<OffroadCarController>(true)) c->setEnabled(false);
  for (auto* c : model.componentsInChildren<T_PlayerController>(true)) c->setEnabled(false);
  for (auto* c : model.componentsInChildren<CarAudio>(true)) c->setEnabled(false);
  for (auto* c : model.componentsInChildren<CarAudioEffects>(true)) c->setEnabled(false);
  for (auto* c : model.componentsInChildren<WheelHitCollider>(true)) c->setEnabled(false);
  for (auto* c : model.componentsInChildren<engine::AudioSource>(true)) c->setEnabled(false);
  for (auto* body : model.componentsInChildren<engine::RigidBody>(true)) body->setKinematic(true);
  untag(model);
}

engine::Template stillCopyOf(const engine::Template& recipe) {
  engine::Template still = recipe;
  // The original build function is captured by value, so the copy stays usable after `recipe` is
  // gone. It must run before keepStill, which only reaches components that already exist.
  still.build = [base = recipe.build](engine::SceneObject& root) {
    base(root);
    keepStill(root);
  };
  return still;
}

}  // namespace content
