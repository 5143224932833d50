/*
 * Shrinks pressed buttons, and the widgets on them, by changing the laid-out elements' transforms.
 * Only buttons that are down or still rising have an entry in sunk_, with a depth from 1 (fully
 * pressed) to 0.
 */
#include "platform/desktop/press_feedback.h"

#include <algorithm>
#include <map>

#include "engine/pointer.h"
#include "engine/ui.h"

namespace desktop {

using engine::SceneObject;
using engine::UiElement;

float PressFeedback::advance(SceneObject& button, float seconds, bool justPressed) {
  auto it = std::find_if(sunk_.begin(), sunk_.end(),
                         [&](const auto& entry) { return entry.first.get() == &button; });
  const bool down = justPressed || engine::Pointer::holds(button);
  if (it == sunk_.end()) {
    if (!down) return 0;
    sunk_.emplace_back(engine::Ref<SceneObject>(button), 0.0f);
    // Adding may move the vector's storage, so the iterator is taken again.
    it = sunk_.end() - 1;
  }
  // Sinks at once but rises over time: frames of 0.02 seconds take off 0.25 each, so four bring it
  // back.
  it->second = down ? 1.0f : std::max(0.0f, it->second - seconds / kSinkSeconds);
  return it->second;
}

void PressFeedback::apply(std::vector<UiElement>& elements, float seconds) {
  // A press that came by no pointer (a key, a scenario) shows too: the pressed button becomes
  // the selected widget.
  SceneObject* selected = engine::Ui::selected();
  const bool newPress = selected != lastSelected_.get();
  lastSelected_ = selected;
  // Filled as the loop runs, so a button must come before the widgets on it in the list.
  std::map<const SceneObject*, glm::mat3> scaled;
  for (UiElement& element : elements) {
    if (element.object->component<engine::Button>()) {
      const float depth = advance(*element.object, seconds, newPress && element.object == selected);
      if (depth > 0) {
        const engine::Vec4& a = element.area;
        const engine::Vec2 centre = element.toScreen.apply({a.x + a.z / 2, a.y + a.w / 2});
        const float s = 1 - (1 - kPressedScale) * depth;
        glm::mat3 m(s);
        // Keeps the centre in place, as centre * s + centre * (1 - s) = centre. At depth 0.5, s is
        // 0.98.
        m[2] = glm::vec3(centre * (1 - s), 1);
        scaled[element.object] = m;
      }
    }
    // Starts at the element itself, so the button shrinks too, and stops at the nearest pressed
    // button.
    for (const SceneObject* o = element.object; o && !scaled.empty(); o = o->parent())
      if (auto it = scaled.find(o); it != scaled.end()) {
        element.toScreen.m = it->second * element.toScreen.m;
        break;
      }
  }
  std::erase_if(sunk_, [](const auto& entry) { return !entry.first || entry.second <= 0; });
}

}  // namespace desktop
