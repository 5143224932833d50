#pragma once

#include "engine/component.h"
#include "engine/scene_object.h"

// Shows a button's selected mark while the panel the button opens is open, however it was
// opened or closed (its own button, the other strip's, the back key).
class OpenMark : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> panel;
  engine::Ref<engine::SceneObject> mark;

  void onBeforeDraw() override;
};
