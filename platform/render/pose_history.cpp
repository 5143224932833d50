/*
 * Smooths the drawing of objects that move in fixed physics steps. physicsStep stores the pose of
 * each known object, renderPose blends from that pose to the current one by the time left on the
 * clock, and followOffset gives a camera the shift of the body it travels with. The entries carry
 * this state between calls, and endOfFrame drops those that were not used in the frame.
 */
#include "platform/render/pose_history.h"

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

// Dividing the columns by their lengths leaves a pure rotation for quat_cast. The lengths must not
// be zero, which blendPoses checks first.
engine::Quat rotationOf(const Mat4& m, const Vec3& scale) {
  const glm::mat3 r{Vec3(m[0]) / scale.x, Vec3(m[1]) / scale.y, Vec3(m[2]) / scale.z};
  return glm::normalize(glm::quat_cast(r));
}
}  // namespace

Mat4 blendPoses(const Mat4& from, const Mat4& to, float t) {
  const Vec3 scaleTo = columnLength(to);
  const Vec3 scaleFrom = columnLength(from);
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
  if (step <= 0) return 1;
  // With a step of 0.02 and 0.005 left in the accumulator this is 0.25, a quarter of the way from
  // the previous pose to the current one.
  return engine::clamp01(static_cast<float>(runtime_.clock().physicsAccumulator / step));
}

Mat4 PoseHistory::renderPose(const engine::SceneObject& object, const Mat4& current) {
  auto [it, added] = entries_.try_emplace(&object);
  Entry& entry = it->second;
  // The key is only an address, which a new object can reuse once the old one is gone; comparing
  // the reference catches that and restarts the history.
  if (added || entry.object.get() != &object) {
    entry.object = &object;
    entry.previous = current;
  }
  const Vec3 now = Vec3(current[3]);
  entry.moved = added ? Vec3(0) : now - entry.lastFrame;
  entry.lastFrame = now;
  entry.seen = true;
  const Mat4 drawn = glm::length(now - Vec3(entry.previous[3])) > kTeleportDistance
                         ? current
                         : blendPoses(entry.previous, current, blend());
  entry.shift = Vec3(drawn[3]) - now;
  return drawn;
}

Vec3 PoseHistory::followOffset(const engine::SceneObject& camera, const Vec3& position) {
  auto [it, added] = cameras_.try_emplace(&camera);
  Entry& self = it->second;
  if (added || self.object.get() != &camera) {
    self.object = &camera;
    self.lastFrame = position;
  }
  const Vec3 moved = position - self.lastFrame;
  self.lastFrame = position;
  self.seen = true;
  // The body whose move this frame the camera's move matches best, within a fifth of it.
  const Entry* best = nullptr;
  float bestMismatch = 1e30f;
  for (const auto& [key, body] : entries_) {
    const float travel = glm::length(body.moved);
    const float mismatch = glm::length(moved - body.moved);
    // A body that moved 1.0 accepts a mismatch of up to 0.205; one that hardly moved is passed
    // over, or it would match a camera at rest.
    if (body.seen && travel > 1e-4f && mismatch <= 0.2f * travel + 0.005f &&
        mismatch < bestMismatch) {
      bestMismatch = mismatch;
      best = &body;
    }
  }
  if (best) {
    self.follows = best->object.get();
  } else if (glm::length(moved) > 0.005f) {
    self.follows = nullptr;  // it moved on its own
  }
  // Between physics steps neither moved; the camera keeps following the same body.
  const auto followed = self.follows ? entries_.find(self.follows) : entries_.end();
  // The stored pointer is used only as a key and not dereferenced, so a body whose entry is gone
  // simply gives no shift.
  if (followed == entries_.end() || !followed->second.seen) return Vec3{0, 0, 0};
  return followed->second.shift;
}

// When one frame takes several steps, each call overwrites the last, which leaves the pose from
// just before the latest step.
void PoseHistory::physicsStep(float) {
  for (auto& [key, entry] : entries_)
    if (const engine::SceneObject* object = entry.object.get())
      entry.previous = object->transform().localToWorld();
}

void PoseHistory::endOfFrame() {
  // Forget objects that are gone or were not drawn; they start afresh when seen again.
  for (auto* entries : {&entries_, &cameras_})
    for (auto it = entries->begin(); it != entries->end();) {
      const bool keep = it->second.seen && it->second.object.get() == it->first;
      // Cleared for the next frame, in which the entry must be used again to survive.
      it->second.seen = false;
      it = keep ? std::next(it) : entries->erase(it);
    }
}

}  // namespace desktop
