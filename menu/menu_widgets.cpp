/*
 * Lets menu code chain lookups without checking each step. `at` and `child` return null for a bad
 * index or missing object, and `show` ignores null, so an unset reference simply has no effect.
 */
#include "menu/menu_widgets.h"

#include <algorithm>
#include <charconv>

namespace MenuWidgets {

void show(engine::SceneObject* object, bool visible) {
  if (object) object->setActive(visible);
}

engine::SceneObject* child(engine::SceneObject* object, std::size_t index) {
  if (!object || index >= object->childCount()) return nullptr;
  return &object->child(index);
}

engine::SceneObject* at(const std::vector<engine::Ref<engine::SceneObject>>& list, int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return nullptr;
  return list[static_cast<std::size_t>(index)].get();
}

void setNumber(const engine::Ref<engine::TextLabel>& label, int value) {
  if (label) label->text = std::to_string(value);
}

std::optional<int> parseNumber(const std::string& text) {
  const char* begin = text.data();
  const char* end = begin + text.size();
  // std::from_chars rejects a leading plus, so it is skipped here.
  if (begin != end && *begin == '+') ++begin;
  int value = 0;
  auto [stop, error] = std::from_chars(begin, end, value);
  // The whole text must be consumed: "12" gives 12, "12a" gives nothing.
  if (error != std::errc() || stop != end || begin == end) return std::nullopt;
  return value;
}

int levelToMark(int unlockLevel, int buttonCount) {
  // std::clamp needs its lower bound not above the upper, so zero buttons are handled first.
  if (buttonCount <= 0) return 0;
  return std::clamp(unlockLevel, 1, buttonCount);
}

}  // namespace MenuWidgets
