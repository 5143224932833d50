#pragma once

#include "content/levels/course_land.h"
#include "content/levels/course_scenery.h"
#include "engine/scene_object.h"

namespace content {

// Places the scenery of content/data/scenery.txt on a course's shaped land under `root`, as
// much as the quality level's sceneryDensity asks: one instanced drawing per model, and one
// unseen solid, "Scenery", for the trunks and boulders vehicles hit.
void placeScenery(engine::SceneObject& root, const ShapedLand& land, const LandPlan& plan);

// Draws `spots` of the rule's kind under `group` the way the courses draw theirs: one
// instanced drawing per model of the kind, nothing solid.
void drawScenery(engine::SceneObject& group, const SceneryRule& rule,
                 const std::vector<ScenerySpot>& spots);

// The share of the authored scenery the current quality level places.
float sceneryDensity();

}  // namespace content
