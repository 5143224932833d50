#pragma once

#include "app/scenario.h"

namespace engine {
class Runtime;
}

// The autopilot at the wheel of the running game: while engaged it drives the vehicle of the
// track level ("LevelNo"'s route) or of the open world (its tour) through the input axes
// "Horizontal" and "Vertical" and the hand brake, once per frame before anything reads them.
void engageAutopilot(engine::Runtime& runtime, bool on);
bool autopilotEngaged(engine::Runtime& runtime);

// The scenario command "autopilot on|off".
void addAutopilotCommand(ScenarioRunner& runner, engine::Runtime& runtime);
