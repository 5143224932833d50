#pragma once

#include <string>

#include "engine/audio.h"
#include "engine/ref.h"
#include "engine/scene_object.h"
#include "engine/ui.h"

// What the track and open-world HUDs both do to their authored references, any of which may
// be unset in a scene.
namespace HudActions {

inline constexpr int kCameraKey = 'c';

void show(const engine::Ref<engine::SceneObject>& object, bool visible);
void setMuted(const engine::Ref<engine::AudioSource>& source, bool muted);
void playOnce(const engine::Ref<engine::AudioSource>& source);
void setText(const engine::Ref<engine::TextLabel>& label, int value);
// Switches the camera component of the main camera object on or off.
// The camera button: the main camera's next view.
void nextCamera(const engine::Ref<engine::SceneObject>& camera);
// The C key and the gamepad button do what the camera button does, while it is shown.
void cameraKey(const engine::Ref<engine::SceneObject>& controls,
               const engine::Ref<engine::SceneObject>& camera);
void setCameraOn(const engine::Ref<engine::SceneObject>& camera, bool on);
// Freezes or releases a placed vehicle through its rigid body.
void setFrozen(const engine::Ref<engine::SceneObject>& vehicle, bool frozen);
// Shows the overlay, puts the time scale back to 1 and leaves through the loading screen.
void leaveTo(const engine::Ref<engine::SceneObject>& loadingOverlay, const std::string& scene);
// The integer preference as a flag: any non-zero value counts as set.
bool flag(const char* key);

}  // namespace HudActions
