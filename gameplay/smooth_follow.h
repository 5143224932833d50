#pragma once

#include "engine/component.h"
#include "engine/ref.h"

// A camera that trails behind its target, following the target's heading and height.
class SmoothFollow : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> target;
  float distance = 15.0f;
  float height = 5.0f;
  float heightDamping = 3.0f;
  float rotationDamping = 3.0f;

  void onAfterFrame() override;
};
