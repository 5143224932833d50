#pragma once

#include <functional>
#include <memory>

#include "engine/ref.h"
#include "engine/ui.h"

// One click action a promotion keeps on a button. A refill replaces the action instead of adding
// another listener, so a card refreshed in the same scene opens one store page, not every page
// it has shown. Listeners the scene added itself stay as they are.
class ButtonSlot {
 public:
  void set(engine::Button* button, std::function<void()> action);

 private:
  engine::Ref<engine::Button> button_;
  std::shared_ptr<std::function<void()>> action_;
};
