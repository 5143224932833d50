#pragma once

#include <memory>

#include "app/options.h"
#include "app/scenario_commands.h"
#include "platform/runtime.h"

// Boots the engine with the game's content, the way the executable and the end-to-end tests
// both need it.
engine::RuntimeConfig runtimeConfig(const AppOptions& options);
std::unique_ptr<engine::Runtime> bootGame(const AppOptions& options);

// Every command the game's scenarios and its console can use.
ScenarioCommands gameScenarioCommands();

// Runs the game as the options ask; returns the process exit code.
int runGame(const AppOptions& options);
