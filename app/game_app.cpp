#include "app/game_app.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "app/scenario.h"
#include "content/build_list.h"
#include "content/data_files.h"
#include "engine/log.h"
#include "engine/scenes.h"

namespace {
std::filesystem::path defaultDataDir() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
    return std::filesystem::path(xdg) / "offroad";
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::filesystem::path(home) / ".local/share/offroad";
  return std::filesystem::current_path() / "offroad-data";
}
}  // namespace

engine::RuntimeConfig runtimeConfig(const AppOptions& options) {
  engine::RuntimeConfig config;
  config.frameDuration = options.frameDuration;
  config.seed = options.seed;
  config.dataDir =
      options.dataDir.empty() ? defaultDataDir() : std::filesystem::path(options.dataDir);
  config.platform = options.mobile ? engine::Platform::Android : engine::Platform::Desktop;
  config.headless = options.headless;
  config.settings = options.settings;
  // The content's settings file gives every setting its default; the command line wins.
  for (auto& [key, value] : content::defaultSettings()) config.settings.emplace(key, value);
  return config;
}

std::unique_ptr<engine::Runtime> bootGame(const AppOptions& options) {
  auto runtime = std::make_unique<engine::Runtime>(runtimeConfig(options));
  for (auto& recipe : content::buildList()) runtime->addScene(std::move(recipe));
  runtime->start();
  return runtime;
}

namespace {
// Without a window: the way from launch to the main menu, told as it happens.
int runHeadlessStartUp(engine::Runtime& runtime) {
  constexpr double kLimitSeconds = 10.0;
  while (engine::Scenes::activeSceneName() != "MainMenu" &&
         runtime.clock().realTime < kLimitSeconds && !runtime.quitRequested())
    runtime.frame();
  runtime.runSeconds(1.0);
  const bool reached = engine::Scenes::activeSceneName() == "MainMenu";
  std::printf("%s after %.2f s (%lld frames)\n",
              reached ? "Reached the main menu" : "Did not reach the main menu",
              runtime.clock().realTime, runtime.clock().frameCount);
  return reached ? 0 : 1;
}
}  // namespace

int runGame(const AppOptions& options) {
  auto runtime = bootGame(options);
  if (!options.scenario.empty()) {
    ScenarioRunner runner(*runtime);
    return runner.runFile(options.scenario);
  }
  return runHeadlessStartUp(*runtime);
}
