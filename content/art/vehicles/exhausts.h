#pragma once

#include <vector>

#include "content/art/vehicles/body_layout.h"
#include "content/art/vehicles/body_shape.h"
#include "engine/math.h"

// Where a body's exhausts end, worked out from its layout alone, so that a vehicle's smoke can be
// placed without making its meshes; the body's pipes are made from the same numbers.
namespace content::art {

struct Exhaust {
  engine::Vec3 tip{0.0f};
  engine::Vec3 direction{0, 0, -1};  // the way the smoke leaves
  bool upright = false;              // a stack rising from `foot`, else a pipe under the tail
  float foot = 0;
};

std::vector<Exhaust> exhaustsOf(const BodyLayout& layout, const BodyShape& shape);

}  // namespace content::art
