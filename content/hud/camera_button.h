#pragma once

#include "engine/scene_object.h"
#include "engine/ui.h"

namespace content {

// The round button that switches to the next camera, in the HUD's camera slot under pause,
// among the driving controls (hidden with them).
inline constexpr const char* kCameraButtonName = "CameraBtn";
engine::Button& addCameraButton(engine::SceneObject& controlsDialog);

}  // namespace content
