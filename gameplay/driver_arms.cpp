/*
 * Places two-segment arms between the shoulders and the animator's hand goals. For layer 0 each
 * arm is solved as a triangle with the upper and lower lengths as sides, which gives the elbow;
 * span then lays each segment between its two ends. It reads the goals as they stand at the call,
 * so they must be set before it.
 */
#include "gameplay/driver_arms.h"

#include <algorithm>
#include <cmath>

namespace {

void span(engine::SceneObject& segment, const engine::Vec3& from, const engine::Vec3& to,
          const engine::Vec3& up) {
  const engine::Vec3 along = to - from;
  const float length = glm::length(along);
  // Too short to give a direction; dividing by the length would be meaningless, so the segment
  // keeps its last pose.
  if (length < 1e-5f) return;
  segment.transform().setPositionAndRotation(from, engine::lookRotation(along / length, up));
  const engine::Vec3 scale = segment.transform().localScale();
  segment.transform().setLocalScale({scale.x, scale.y, length});
}

}  // namespace

void DriverArms::onInverseKinematics(int layer) {
  if (layer != 0) return;
  const engine::Animator* animator = object().component<engine::Animator>();
  if (!animator) return;
  reach(left, engine::IkGoal::LeftHand, -1, *animator);
  reach(right, engine::IkGoal::RightHand, 1, *animator);
}

void DriverArms::reach(const Arm& arm, engine::IkGoal goal, float side,
                       const engine::Animator& animator) {
  engine::SceneObject* shoulder = arm.shoulder.get();
  engine::SceneObject* upper = arm.upper.get();
  engine::SceneObject* lower = arm.lower.get();
  if (!shoulder || !upper || !lower || animator.goalPositionWeight(goal) <= 0) return;
  const engine::Vec3 from = shoulder->transform().position();
  const engine::Vec3 to = animator.goalPosition(goal);
  const float distance = glm::distance(from, to);
  if (distance < 1e-4f) return;
  const engine::Vec3 along = (to - from) / distance;
  // Elbows bend outwards and down from the line between shoulder and hand.
  const engine::Transform& figure = transform();
  engine::Vec3 bend = side * figure.right() - figure.up();
  // Removes the part along the arm, leaving a direction at right angles to it; if almost nothing
  // is left, the figure's down direction is used.
  bend = bend - along * glm::dot(bend, along);
  bend = glm::length(bend) > 1e-4f ? glm::normalize(bend) : -figure.up();
  const float reachable = upperLength + lowerLength;
  engine::Vec3 elbow;
  if (distance >= reachable) {
    // Out of reach, the arm is straight and both segments stretch in proportion: lengths 0.3 and
    // 0.3 at distance 0.9 put the elbow at 0.45.
    elbow = from + along * (distance * upperLength / reachable);
  } else {
    // Distance from the shoulder to the point below the elbow, by the law of cosines: with both
    // lengths 0.3 and distance 0.48 it is 0.24, and the lift is 0.18.
    const float toFoot =
        (upperLength * upperLength - lowerLength * lowerLength + distance * distance) /
        (2 * distance);
    // The clamp keeps the root real when the hand is nearer than the difference of unequal
    // lengths.
    const float lift = std::sqrt(std::max(upperLength * upperLength - toFoot * toFoot, 0.0f));
    elbow = from + along * toFoot + bend * lift;
  }
  span(*upper, from, elbow, bend);
  span(*lower, elbow, to, bend);
}
