/*
 * Smooths the motion of objects between physics steps. physicsStep() stores each known object's
 * world pose, and renderPose() blends from there to the current pose by the share of a step
 * waiting in the accumulator. The stored pose must be taken before the bodies move, or both ends
 * would be equal and nothing would be smoothed. endOfFrame() then drops what wasn't asked for
 * since its last call.
 */
#include "platform/desktop/pose_history.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/physics.h"

namespace desktop {

using engine::Mat4;
using engine::Vec3;

namespace {
// A body that jumps further than this in one step was placed, not moved: draw it there.
constexpr float kTeleportDistance = 5.0f;

Vec3 columnLength(const Mat4& m) {
  return {glm::length(Vec3(m[0])), glm::length(Vec3(m[1])), glm::length(Vec3(m[2]))};
}

// Dividing the scale out leaves a pure rotation, so no scale may be zero; blendPoses() checks that
// first.
engine::Quat rotationOf(const Mat4& m, const Vec3& scale) {
  const glm::mat3 r{Vec3(m[0]) / scale.x, Vec3(m[1]) / scale.y, Vec3(m[2]) / scale.z};
  return glm::normalize(glm::quat_cast(r));
}
}  // namespace

Mat4 blendPoses(const Mat4& from, const Mat4& to, float t) {
  const Vec3 scaleTo = columnLength(to);
  const Vec3 scaleFrom = columnLength(from);
  // A flattened object has no rotation to recover, so it takes the newer pose unblended.
  if (scaleTo.x * scaleTo.y * scaleTo.z < 1e-12f ||
      scaleFrom.x * scaleFrom.y * scaleFrom.z < 1e-12f)
    return to;
  const Vec3 position = glm::mix(Vec3(from[3]), Vec3(to[3]), t);
  const engine::Quat rotation =
      engine::slerp(rotationOf(from, scaleFrom), rotationOf(to, scaleTo), t);
  return glm::translate(Mat4(1.0f), position) * glm::mat4_cast(rotation) *
         glm::scale(Mat4(1.0f), scaleTo);
}

PoseHistory::PoseHistory(engine::Runtime& runtime)
    : runtime_(runtime), tracked_([](const engine::SceneObject& object) {
        auto* body = object.component<engine::RigidBody>();
        return body && body->enabled();
      }) {}

float PoseHistory::blend() const {
  const float step = runtime_.config().physicsStep;
  // Without a step length there is nothing to blend over, and 1 gives the current pose.
  if (step <= 0) return 1;
  return engine::clamp01(static_cast<float>(runtime_.clock().physicsAccumulator / step));
}

Mat4 PoseHistory::renderPose(const engine::SceneObject& object, const Mat4& current) {
  auto [it, added] = entries_.try_emplace(&object);
  Entry& entry = it->second;
  // The second test catches a new object at the address of a destroyed one. Starting from the
  // current pose keeps it from sliding in from elsewhere.
  if (added || entry.object.get() != &object) {
    entry.object = &object;
    entry.previous = current;
  }
  entry.seen = true;
  if (glm::length(Vec3(current[3]) - Vec3(entry.previous[3])) > kTeleportDistance) return current;
  return blendPoses(entry.previous, current, blend());
}

void PoseHistory::physicsStep(float) {
  // Objects already destroyed are skipped here and erased by endOfFrame().
  for (auto& [key, entry] : entries_)
    if (const engine::SceneObject* object = entry.object.get())
      entry.previous = object->transform().localToWorld();
}

void PoseHistory::endOfFrame() {
  // Forget objects that are gone or were not drawn; they start afresh when seen again.
  for (auto it = entries_.begin(); it != entries_.end();) {
    const bool keep = it->second.seen && it->second.object.get() == it->first;
    it->second.seen = false;
    it = keep ? std::next(it) : entries_.erase(it);
  }
}

}  // namespace desktop
