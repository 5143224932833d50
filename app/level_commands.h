#pragma once

#include "app/scenario_commands.h"

// Scenario checks on a running level that the widgets alone cannot show: the time scale, and
// the driven vehicle's body and tuning.
void addLevelCommands(ScenarioCommands& commands);
