#pragma once

#include <utility>
#include <vector>

#include "engine/ref.h"
#include "engine/scene_object.h"
#include "platform/ui/ui_layout.h"

namespace desktop {

// Buttons held by a pointer sink a little: they shrink towards kPressedScale over kSinkSeconds
// and grow back as quickly once let go, carrying what is drawn on them.
class PressFeedback {
 public:
  static constexpr float kPressedScale = 0.96f;
  static constexpr float kSinkSeconds = 0.08f;

  // Advances every button by `seconds` of real time, then scales the laid-out widgets.
  void apply(std::vector<engine::UiElement>& elements, float seconds);

 private:
  float advance(engine::SceneObject& button, float seconds);
  std::vector<std::pair<engine::Ref<engine::SceneObject>, float>> sunk_;
};

}  // namespace desktop
