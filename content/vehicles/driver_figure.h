#pragma once

#include "content/vehicles/vehicle_spec.h"
#include "engine/scene_object.h"
#include "gameplay/vehicle/suspension_offroad_car.h"

namespace content {

// The driver in the seat the body gives: a suited figure in a helmet of the sheet's colour,
// hands pinned to the steering wheel by the animator's hand goals, arms reaching them.
void buildDriver(const VehicleSpec& sheet, SuspensionOffroadCar& rig);

}  // namespace content
