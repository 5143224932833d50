#pragma once

#include "engine/transform.h"

// The damped trailing camera move shared by the chase camera's follow mode and SmoothFollow.
struct FollowSettings {
  float distance;
  float height;
  float heightDamping;
  float rotationDamping;
};

void followTarget(engine::Transform& camera, const engine::Transform& target,
                  const FollowSettings& settings, float dt);
