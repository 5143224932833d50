#include "content/hud/camera_button.h"

#include "content/hud/hud_layout.h"
#include "content/ui_kit.h"

namespace content {

engine::Button& addCameraButton(engine::SceneObject& controlsDialog) {
  engine::Button& camera = iconButton(controlsDialog, kCameraButtonName, Icon::Camera, {0, 0},
                                      hud::kCamera.size, theme::Tone::Neutral, 0.5f);
  hud::place(camera.object(), hud::kCamera);
  camera.object().component<engine::Image>()->style.cornerRadius = hud::kCamera.size.x / 2;
  return camera;
}

}  // namespace content
