#include "content/hud/recover_button.h"

#include "content/hud/hud_layout.h"
#include "content/ui_kit.h"

namespace content {

engine::Button& addRecoverButton(engine::SceneObject& controlsDialog) {
  // A warm tone over the pause button's neutral one: it shows up only when the run needs it.
  engine::Button& recover = iconButton(controlsDialog, kRecoverButtonName, Icon::Recover, {0, 0},
                                       hud::kRecover.size, theme::Tone::Primary, 0.55f);
  hud::place(recover.object(), hud::kRecover);
  recover.object().component<engine::Image>()->style.cornerRadius = hud::kRecover.size.x / 2;
  recover.object().setActive(false);
  return recover;
}

}  // namespace content
