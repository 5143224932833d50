#include "app/game_app.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>

#include "app/autopilot_service.h"
#include "app/autoplay.h"
#include "app/console_input.h"
#include "app/level_commands.h"
#include "app/scenario.h"
#include "app/screenshots.h"
#include "app/setup_commands.h"
#include "app/vehicle_commands.h"
#include "content/build_list.h"
#include "core/data_files.h"
#include "core/scene_names.h"
#include "engine/log.h"
#include "engine/scenes.h"
#include "engine/settings.h"
#include "platform/audio/audio_backend.h"
#include "platform/modules/desktop_module.h"
#include "platform/render/pose_history.h"

namespace {
std::filesystem::path defaultDataDir() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
    return std::filesystem::path(xdg) / "offroad";
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::filesystem::path(home) / ".local/share/offroad";
  return std::filesystem::current_path() / "offroad-data";
}

// A window when a person can see one: not for scenarios, autoplay or pictures, and only
// when a display is there.
bool wantsWindow(const AppOptions& options) {
  return !options.headless && options.scenario.empty() && !options.autoplay &&
         options.screenshot.empty() && engine::displayAvailable();
}

int runInWindow(engine::Runtime& runtime, const desktop::WindowOptions& window,
                const std::function<void()>& betweenFrames = {}) {
  const engine::DesktopModule* desktop = engine::desktopModule();
  if (!desktop) return 3;  // the module loader has said why
  return desktop->runWindowed(runtime, window, betweenFrames);
}
}  // namespace

engine::RuntimeConfig runtimeConfig(const AppOptions& options) {
  engine::RuntimeConfig config;
  config.frameDuration = options.frameDuration;
  config.seed = options.seed;
  config.dataDir =
      options.dataDir.empty() ? defaultDataDir() : std::filesystem::path(options.dataDir);
  config.platform = options.mobile ? engine::Platform::Android : engine::Platform::Desktop;
  config.headless = !wantsWindow(options);
  config.settings = options.settings;
  // A document handed over on the command line stands in for the remote settings cache.
  if (!options.remoteSettings.empty())
    config.settings.try_emplace("remoteSettings.file", options.remoteSettings);
  // The content's settings file gives every setting its default; the command line wins.
  for (auto& [key, value] : GameData::defaultSettings()) config.settings.emplace(key, value);
  return config;
}

std::unique_ptr<engine::Runtime> bootGame(const AppOptions& options) {
  // Sound for a person at the screen; runs without one stay silent and deterministic.
  const engine::DesktopModule* desktop = wantsWindow(options) ? engine::desktopModule() : nullptr;
  engine::setAudioBackendFactory(desktop ? desktop->makeAudioBackend
                                         : &engine::makeNullAudioBackend);
  auto runtime = std::make_unique<engine::Runtime>(runtimeConfig(options));
  // Before any scene can make the physics world, so it hears each step ahead of the world.
  runtime->service<desktop::PoseHistory>();
  for (auto& recipe : content::buildList()) runtime->addScene(std::move(recipe));
  // Developers and scenarios may start at another scene of the build list, such as the ad
  // test panel.
  const std::string first = engine::Settings::get("app.startScene");
  runtime->start(runtime->hasScene(first) ? first : "");
  return runtime;
}

namespace {
constexpr double kMenuSettleSeconds = 1.5;

// Without a window: the way from launch to the main menu, told as it happens.
int runHeadlessStartUp(engine::Runtime& runtime) {
  constexpr double kLimitSeconds = 10.0;
  while (engine::Scenes::activeSceneName() != SceneNames::kMainMenu &&
         runtime.clock().realTime < kLimitSeconds && !runtime.quitRequested())
    runtime.frame();
  runtime.runSeconds(1.0);
  const bool reached = engine::Scenes::activeSceneName() == SceneNames::kMainMenu;
  std::printf("%s after %.2f s (%lld frames)\n",
              reached ? "Reached the main menu" : "Did not reach the main menu",
              runtime.clock().realTime, runtime.clock().frameCount);
  return reached ? 0 : 1;
}
}  // namespace

namespace {
std::unique_ptr<ScenarioRunner> scenarioRunner(engine::Runtime& runtime) {
  return std::make_unique<ScenarioRunner>(runtime, gameScenarioCommands());
}

// A window that answers each typed line with "ok" or "failed: " and what went wrong.
int runWindowedConsole(engine::Runtime& runtime, const desktop::WindowOptions& window) {
  auto runner = scenarioRunner(runtime);
  ConsoleInput input;
  return runInWindow(runtime, window, [&] {
    for (const std::string& line : input.takeLines()) {
      const std::string problem = runner->runCommand(line);
      if (problem.empty())
        std::puts("ok");
      else
        std::printf("failed: %s\n", problem.c_str());
      std::fflush(stdout);
      if (runner->quitAsked()) runtime.quitApplication();
    }
  });
}
}  // namespace

ScenarioCommands gameScenarioCommands() {
  ScenarioCommands commands = builtinScenarioCommands();
  addScreenshotCommand(commands);
  addLevelCommands(commands);
  addSetupCommands(commands);
  addAutopilotCommand(commands);
  addVehicleCommands(commands);
  return commands;
}

int runGame(const AppOptions& options) {
  auto runtime = bootGame(options);
  if (!options.scenario.empty()) return scenarioRunner(*runtime)->runFile(options.scenario);
  desktop::WindowOptions window;
  window.showFps = options.showFps;
  if (options.console) {
    if (wantsWindow(options)) return runWindowedConsole(*runtime, window);
    std::fprintf(stderr, "--console needs a window: a display, and no --headless\n");
    return 2;
  }
  if (options.autoplay) return autoplayExitCode(autoplay(*runtime, options.levels), options.levels);
  if (!options.screenshot.empty()) {
    const int reached = runHeadlessStartUp(*runtime);
    // The menu's start-up overlay lifts two seconds after the menu comes: picture what is under it.
    runtime->runSeconds(kMenuSettleSeconds);
    const std::string problem = saveScreenshot(*runtime, options.screenshot);
    if (!problem.empty()) std::fprintf(stderr, "%s\n", problem.c_str());
    return problem.empty() ? reached : 1;
  }
  if (wantsWindow(options)) return runInWindow(*runtime, window);
  return runHeadlessStartUp(*runtime);
}
