#pragma once

#include <memory>
#include <vector>

#include "engine/math.h"
#include "engine/mesh.h"

// Road-like solids swept along a centreline: decks, embankments, rails and platforms.
namespace content {

// A cross-section of the centreline: its top-centre point and its heading (degrees about y,
// 0 along +z, positive turning right).
struct RibbonSample {
  engine::Vec3 centre;
  float yaw = 0;
};

struct RibbonShape {
  float width = 8;
  // Sideways shift of the solid from the centreline (positive to the right).
  float offset = 0;
  // Top of the solid above the centreline.
  float top = 0;
  // Depth below the top; ignored when `floor` is set.
  float thickness = 0.3f;
  // When set, the solid reaches down to this world height (an embankment).
  bool toFloor = false;
  float floor = -1;
};

engine::Vec3 forwardOf(float yaw);
engine::Vec3 rightOf(float yaw);

// Distance along the samples to each of them, from 0 at the first.
std::vector<float> arcLengths(const std::vector<RibbonSample>& samples);
// The cross-section `s` metres along the samples (`along` their arc lengths), in between them.
RibbonSample sampleAt(const std::vector<RibbonSample>& samples, const std::vector<float>& along,
                      float s);

// A closed solid: top, both sides, bottom and end caps, outward-facing.
std::shared_ptr<engine::Mesh> ribbonMesh(const std::vector<RibbonSample>& samples,
                                         const RibbonShape& shape);

}  // namespace content
