#pragma once

#include <functional>
#include <vector>

#include "content/levels/course_land.h"
#include "content/levels/course_markers.h"
#include "content/levels/course_spec.h"
#include "content/levels/level_catalog.h"
#include "content/levels/ribbon.h"
#include "engine/scene_object.h"

namespace content {

// Everything a level course is made of, worked out once: the recipe steps that build its
// objects, the route through it and the footprint of its road.
struct CoursePlan {
  std::vector<std::function<void(engine::SceneObject& root)>> parts;
  Route route;
  // The road's centreline, finely sampled, with the road width at each sample.
  std::vector<RibbonSample> centreline;
  std::vector<float> widths;
  // Length of the centreline in metres.
  float length = 0;
  // The land around the road; shaped when the level is placed.
  LandPlan land;
  CourseMarkers markers;
};

CoursePlan planCourse(const CourseSpec& sheet);
// The plan of level `levelNumber` (1-based) of the level table, worked out on first use.
const CoursePlan& coursePlan(int levelNumber);

}  // namespace content
