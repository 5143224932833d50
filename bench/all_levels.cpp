// Plays all 50 track levels from a fresh install with the free vehicle, untuned, the way
// `offroad --headless --autoplay --levels 50` does, and prints each level's time left and
// stars. Exits non-zero unless every level is finished within its limit.
// `bench_all_levels N` drives garage vehicle N instead, as if it had been bought and chosen.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/autoplay.h"
#include "app/game_app.h"
#include "content/vehicles/vehicle_catalog.h"
#include "core/level_rules.h"
#include "core/pref_keys.h"
#include "engine/preferences.h"
#include "tests/support/run_game.h"

int main(int argc, char** argv) {
  const int vehicle = argc > 1 ? std::atoi(argv[1]) : 0;
  if (vehicle < 0 || vehicle >= static_cast<int>(content::vehicleSpecs().size())) {
    std::fprintf(stderr, "no garage vehicle %s\n", argv[1]);
    return 2;
  }
  TemporaryFolder data;
  AppOptions options;
  options.headless = true;
  options.autoplay = true;
  options.levels = levelRules().levelCount;
  options.dataDir = data.path().string();
  const auto began = std::chrono::steady_clock::now();
  auto runtime = bootGame(options);
  engine::Preferences::setInt(PrefKeys::kWeaponNo, vehicle);
  const auto results = autoplay(*runtime, options.levels);
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
  std::printf("\n %s\n level | limit | left | stars\n",
              content::vehicleSpecs()[static_cast<std::size_t>(vehicle)].name.c_str());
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
