#include "content/hud/recover_button.h"

#include "content/hud/round_button.h"

namespace content {

engine::Button& addRecoverButton(engine::SceneObject& controlsDialog) {
  // A warm tone over the pause button's neutral one: it shows up only when the run needs it.
  engine::Button& recover = hud::roundButton(controlsDialog, kRecoverButtonName, Icon::Recover,
                                             hud::kRecover, theme::Tone::Primary, 0.55f);
  recover.object().setActive(false);
  return recover;
}

}  // namespace content
