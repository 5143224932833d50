#pragma once

#include "engine/math.h"
#include "engine/scene_object.h"

// Moving pieces shared by the track courses and the open world.
namespace content {

inline constexpr float kLiftLength = 9.0f;

// A lift whose platform top is centred at `middle`, heading `yaw`: it rises by `height` once a
// vehicle has come to rest on it, between two towers.
void buildLift(engine::SceneObject& parent, const engine::Vec3& middle, float yaw, float width,
               float height);

}  // namespace content
