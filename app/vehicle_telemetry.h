#pragma once

#include "engine/json.h"

namespace engine {
class SceneObject;
}

// What a player sees and hears of a vehicle, for tests and scenarios: speed in km/h, where it
// is and which way it faces, how many wheels touch the ground, each wheel's spin and the ground
// under it, the engine's pitch and the main camera's type.
engine::Json vehicleTelemetry(engine::SceneObject& vehicle);

// The vehicle's speed in km/h, whatever its drive controller last worked out.
float vehicleSpeedKmh(const engine::SceneObject& vehicle);
