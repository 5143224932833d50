#pragma once

#include "engine/scene_object.h"

// The base camp's yard the vehicles are shown in: a concrete pad, the turntable the vehicle
// stands on and a workshop's gear about it. Seen only, never driven on, bar the deck's top.
namespace content::showroom {

// The turntable's deck: wide enough for the longest six-wheeler, its top this high.
inline constexpr float kDeckRadius = 4.3f;
inline constexpr float kDeckTop = 0.16f;

// The pad, the turntable and the props under `root`.
void placeYard(engine::SceneObject& root);

}  // namespace content::showroom
