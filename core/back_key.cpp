/*
 * Tries the buttons in list order, passing over those that are gone, hidden or refuse the press.
 */
#include "core/back_key.h"

#include "engine/ui.h"

namespace BackKey {

bool pressFirstShown(const std::vector<engine::Ref<engine::SceneObject>>& buttons) {
  for (const auto& object : buttons) {
    if (!object || !object->activeInHierarchy()) continue;
    if (auto* button = object->component<engine::Button>(); button && button->press()) return true;
  }
  return false;
}

}  // namespace BackKey
