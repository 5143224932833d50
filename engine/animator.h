#pragma once

#include <array>

#include "engine/component.h"
#include "engine/math.h"
#include "engine/ref.h"

namespace engine {

enum class IkGoal { LeftHand = 0, RightHand = 1, LeftFoot = 2, RightFoot = 3 };

// Drives a figure's pose. Before every drawn frame it runs the inverse-kinematics pass: each
// other enabled component of its object hears onInverseKinematics(layer) once per layer and may
// set goals; then every goal bone (when given) is pulled towards its goal by the goal's weights.
// Running just before drawing lets the goals follow parts placed for the same frame.
class Animator : public Component {
 public:
  int layerCount = 1;
  // Bones the goals move, by goal; unset bones are left alone.
  std::array<Ref<SceneObject>, 4> goalBones;

  void setGoalPosition(IkGoal goal, const Vec3& position);
  void setGoalRotation(IkGoal goal, const Quat& rotation);
  void setGoalPositionWeight(IkGoal goal, float weight);
  void setGoalRotationWeight(IkGoal goal, float weight);
  Vec3 goalPosition(IkGoal goal) const { return goals_[index(goal)].position; }
  Quat goalRotation(IkGoal goal) const { return goals_[index(goal)].rotation; }
  float goalPositionWeight(IkGoal goal) const { return goals_[index(goal)].positionWeight; }
  float goalRotationWeight(IkGoal goal) const { return goals_[index(goal)].rotationWeight; }
  long long ikPasses() const { return passes_; }

 protected:
  void onBeforeDraw() override;

 private:
  struct Goal {
    Vec3 position{0, 0, 0};
    Quat rotation{1, 0, 0, 0};
    float positionWeight = 0;
    float rotationWeight = 0;
  };
  static std::size_t index(IkGoal goal) { return static_cast<std::size_t>(goal); }
  void applyGoals();
  std::array<Goal, 4> goals_{};
  long long passes_ = 0;
};

}  // namespace engine
