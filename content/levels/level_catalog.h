#pragma once

#include <vector>

#include "engine/math.h"
#include "engine/template.h"

// The authored game content the track and open-world scenes are built from.
namespace content {

// Level courses, entry LevelNo - 1; each carries an object tagged "PlayerPos" (the start) and a
// trigger tagged "LevelClear" (the finish).
const std::vector<engine::Template>& levelTemplates();
// Time limit in whole seconds of each level, entry LevelNo - 1 (from content/data/).
const std::vector<int>& levelTimes();
// Vehicle templates in garage order, entry WeaponNo.
const std::vector<engine::Template>& vehicleTemplates();
// The open world: terrain, lake, mud, flat area, ramps, a lift, and a "PlayerPos".
const engine::Template& openWorldTemplate();

// The way a level is meant to be driven, in world coordinates from the start to the finish:
// what the autopilot follows.
struct Route {
  std::vector<engine::Vec3> waypoints;
  // Suggested top speed in m/s on each leg (same length as waypoints); 0 means no limit.
  std::vector<float> speedLimits;
  // Where the driver stops and waits, as on a lift: on reaching waypoint i the vehicle holds
  // still until it has been carried up by holdRise[i] metres; 0 means drive on. Same length as
  // waypoints.
  std::vector<float> holdRise;
  // A round tour: from its last waypoint the drive goes on from its first.
  bool loop = false;
};
const Route& levelRoute(int levelNumber);
// A round tour of the open world from its "PlayerPos" (a loop): the plaza, the lift, the lake
// and the hills.
const Route& openWorldRoute();

}  // namespace content
