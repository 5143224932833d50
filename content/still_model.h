#pragma once

#include "engine/scene_object.h"
#include "engine/template.h"

// Copies of driveable vehicles that are only there to be looked at: the garage's showroom and
// the levels' tuning stage.
namespace content {

// Keeps a placed vehicle from driving, falling, sounding, splashing or finishing, and takes
// away the camera tags a chase camera would otherwise follow. Its suspension rig stays live, so
// tuning still shows on it.
void keepStill(engine::SceneObject& model);

// The same recipe, kept still as soon as it is built.
engine::Template stillCopyOf(const engine::Template& recipe);

}  // namespace content
