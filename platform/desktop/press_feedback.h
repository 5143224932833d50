#pragma once

#include <utility>
#include <vector>

#include "engine/ref.h"
#include "engine/scene_object.h"
#include "platform/ui/ui_layout.h"

namespace desktop {

// Pressed buttons sink a little: held by a pointer (or just pressed another way) a button shows
// at kPressedScale, and grows back over kSinkSeconds once let go, carrying what is drawn on it.
class PressFeedback {
 public:
  static constexpr float kPressedScale = 0.96f;
  static constexpr float kSinkSeconds = 0.08f;

  // Advances every button by `seconds` of real time, then scales the laid-out widgets.
  void apply(std::vector<engine::UiElement>& elements, float seconds);

 private:
  float advance(engine::SceneObject& button, float seconds, bool justPressed);
  std::vector<std::pair<engine::Ref<engine::SceneObject>, float>> sunk_;
  engine::Ref<engine::SceneObject> lastSelected_;
};

}  // namespace desktop
