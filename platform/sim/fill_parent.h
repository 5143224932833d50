#pragma once

#include "engine/scene_object.h"
#include "engine/ui.h"

namespace engine::sim {

// A rectangle over the whole of its parent, for the overlays the stand-in services draw.
inline UiRect& fillParent(SceneObject& object) {
  auto& rect = object.addComponent<UiRect>();
  rect.anchorMin = {0, 0};
  rect.anchorMax = {1, 1};
  rect.size = {0, 0};
  return rect;
}

}  // namespace engine::sim
