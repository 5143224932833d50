#pragma once

#include "app/autopilot.h"
#include "app/scenario_commands.h"

class OffroadCarController;
namespace engine {
class Runtime;
}

// What the driver knows of its car: where it is, how it moves, its wheelbase, how far it
// steers and how fast it goes.
Autopilot::Vehicle senseVehicle(const OffroadCarController& car);

// One frame at the wheel: the pilot senses the car, decides, and sets the axes "Horizontal" and
// "Vertical" and the hand brake that the car reads.
Autopilot::Controls driveFrame(Autopilot& pilot, const OffroadCarController& car, float seconds);

// The autopilot at the wheel of the running game: while engaged it drives the vehicle of the
// track level ("LevelNo"'s route) or of the open world (its tour) through the input axes
// "Horizontal" and "Vertical" and the hand brake, once per frame before anything reads them.
void engageAutopilot(engine::Runtime& runtime, bool on);
bool autopilotEngaged(engine::Runtime& runtime);

// The scenario command "autopilot on|off".
void addAutopilotCommand(ScenarioCommands& commands);
