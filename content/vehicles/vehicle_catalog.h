#pragma once

#include <vector>

#include "content/vehicles/vehicle_spec.h"

namespace content {

// The eight garage vehicles in garage order (entry WeaponNo): from the free starter to the two
// six-wheelers bought with diamonds.
const std::vector<VehicleSpec>& vehicleSpecs();

// The engine's firing rates and harshness of each vehicle's generated sound, low and high revs.
struct EngineVoice {
  int lowHz = 40;
  int highHz = 90;
  float harshness = 0.6f;
  float pitch = 1.0f;
};
const std::vector<EngineVoice>& engineVoices();

}  // namespace content
