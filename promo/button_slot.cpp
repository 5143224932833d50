#include "promo/button_slot.h"

void ButtonSlot::set(engine::Button* button, std::function<void()> action) {
  if (!button) return;
  if (button_ != button || !action_) {
    // The listener shares the action, not this slot, so it stays safe if the slot's owner goes.
    action_ = std::make_shared<std::function<void()>>();
    button_ = button;
    button->addListener([held = action_] {
      if (*held) (*held)();
    });
  }
  *action_ = std::move(action);
}
