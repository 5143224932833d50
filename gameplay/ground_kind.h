#pragma once

#include <string>

// What a wheel's ground does to the look of driving over it, told by the name of the object it
// belongs to, as the wheel effects tell mud, water and plain ground apart: dry trails raise dust,
// mud throws clods and keeps ruts, grass keeps flattened tracks, water parts in a wake.
enum class GroundKind { Dry, Grass, Mud, Water, Hard };

GroundKind groundKindOf(const std::string& objectName);

namespace engine {
struct WheelHit;
}

// The kind of ground under a wheel, remembered for the collider it last stood on so that rolling
// over one piece of ground costs no name comparisons.
class GroundUnderWheel {
 public:
  GroundKind of(const engine::WheelHit& hit);

 private:
  const void* collider_ = nullptr;
  GroundKind kind_ = GroundKind::Hard;
};
