/*
 * Parses the command line, ends at once if that already settled an exit code, else runs the game
 * and turns an escaping standard exception into exit code 3.
 */
#include <cstdio>
#include <exception>

#include "app/game_app.h"
#include "app/options.h"

int main(int argc, char** argv) {
  ParsedOptions parsed = parseOptions(argc, argv, gameScenarioCommands().help());
  if (parsed.exitCode) return *parsed.exitCode;
  try {
    return runGame(parsed.options);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "offroad: %s\n", error.what());
    return 3;
  }
}
