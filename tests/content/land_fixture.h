#pragma once

#include "content/levels/course_land.h"

namespace fixture {

// A straight road north, 200 m long and 8 m wide, rising from 0 to 4 m.
inline content::LandPlan risingRoad() {
  content::LandPlan plan;
  plan.roads.emplace_back();
  for (float z = 0; z <= 200; z += 5) plan.roads.back().push_back({{0, z * 0.02f, z}, 4});
  return plan;
}

}  // namespace fixture
