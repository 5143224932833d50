/*
 * Builds the camera button with the shared round-button helper and returns it to the caller.
 */
#include "content/hud/camera_button.h"

#include "content/hud/round_button.h"

namespace content {

engine::Button& addCameraButton(engine::SceneObject& controlsDialog) {
  return hud::roundButton(controlsDialog, kCameraButtonName, Icon::Camera, hud::kCamera,
                          theme::Tone::Neutral, 0.5f);
}

}  // namespace content
