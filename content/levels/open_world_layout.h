#pragma once

#include "engine/math.h"

// Where the open world's places lie: the plaza in the middle, the lake, the hills around and
// the ridge at its edge.
namespace content::open_world {

inline constexpr int kGrid = 257;
inline constexpr float kCell = 2.5f;
inline constexpr float kCorner = -320.0f;
inline constexpr float kPlaza = 45.0f;  // half-size of the flat square in the middle
inline const engine::Vec2 kLake{110, 90};
inline constexpr float kLakeRadius = 42.0f;
inline constexpr float kWaterLevel = -0.5f;
inline constexpr float kWaterSize = 80.0f;
inline const engine::Vec3 kStart{0, 0, -30};
inline constexpr float kLiftHeight = 4.0f;

float ease(float from, float to, float x);
// The ground's height at a point: flat on the plaza, a hollow under the lake, rolling hills,
// a ring of higher ground and, at the edge, a ridge no vehicle climbs.
float terrainHeight(float x, float z);

}  // namespace content::open_world
