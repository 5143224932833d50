#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

// Scenario text before any command runs: the file, its lines and their words. A scenario is
// typed by a person, so anything past these limits is a mistake (a device, a binary file) that
// must end the run at once rather than be read for ever.
inline constexpr std::size_t kMaxScenarioBytes = 1024 * 1024;
inline constexpr std::size_t kMaxScenarioLineLength = 4096;

// The file's text; nothing when it cannot be read or is over kMaxScenarioBytes, and `problem`
// then names the file and the limit.
std::optional<std::string> readScenarioFile(const std::string& path, std::string& problem);

// One line split into its words; a comment or an empty line has none.
struct ScenarioLine {
  std::vector<std::string> words;
  // The text after the first word as it was typed, for arguments that hold spaces.
  std::string rest;
};
ScenarioLine splitScenarioLine(const std::string& line);
// Empty when the line may run, else what is wrong with it (over kMaxScenarioLineLength).
std::string scenarioLineProblem(const std::string& line);
