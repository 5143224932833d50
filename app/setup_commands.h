#pragma once

#include "app/scenario.h"

// Scenario lines that set the game up rather than check it, so a picture or a check can start
// from any level without playing through the ones before:
//   set-pref KEY VALUE   stores VALUE under KEY: an integer, else a number, else the text
//   quality LEVEL        the device's quality level (0 low, 1 default, 2 high)
void addSetupCommands(ScenarioRunner& runner);
