/*
 * Works out where a body's exhausts end and which way their smoke leaves: a pair of stacks behind
 * the cab, or a single pipe at the tail.
 */
#include "content/art/vehicles/exhausts.h"

namespace content::art {

namespace {

bool hasStacks(const BodyShape& shape) {
  switch (shape.bodyClass) {
    case BodyClass::MilitaryTruck:
    case BodyClass::Flatbed:
    case BodyClass::Tanker:
      return true;
    case BodyClass::HeavyPickup:
      return shape.has("exhaust_stacks");
    default:
      return false;
  }
}

}  // namespace

std::vector<Exhaust> exhaustsOf(const BodyLayout& l, const BodyShape& shape) {
  if (hasStacks(shape)) {
    // A heavy pickup's stacks start 0.35 below the window line instead of above the arches.
    const bool truck = shape.bodyClass != BodyClass::HeavyPickup;
    // Stacks rise from above the wheels, clear of them at any steering angle.
    const float foot = truck ? l.archTop() + 0.06f : l.belt - 0.35f;
    const engine::Vec3 up = glm::normalize(engine::Vec3(0, 1, -0.25f));
    const engine::Vec3 tip{l.halfWidth - 0.1f, l.roof + 0.3f, l.cabRear - 0.08f};
    // The second stack mirrors the first across x = 0.
    return {{tip, up, true, foot}, {{-tip.x, tip.y, tip.z}, up, true, foot}};
  }
  const engine::Vec3 back = glm::normalize(engine::Vec3(0, 0.15f, -1));
  if (shape.bodyClass == BodyClass::Buggy) return {{{-0.2f, l.sill + 0.2f, l.rear - 0.02f}, back}};
  // `upright` and `foot` keep their defaults, which mark a tail pipe.
  return {{{0.55f * l.halfWidth, l.sill - 0.02f, l.rear - 0.06f}, back}};
}

}  // namespace content::art
