#pragma once

#include "content/levels/course_land.h"
#include "engine/scene_object.h"

namespace content {

// Shapes the land of a course and places it under `root` as the drivable "Grass".
void placeLand(engine::SceneObject& root, const LandPlan& plan);

}  // namespace content
