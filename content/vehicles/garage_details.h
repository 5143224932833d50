#pragma once

#include "content/vehicles/vehicle_spec.h"
#include "engine/ui.h"

namespace content {

// The facts the garage lists under a vehicle's name, from the same sheet the physics reads:
// the physics wheel's diameter and the top speed, in the chosen language.
void showGarageDetails(engine::TextLabel& label, const VehicleSpec& vehicle);

}  // namespace content
