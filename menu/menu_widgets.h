#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene_object.h"
#include "engine/ui.h"

// Small helpers of the menu's components for authored references that may be unset.
namespace MenuWidgets {

// Children of a level button, by index.
inline constexpr std::size_t kLevelSpinner = 0;
inline constexpr std::size_t kLevelCurrent = 2;
inline constexpr std::size_t kLevelLock = 4;
inline constexpr std::size_t kLevelMarker = 5;
// Child of a garage info panel that carries the price label.
inline constexpr std::size_t kPriceLabel = 1;
// Child of a paint swatch that marks it as chosen.
inline constexpr std::size_t kSwatchMarker = 0;

void show(engine::SceneObject* object, bool visible);
inline void show(const engine::Ref<engine::SceneObject>& object, bool visible) {
  show(object.get(), visible);
}
engine::SceneObject* child(engine::SceneObject* object, std::size_t index);
inline engine::SceneObject* child(const engine::Ref<engine::SceneObject>& object,
                                  std::size_t index) {
  return child(object.get(), index);
}
// Entry `index` of an authored list, or nothing when the index is outside it.
engine::SceneObject* at(const std::vector<engine::Ref<engine::SceneObject>>& list, int index);
void setNumber(const engine::Ref<engine::TextLabel>& label, int value);
// A whole decimal number (optional sign), nothing for any other text.
std::optional<int> parseNumber(const std::string& text);
// The level whose button carries the current-level marks: "UnlockLevel" itself, or the last
// level once every level is done (51 with 50 buttons).
int levelToMark(int unlockLevel, int buttonCount);

}  // namespace MenuWidgets
