#pragma once

#include "engine/math.h"
#include "engine/scene_object.h"

// Where a recovered vehicle is put: standing on whatever is under a point of its route, facing
// along the route and leaning with the ground, its tyres just clear of it so that it
// settles onto its springs without a jolt.
struct RecoveryPose {
  engine::Vec3 position{0, 0, 0};
  engine::Quat rotation{1, 0, 0, 0};

  static RecoveryPose onGround(engine::SceneObject& vehicle, const engine::Vec3& point,
                               const engine::Vec3& direction);
};
