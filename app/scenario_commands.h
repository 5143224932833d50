#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {
class LogCapture;
class SceneObject;
class Runtime;
}  // namespace engine

// One scenario line as its command sees it.
struct ScenarioCall {
  engine::Runtime& runtime;
  // The log lines written since the scenario began, for the expectations on them.
  const engine::LogCapture& log;
  bool& quitAsked;
  std::string name;
  std::vector<std::string> args;
  // The text after the command name as it was typed, for arguments that hold spaces.
  std::string rest;
};

// Returns an empty text on success, else what went wrong (a failed expectation).
using ScenarioCommand = std::function<std::string(const ScenarioCall&)>;

// A command that needs only the words after its name.
ScenarioCommand onArgs(std::string (*check)(const std::vector<std::string>& args));

// Ends a scenario line: exit code 1 for a failed expectation, 2 for a line that cannot be
// understood.
struct ScenarioError {
  int exitCode;
  std::string message;
};
[[noreturn]] void scenarioFail(const std::string& message);
[[noreturn]] void scenarioMisuse(const std::string& message);
double scenarioNumber(const std::string& text);
void needArgs(const ScenarioCall& call, std::size_t count);

// How --help shows a command: its arguments ("PATH SECONDS") and what it does.
struct ScenarioUsage {
  std::string arguments;
  std::string meaning;
};

// Every command a scenario can use, by name.
class ScenarioCommands {
 public:
  void addCommand(const std::string& name, ScenarioUsage usage, ScenarioCommand command);
  const ScenarioCommand* find(const std::string& name) const;
  std::string help() const;

 private:
  struct Entry {
    ScenarioUsage usage;
    ScenarioCommand run;
  };
  std::map<std::string, Entry> table_;
};
