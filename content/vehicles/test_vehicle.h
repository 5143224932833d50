#pragma once

#include "content/vehicles/vehicle_spec.h"
#include "engine/template.h"

namespace content {

// Builds a vehicle from its sheet. The root object carries the rigid body, OffroadCarController,
// SuspensionOffroadCar and CarAudio; under it are the chassis collider, the wheel colliders
// ("WheelFL", "WheelFR", "WheelRL", "WheelRR", "WheelML", "WheelMR"), every rig part, the
// mud and water effects with WheelHitCollider, the exhaust, the driver and the camera points
// tagged "CameraPoint1" to "CameraPoint4". Levels add their own components by wrapping
// `build`.
engine::Template vehicleTemplate(const VehicleSpec& sheet);

engine::Template testVehicle();
engine::Template sixWheelTestVehicle();

}  // namespace content
