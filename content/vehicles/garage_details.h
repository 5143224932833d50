#pragma once

#include <string>

#include "content/vehicles/vehicle_spec.h"

namespace content {

// The facts the garage lists under a vehicle's name, from the same sheet the physics reads:
// the physics wheel's diameter and the top speed.
std::string garageDetails(const VehicleSpec& vehicle);

}  // namespace content
