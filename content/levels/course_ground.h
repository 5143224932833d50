#pragma once

#include <memory>
#include <string>

#include "content/levels/course_land.h"
#include "engine/scene_object.h"

namespace content {

// Shapes the land of a course and places it under `root` as the drivable "Grass", with its
// water, scenery and the mountains beyond.
void placeLand(engine::SceneObject& root, const LandPlan& plan);
// The same for land shaped elsewhere (the open world's), as the heightfield `name`; `plan`
// tells its water and roads.
void placeShapedLand(engine::SceneObject& root, const std::string& name,
                     std::shared_ptr<const ShapedLand> shape, const LandPlan& plan);

}  // namespace content
