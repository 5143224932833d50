#pragma once

#include <string>
#include <vector>

#include "content/levels/course_land.h"
#include "engine/math.h"

// Where the scenery stands on a course's land: trees in groves, bushes and rocks about, all off
// the road, off the way back to it and out of the water.
namespace content {

// One line of content/data/scenery.txt.
struct SceneryRule {
  std::string kind;
  float perHectare = 0;
  float clearance = 0;
  float reach = 0;
  float smallest = 1;
  float largest = 1;
  bool clumps = false;
  bool solid = false;
  float drawDistance = 200;
};

// Parses "kind | per hectare | clearance | reach | smallest | largest | clumps | solid | draw
// distance"; throws std::invalid_argument naming the line otherwise.
SceneryRule parseSceneryLine(const std::string& line);
// The table shipped in content/data/scenery.txt.
const std::vector<SceneryRule>& sceneryRules();

struct ScenerySpot {
  engine::Vec3 position;
  float yaw = 0;  // degrees
  float scale = 1;
  // Which of a kind's models stands there, 0..; spread evenly by a hash.
  unsigned pick = 0;
};

// The spots of each rule, in the rules' order. `density` scales every rule's (1 the authored
// density, 0.5 half of it); the same land, rules, density and seed give the same spots.
std::vector<std::vector<ScenerySpot>> layScenery(const ShapedLand& land, const LandPlan& plan,
                                                 const std::vector<SceneryRule>& rules,
                                                 float density, int seed);

}  // namespace content
