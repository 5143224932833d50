/*
 * Turns the command line into AppOptions with CLI11. Options are bound to fields, so a field keeps
 * its default unless its option is given; the key=value overrides and the flags that imply other
 * values are applied after the parse. Help, version and errors arrive as parse exceptions and
 * become an exit code, which the caller must look at before using the options.
 */
#include "app/options.h"

#include <CLI/CLI.hpp>

ParsedOptions parseOptions(int argc, char** argv, const std::string& scenarioHelp) {
  ParsedOptions parsed;
  AppOptions& o = parsed.options;
  CLI::App app{"Offroad driving: 50 timed track levels, an open world and a garage of eight."};
  app.footer("\n" + scenarioHelp);
  app.set_version_flag("--version", std::string("offroad ") + OFFROAD_VERSION);
  app.add_flag("--headless", o.headless, "Run without a window (implied by --scenario)");
  app.add_option("--data-dir", o.dataDir, "Folder for the preference store and caches");
  app.add_option("--seed", o.seed, "Seed of the random service");
  app.add_option("--frame-dt", o.frameDuration, "Fixed frame duration in seconds (headless)")
      ->check(CLI::Range(0.001f, 0.5f));
  app.add_option("--scenario", o.scenario, "Run a scenario file headless")
      ->check(CLI::ExistingFile);
  app.add_flag("--autoplay", o.autoplay, "Play from the splash through the levels and exit");
  app.add_option("--levels", o.levels, "Levels to autoplay; it stops after the last")
      ->check(CLI::PositiveNumber);
  app.add_flag("--mobile", o.mobile, "Simulate a phone: ads, notifications, touch controls");
  app.add_flag("--offline", o.offline,
               "No network: reachability reports none and every web request fails at once");
  app.add_option("--screenshot", o.screenshot, "Render one frame of the menu to a PNG and exit");
  app.add_option("--remote-settings", o.remoteSettings, "Remote settings document to use")
      ->check(CLI::ExistingFile);
  app.add_flag("--show-fps", o.showFps, "With a window: print the frames per second once a second");
  app.add_flag("--console", o.console,
               "With a window: run scenario commands typed on standard input between frames");
  std::vector<std::string> overrides;
  app.add_option("--set", overrides, "Override a setting: --set key=value (repeatable)");
  try {
    app.parse(argc, argv);
    for (const auto& entry : overrides) {
      // Splits at the first '=', so a=b=c sets a to "b=c" and an empty key is refused. A key given
      // twice keeps its last value.
      const auto equals = entry.find('=');
      // Thrown inside the try, so it is printed and given an exit code like the library's own
      // errors.
      if (equals == std::string::npos || equals == 0)
        throw CLI::ValidationError("--set", "expects key=value, got '" + entry + "'");
      o.settings[entry.substr(0, equals)] = entry.substr(equals + 1);
    }
  } catch (const CLI::ParseError& error) {
    // exit() prints the due text and gives 0 for help and version; the library's various error
    // codes are folded into 2.
    parsed.exitCode = app.exit(error) == 0 ? 0 : 2;
  }
  if (!o.scenario.empty()) o.headless = true;
  // Comes after the overrides, so --offline wins over a --set of the same key.
  if (o.offline) o.settings["device.offline"] = "1";
  return parsed;
}
