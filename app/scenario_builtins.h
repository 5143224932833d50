#pragma once

#include "app/scenario_commands.h"

// The commands every scenario has: driving the game (wait, press, load-scene, ...) and
// expecting what it shows (expect-scene, expect-text, ...).
void addDrivingCommands(ScenarioCommands& commands);
void addExpectationCommands(ScenarioCommands& commands);

// A scene object by its path; a missing one fails the line.
engine::SceneObject& scenarioObject(const std::string& path);
