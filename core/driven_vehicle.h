#pragma once

#include "engine/ref.h"
#include "engine/scene_object.h"

// The vehicle the player drives: the one the running level placed last. It reads empty once
// that vehicle is gone (the level was left) and in scenes that place none.
namespace DrivenVehicle {

void set(engine::SceneObject* vehicle);
engine::SceneObject* get();

}  // namespace DrivenVehicle
