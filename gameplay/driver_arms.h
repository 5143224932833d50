#pragma once

#include "engine/animator.h"
#include "engine/component.h"
#include "engine/ref.h"

// Bends the driver figure's arms so that they reach from the shoulders to wherever the hands
// are pinned (the animator's hand goals), elbows turned out and down. Each arm is two segments
// drawn along their object's +z, one unit long at scale 1, stretched to their length.
class DriverArms : public engine::Component {
 public:
  struct Arm {
    engine::Ref<engine::SceneObject> shoulder;
    engine::Ref<engine::SceneObject> upper;
    engine::Ref<engine::SceneObject> lower;
  };
  Arm left;
  Arm right;
  float upperLength = 0.3f;
  float lowerLength = 0.3f;

  void onInverseKinematics(int layer) override;

 private:
  void reach(const Arm& arm, engine::IkGoal goal, float side, const engine::Animator& animator);
};
