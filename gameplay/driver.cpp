/*
 * Finds the animator on its own object at start, then on every inverse kinematics call gives both
 * hand goals full weight and copies the targets' position and rotation into them.
 */
#include "gameplay/driver.h"

void Driver::onStart() {
  _animator = object().component<engine::Animator>();
}

void Driver::onInverseKinematics(int /*layer*/) {
  engine::Animator* animator = _animator.get();
  if (!animator) return;
  using engine::IkGoal;
  animator->setGoalPositionWeight(IkGoal::RightHand, 1.0f);
  animator->setGoalRotationWeight(IkGoal::RightHand, 1.0f);
  animator->setGoalPositionWeight(IkGoal::LeftHand, 1.0f);
  animator->setGoalRotationWeight(IkGoal::LeftHand, 1.0f);
  // With no target the goal's weight is still 1, but its position and rotation stay as the
  // animator last had them.
  if (engine::SceneObject* right = rightHandIKPostion.get()) {
    animator->setGoalPosition(IkGoal::RightHand, right->transform().position());
    animator->setGoalRotation(IkGoal::RightHand, right->transform().rotation());
  }
  if (engine::SceneObject* left = leftHandIKPostion.get()) {
    animator->setGoalPosition(IkGoal::LeftHand, left->transform().position());
    animator->setGoalRotation(IkGoal::LeftHand, left->transform().rotation());
  }
}
