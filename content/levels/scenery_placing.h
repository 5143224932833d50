#pragma once

#include "content/levels/course_land.h"
#include "engine/scene_object.h"

namespace content {

// Places the scenery of content/data/scenery.txt on a course's shaped land under `root`, as
// much as the quality level's sceneryDensity asks: one instanced drawing per model, and one
// unseen solid, "Scenery", for the trunks and boulders vehicles hit.
void placeScenery(engine::SceneObject& root, const ShapedLand& land, const LandPlan& plan);

// The share of the authored scenery the current quality level places.
float sceneryDensity();

}  // namespace content
