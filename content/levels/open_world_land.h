#pragma once

#include "engine/scene_object.h"

namespace content {

// The open world's ground, "Terrain", with its lake's water, its scenery and far mountains.
void placeOpenWorldLand(engine::SceneObject& root);

}  // namespace content
