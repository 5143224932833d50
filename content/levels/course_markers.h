#pragma once

#include <vector>

#include "engine/math.h"
#include "engine/scene_object.h"

namespace content {

// What marks a course's way: pennants along the route and chevron signs on the outside of its
// bends, each a pose on the land.
struct CourseMarkers {
  std::vector<engine::Mat4> flags;
  // Chevrons whose arrows point the driver to the left, and to the right.
  std::vector<engine::Mat4> chevronsLeft;
  std::vector<engine::Mat4> chevronsRight;
};

// Places them under `root`, one instanced drawing per kind.
void placeMarkers(engine::SceneObject& root, const CourseMarkers& markers);

}  // namespace content
