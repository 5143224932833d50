#pragma once

#include "engine/animator.h"
#include "engine/component.h"
#include "engine/ref.h"

// Pins the driver figure's hands to two targets through the animator's hand goals.
class Driver : public engine::Component {
 public:
  engine::Ref<engine::Animator> _animator;
  engine::Ref<engine::SceneObject> rightHandIKPostion;
  engine::Ref<engine::SceneObject> leftHandIKPostion;

  void onStart() override;
  void onInverseKinematics(int layer) override;
};
