#pragma once

#include "content/vehicles/vehicle_spec.h"
#include "engine/scene_object.h"
#include "gameplay/vehicle/suspension_offroad_car.h"

namespace content {

// What a vehicle throws up and leaves behind: the wheel effects' mud clods and splashes, dust
// and wakes at every wheel, tyre tracks, smoke from each of the body's exhausts, and the blur
// of fast-turning wheels.
void buildEffects(engine::SceneObject& root, const VehicleSpec& sheet, SuspensionOffroadCar& rig);

}  // namespace content
