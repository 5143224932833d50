#pragma once

#include <vector>

#include "content/vehicles/vehicle_spec.h"

namespace content {

// The garage vehicles in garage order (entry WeaponNo), read once from their sheets in
// content/data/vehicles/: from the free starter to the two six-wheelers bought with diamonds.
const std::vector<VehicleSpec>& vehicleSpecs();

}  // namespace content
