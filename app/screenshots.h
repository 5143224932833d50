#pragma once

#include <string>

#include "app/scenario_commands.h"
#include "platform/runtime.h"

// Pictures of the game through SDL's offscreen driver, without any display.

// The scenario command `screenshot FILE`.
void addScreenshotCommand(ScenarioCommands& commands);
// Saves the game as it is now; an empty text on success, else what went wrong.
std::string saveScreenshot(engine::Runtime& runtime, const std::string& file);
