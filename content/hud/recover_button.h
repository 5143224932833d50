#pragma once

#include "engine/scene_object.h"
#include "engine/ui.h"

namespace content {

// The round button that puts a vehicle on its side or stuck back on the road, in the HUD's
// recover slot among the driving controls (hidden with them); hidden until a recovery applies.
inline constexpr const char* kRecoverButtonName = "RecoverButton";
engine::Button& addRecoverButton(engine::SceneObject& controlsDialog);

}  // namespace content
