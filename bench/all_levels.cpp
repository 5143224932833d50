// Plays all 50 track levels from a fresh install with the free vehicle, untuned, the way
// `offroad --headless --autoplay --levels 50` does, and prints each level's time left and
// stars. Exits non-zero unless every level is finished within its limit.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>

#include "app/autoplay.h"
#include "app/game_app.h"
#include "core/level_rules.h"
#include "tests/support/run_game.h"

int main() {
  TemporaryFolder data;
  AppOptions options;
  options.headless = true;
  options.autoplay = true;
  options.levels = levelRules().levelCount;
  options.dataDir = data.path().string();
  const auto began = std::chrono::steady_clock::now();
  auto runtime = bootGame(options);
  const auto results = autoplay(*runtime, options.levels);
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
  std::printf("\n level | limit | left | stars\n");
  int tightest = 1 << 30;
  for (const LevelResult& r : results) {
    std::printf(
        " %5d | %5d | %4d | %s\n", r.level, r.limit, r.timeLeft,
        r.finished ? std::string(static_cast<std::size_t>(r.stars), '*').c_str() : "failed");
    if (r.finished) tightest = std::min(tightest, r.timeLeft * 100 / std::max(r.limit, 1));
  }
  std::printf("Tightest finish: %d%% of the limit left. %.0f s of game time played in %.1f s.\n",
              tightest, runtime->clock().scaledTime, seconds);
  return autoplayExitCode(results, options.levels);
}
