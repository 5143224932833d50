#pragma once

#include "app/scenario_commands.h"

// Scenario lines that read the driven vehicle as a player would see it: "dump-vehicle" prints
// its telemetry as one JSON line, "expect-vehicle-speed MIN MAX" checks its speed in km/h.
void addVehicleCommands(ScenarioCommands& commands);
