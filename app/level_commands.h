#pragma once

#include "app/scenario.h"

// Scenario checks on a running level that the widgets alone cannot show:
//   expect-time-scale VALUE         the global time scale
//   expect-vehicle frozen|free      whether the driven vehicle's body is held still
//   expect-text-held PATH SECONDS   runs the game that long; the label's text must not change
//   expect-tuning C W R S           the driven vehicle's centre height, tyre width, tyre
//                                   radius and suspension width
void addLevelCommands(ScenarioRunner& runner);
