#pragma once

#include <filesystem>
#include <string>
#include <vector>

// Runs the built `offroad` executable and collects what it printed.
struct GameRun {
  int exitCode = -1;
  std::string output;  // standard output and standard error, interleaved
};

GameRun runOffroad(const std::vector<std::string>& arguments);
// Writes a scenario into a fresh temporary file and runs it headless with a fresh data folder
// (or the given one).
GameRun runScenario(const std::string& scenario, const std::vector<std::string>& extra = {},
                    const std::filesystem::path& dataDir = {});

// A scenario file of tests/scenarios/: its path, and its text.
std::string scenarioPath(const std::string& name);
std::string scenarioText(const std::string& name);

// A temporary folder removed with its contents when the object goes.
class TemporaryFolder {
 public:
  TemporaryFolder();
  ~TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};
