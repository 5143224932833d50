#pragma once

#include "engine/math.h"
#include "engine/scene_object.h"

// The country about the showroom's yard: the courses' grass, dirt and rock rising into wooded
// hills that fade into the haze, and mountains beyond. Only ever looked at, never driven on,
// so it has no solid; its look is made the first time it is drawn.
namespace content::showroom {

// The yard's concrete pad: a rounded rectangle about the turntable, its top at y = 0.
inline constexpr engine::Vec2 kPadHalf{16.0f, 15.0f};
inline constexpr float kPadCorner = 4.0f;
// The land just off the pad lies this far below its top, so the slab's edge shows.
inline constexpr float kYardGround = -0.12f;

// How far a point lies outside the pad's edge (negative on the pad).
float outsidePad(engine::Vec2 p);
// The land's height at a point: flat about the pad, hills further out.
float landHeight(engine::Vec2 p);

// The land, its trees, bushes and rocks, and the far mountains, under `root`.
void placeLand(engine::SceneObject& root);

}  // namespace content::showroom
