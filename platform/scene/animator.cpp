/*
 * Collects inverse-kinematics goals and blends bones toward them just before drawing. The setters
 * store targets and weights, onBeforeDraw lets the object's other components adjust them layer by
 * layer, and applyGoals then moves the bones. Weights stay in force after a pass until a setter
 * changes them.
 */
#include "engine/animator.h"

#include <algorithm>
#include <vector>

#include "platform/runtime.h"

namespace engine {

void Animator::setGoalPosition(IkGoal goal, const Vec3& position) {
  goals_[index(goal)].position = position;
}

void Animator::setGoalRotation(IkGoal goal, const Quat& rotation) {
  goals_[index(goal)].rotation = rotation;
}

void Animator::setGoalPositionWeight(IkGoal goal, float weight) {
  goals_[index(goal)].positionWeight = std::clamp(weight, 0.0f, 1.0f);
}

void Animator::setGoalRotationWeight(IkGoal goal, float weight) {
  goals_[index(goal)].rotationWeight = std::clamp(weight, 0.0f, 1.0f);
}

void Animator::onBeforeDraw() {
  // Callbacks may add or remove components, so the walk uses a snapshot of references and checks
  // each one again before calling it.
  std::vector<Ref<Component>> listeners;
  for (const auto& c : object().components())
    if (c.get() != this) listeners.emplace_back(c.get());
  // A layerCount of 0 still gives one pass, with layer 0.
  for (int layer = 0; layer < std::max(layerCount, 1); ++layer)
    for (auto& ref : listeners) {
      Component* c = ref.get();
      if (c && c->isActiveAndEnabled())
        Runtime::current().guarded(*c, "inverse-kinematics pass",
                                   [c, layer] { c->onInverseKinematics(layer); });
    }
  ++passes_;
  applyGoals();
}

void Animator::applyGoals() {
  for (std::size_t i = 0; i < goals_.size(); ++i) {
    SceneObject* bone = goalBones[i].get();
    if (!bone) continue;
    const Goal& g = goals_[i];
    Transform& t = bone->transform();
    // A weight of 0.25 moves a bone at x = 0 with its goal at x = 4 to x = 1; a weight of 0 leaves
    // the transform untouched.
    if (g.positionWeight > 0) t.setPosition(lerp(t.position(), g.position, g.positionWeight));
    if (g.rotationWeight > 0) t.setRotation(slerp(t.rotation(), g.rotation, g.rotationWeight));
  }
}

}  // namespace engine
