/*
 * Makes an icon button of the slot's size, moves it into the slot and rounds its corners by half
 * the width, a full circle when the slot is square.
 */
#include "content/hud/round_button.h"

namespace content::hud {

engine::Button& roundButton(engine::SceneObject& parent, const std::string& name, Icon icon,
                            const Slot& slot, theme::Tone tone, float iconShare) {
  engine::Button& button = iconButton(parent, name, icon, {0, 0}, slot.size, tone, iconShare);
  place(button.object(), slot);
  button.object().component<engine::Image>()->style.cornerRadius = slot.size.x / 2;
  return button;
}

}  // namespace content::hud
