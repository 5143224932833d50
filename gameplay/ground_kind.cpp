/*
 * Maps exact, case-sensitive object names to ground kinds, with Hard for other names, and caches
 * the last answer per collider.
 */
#include "gameplay/ground_kind.h"

#include "engine/wheel_collider.h"

GroundKind groundKindOf(const std::string& name) {
  if (name == "Plane010" || name == "Bumps") return GroundKind::Dry;
  if (name == "Terrain") return GroundKind::Mud;
  if (name == "Water") return GroundKind::Water;
  if (name == "Grass") return GroundKind::Grass;
  return GroundKind::Hard;
}

GroundKind GroundUnderWheel::of(const engine::WheelHit& hit) {
  const engine::Collider* collider = hit.collider.get();
  // Compared by address, so renaming the object under the same collider goes unnoticed. No
  // collider gives Hard.
  if (collider != collider_) {
    collider_ = collider;
    kind_ = collider ? groundKindOf(collider->object().name()) : GroundKind::Hard;
  }
  return kind_;
}
