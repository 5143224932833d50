#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/json.h"

// However loaded the machine, a game that has not answered or ended by then is hung: its test
// fails then rather than at the test runner's limit.
inline constexpr std::chrono::seconds kGamePatience{60};

enum class ReadResult { Data, Closed, TimedOut };
// Appends what the descriptor has to `into`, waiting for something until the deadline.
ReadResult readSome(int fd, std::chrono::steady_clock::time_point deadline, std::string& into);

// Runs the built `offroad` executable and collects what it printed; one still running after
// kGamePatience is killed and reported in the output.
struct GameRun {
  int exitCode = -1;
  std::string output;  // standard output and standard error, interleaved
};

GameRun runOffroad(const std::vector<std::string>& arguments);
// Writes a scenario into a fresh temporary file and runs it headless with a fresh data folder
// (or the given one).
GameRun runScenario(const std::string& scenario, const std::vector<std::string>& extra = {},
                    const std::filesystem::path& dataDir = {});

// The store as the last `dump-prefs` of a run printed it (one JSON object on its own line);
// absent when none did.
engine::Json dumpedStore(const std::string& output);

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
