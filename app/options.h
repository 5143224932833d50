#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

// What the command line asked for.
struct AppOptions {
  bool headless = false;
  std::string dataDir;
  std::uint64_t seed = 1;
  float frameDuration = 1.0f / 60.0f;
  std::string scenario;
  bool autoplay = false;
  int levels = 1;
  bool mobile = false;
  bool offline = false;
  std::string screenshot;
  std::string remoteSettings;
  bool console = false;
  bool showFps = false;
  std::map<std::string, std::string> settings;
};

// Parses the command line; on --help (which ends with the scenario commands), --version or an
// error prints what is due and returns the exit code to end with.
struct ParsedOptions {
  AppOptions options;
  std::optional<int> exitCode;
};
ParsedOptions parseOptions(int argc, char** argv, const std::string& scenarioHelp);
