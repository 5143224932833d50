#pragma once

#include <vector>

namespace engine {
class Runtime;
}

// How one autoplayed level ended.
struct LevelResult {
  int level = 0;
  bool finished = false;
  int limit = 0;     // s
  int timeLeft = 0;  // whole seconds on the clock at the finish
  int stars = 0;
  int coins = 0;  // paid for this finish
  int diamonds = 0;
};

// Plays the game from the splash as a player would: accepts the privacy notice, chooses the
// missions, starts the highest unlocked level and lets the autopilot drive it; after each
// result it goes on with Next until `levels` levels are played or one fails. Prints one line
// per level and a summary; returns what was played.
std::vector<LevelResult> autoplay(engine::Runtime& runtime, int levels);
// The exit code of an autoplay run: 0 when every level was finished within its limit.
int autoplayExitCode(const std::vector<LevelResult>& results, int wanted);
