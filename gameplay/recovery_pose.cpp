#include "gameplay/recovery_pose.h"

#include <algorithm>
#include <optional>

#include "engine/physics.h"
#include "engine/wheel_collider.h"

namespace {
// The ground is looked for from this far above the route's point down to as far below it.
constexpr float kLookAbove = 3;
constexpr float kLookBelow = 6;
constexpr float kTyreClearance = 0.05f;
// A ray passing the vehicle's own parts goes on below them, a few times at most.
constexpr int kPartsToSkip = 6;

bool partOf(const engine::SceneObject* object, const engine::SceneObject& vehicle) {
  for (; object; object = object->parent())
    if (object == &vehicle) return true;
  return false;
}

std::optional<engine::RaycastHit> groundUnder(const engine::Vec3& point,
                                              const engine::SceneObject& vehicle) {
  engine::Vec3 from = point + engine::kUp * kLookAbove;
  float reach = kLookAbove + kLookBelow;
  engine::RaycastHit hit;
  for (int tries = 0; tries < kPartsToSkip; ++tries) {
    if (!engine::Physics::raycast(from, -engine::kUp, reach, &hit)) return std::nullopt;
    if (!partOf(hit.object(), vehicle)) return hit;
    const float skip = hit.distance + 0.01f;
    from -= engine::kUp * skip;
    reach -= skip;
  }
  return std::nullopt;
}

// How far below the vehicle's origin its lowest tyre reaches with the springs let out.
float tyreReach(engine::SceneObject& vehicle) {
  float lowest = 0;
  for (const engine::WheelCollider* wheel : vehicle.componentsInChildren<engine::WheelCollider>()) {
    const float mount = vehicle.transform().inverseTransformPoint(wheel->transform().position()).y;
    lowest = std::min(lowest, mount - wheel->suspensionDistance - wheel->radius());
  }
  return -lowest;
}
}  // namespace

RecoveryPose RecoveryPose::onGround(engine::SceneObject& vehicle, const engine::Vec3& point,
                                    const engine::Vec3& direction) {
  const auto hit = groundUnder(point, vehicle);
  const engine::Vec3 ground = hit ? hit->point : point;
  const engine::Vec3 up = hit && hit->normal.y > 0.5f ? glm::normalize(hit->normal) : engine::kUp;
  engine::Vec3 forward = engine::projectOnPlane(direction, up);
  if (glm::length(forward) < 1e-3f) forward = engine::projectOnPlane(engine::kForward, up);
  RecoveryPose pose;
  pose.rotation = engine::lookRotation(glm::normalize(forward), up);
  pose.position = ground + up * (tyreReach(vehicle) + kTyreClearance);
  return pose;
}
