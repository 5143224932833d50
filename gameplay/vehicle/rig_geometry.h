#pragma once

#include "engine/math.h"

// The rig's geometry values in the groups that are applied together. The authoring tool keeps
// the last applied copy and re-applies a group only when it differs from the fields as a whole.
struct RigGeometry {
  struct Suspension {
    float width = 0;
    float frontAxleOffset = 0;
    float rearAxlesOffset = 0;
    float rearRearAxlesOffset = 0;
    float absorbersOffset = 0;
    bool operator==(const Suspension&) const = default;
  };
  struct WheelSize {
    float radius = 0;
    float width = 0;
    bool operator==(const WheelSize&) const = default;
  };
  Suspension suspension;
  WheelSize wheels;
  float centerHeight = 0;
  engine::Vec3 steeringWheelOffset{0, 0, 0};
  bool operator==(const RigGeometry&) const = default;
};
