#pragma once

#include "app/scenario_commands.h"

// Scenario lines that set the game up rather than check it, so a picture or a check can start
// from any level without playing through the ones before: a stored value, the quality level.
void addSetupCommands(ScenarioCommands& commands);
