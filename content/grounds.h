#pragma once

#include <string>
#include <vector>

#include "engine/math.h"
#include "engine/scene_object.h"

// Small ground fixtures for tests and levels. Each is a static collider with a visible surface,
// built under `parent`; its name says what ground it is, for the wheel effects and for the grip
// and drag the tyres feel (content/data/surfaces.txt).
namespace content {

// A flat slab whose top is at the parent's y = 0, centred on `center`.
engine::SceneObject& flatGround(engine::SceneObject& parent, const std::string& name = "Plane010",
                                float size = 400.0f, const engine::Vec3& center = {0, 0, 0},
                                float thickness = 1.0f);
// Flat patches of the named surfaces the wheels splash and spray on.
engine::SceneObject& waterSurface(engine::SceneObject& parent, const engine::Vec3& center,
                                  float width, float length);
engine::SceneObject& mudSurface(engine::SceneObject& parent, const engine::Vec3& center,
                                float width, float length);
// An inclined slab rising along +z from `foot` (the middle of its lower edge) by `degrees`.
engine::SceneObject& slope(engine::SceneObject& parent, const engine::Vec3& foot, float degrees,
                           float length, float width, const std::string& name = "Slope");
// A ramp up to a flat top of `topLength`, then back down, all along +z from `foot`.
engine::SceneObject& ramp(engine::SceneObject& parent, const engine::Vec3& foot, float degrees,
                          float length, float width, float topLength = 4.0f);

// Gently rolling hills, `amplitude` metres high, the same for the same arguments.
std::vector<float> rollingHeights(int columns, int rows, float cellSize, float amplitude);
// A heightfield ground with its corner at `corner`, named "Terrain" (mud) unless told.
engine::SceneObject& heightfieldGround(engine::SceneObject& parent, const engine::Vec3& corner,
                                       int columns = 257, int rows = 257, float cellSize = 1.0f,
                                       float amplitude = 2.0f, const std::string& name = "Terrain");

}  // namespace content
