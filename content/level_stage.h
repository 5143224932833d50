#pragma once

#include <string>
#include <vector>

#include "engine/math.h"
#include "engine/scene.h"
#include "gameplay/vehicle_recovery.h"

// What every driving scene has around its course: the sun and the main camera.
namespace content {

void addSun(engine::Scene& scene);
// The camera tagged "MainCamera", chasing the object tagged "CameraPoint1" (the vehicle).
engine::SceneObject& addMainCamera(engine::Scene& scene);
// The camera added above, found again by a later staging step.
engine::SceneObject& mainCameraOf(engine::Scene& scene);
// What puts the driven vehicle back on `route` when it falls off the land (the heightfield
// called `land`), turns over or gets stuck; added after the HUD, whose recover button it shows
// and answers.
VehicleRecovery& addVehicleRecovery(engine::Scene& scene, std::vector<engine::Vec3> route,
                                    const std::string& land);

}  // namespace content
