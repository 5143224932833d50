#pragma once

#include <vector>

#include "content/levels/land_grid.h"
#include "engine/math.h"

// The land a course runs through: drivable ground out to a ridge far past the course, meeting
// the road flush at its edges so a vehicle that leaves the road can always drive back onto it.
namespace content {

// A point of a road the land meets: x and z of the centreline, y the lowest top of the road
// near it, and the road's half-width there.
struct RoadBed {
  engine::Vec3 point;
  float halfWidth = 4;
};

// A stream crossing under a bridge: a flat bed `halfWidth` either side of its line, banks
// sloping up to the land as gently as the land meets a road, running `halfLength` either way from
// `centre` along `along`.
struct Creek {
  engine::Vec2 centre;
  engine::Vec2 along{1, 0};
  float halfWidth = 8;
  float halfLength = 80;
  float bed = -2;
  // How deep the water stands over the bed; 0 for a dry one.
  float water = 0;
};

// A sunken rectangle with sloping sides: the pool under shaking platforms, the pit of a lift.
struct Pit {
  engine::Vec2 centre;
  engine::Vec2 along{0, 1};
  float halfLength = 5;
  float halfWidth = 5;
  float floor = -2;
  // Rise of the sides per metre outwards: gentle enough for a vehicle to drive out of it.
  float bankSlope = 0.2f;
  // How deep the water stands over the floor; 0 for a dry one.
  float water = 0;
};

struct LandPlan {
  // Stretches of road the land is shaped to; a bridge or a moving platform breaks a stretch.
  std::vector<std::vector<RoadBed>> roads;
  std::vector<Creek> creeks;
  std::vector<Pit> pits;
  // What makes one course's hills differ from another's.
  int seed = 0;
};

// The land, and beside it each grid point's distance from the nearest road's edge (negative
// under a road), so scenery and looks keep off the road.
struct ShapedLand {
  LandGrid heights;
  LandGrid roadClearance;
};

// Slope the land keeps to between the road and the hills, so every vehicle can climb it.
inline constexpr float kLandSlope = 0.2f;
// Width of level ground either side of a road before the land starts to rise or fall.
inline constexpr float kShoulder = 3.5f;

ShapedLand shapeLand(const LandPlan& plan);

}  // namespace content
