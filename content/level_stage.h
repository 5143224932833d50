#pragma once

#include "engine/scene.h"

// What every driving scene has around its course: the sun and the main camera.
namespace content {

void addSun(engine::Scene& scene);
// The camera tagged "MainCamera", chasing the object tagged "CameraPoint1" (the vehicle).
engine::SceneObject& addMainCamera(engine::Scene& scene);
// The camera added above, found again by a later staging step.
engine::SceneObject& mainCameraOf(engine::Scene& scene);

}  // namespace content
