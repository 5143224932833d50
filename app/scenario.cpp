/*
 * Runs scenario text against a live runtime: each line is checked, split into words, looked up and
 * called. Trouble is thrown as ScenarioError out of runLine, so runText can stop there with its
 * exit code while runCommand turns the same error into a message and lets the console go on. The
 * log capture and the quit flag belong to the runner and are shared by its lines.
 */
#include "app/scenario.h"

#include <cstdio>
#include <sstream>

#include "app/scenario_builtins.h"
#include "app/scenario_text.h"

ScenarioCommands builtinScenarioCommands() {
  ScenarioCommands commands;
  addDrivingCommands(commands);
  addExpectationCommands(commands);
  return commands;
}

ScenarioRunner::ScenarioRunner(engine::Runtime& runtime, ScenarioCommands commands)
    : runtime_(runtime), commands_(std::move(commands)) {}

int ScenarioRunner::runFile(const std::string& path) {
  std::string problem;
  const auto text = readScenarioFile(path, problem);
  if (!text) {
    std::fprintf(stderr, "%s\n", problem.c_str());
    return 2;
  }
  return runText(*text, path);
}

void ScenarioRunner::runLine(const std::string& line) {
  if (const std::string problem = scenarioLineProblem(line); !problem.empty())
    scenarioMisuse(problem);
  ScenarioLine split = splitScenarioLine(line);
  // A line without words, such as a blank one, passes without a command.
  if (split.words.empty()) return;
  const std::string& name = split.words.front();
  const ScenarioCommand* command = commands_.find(name);
  if (!command) scenarioMisuse("unknown command '" + name + "'");
  // The call refers to the runner's own log and quit flag, so a command that sets quitAsked stops
  // runText before the next line.
  const ScenarioCall call{runtime_,
                          log_,
                          quit_,
                          name,
                          {split.words.begin() + 1, split.words.end()},
                          std::move(split.rest)};
  const std::string problem = (*command)(call);
  // Flushed before a failure is thrown, so the command's own output comes out ahead of the error
  // message.
  std::fflush(stdout);
  if (!problem.empty()) scenarioFail(problem);
}

int ScenarioRunner::runText(const std::string& text, const std::string& sourceName) {
  std::istringstream in(text);
  int lineNumber = 0;
  for (std::string line; std::getline(in, line) && !quit_;) {
    ++lineNumber;
    try {
      runLine(line);
    } catch (const ScenarioError& error) {
      std::fprintf(stderr, "%s:%d: %s\n", sourceName.c_str(), lineNumber, error.message.c_str());
      return error.exitCode;
    }
  }
  return 0;
}

std::string ScenarioRunner::runCommand(const std::string& line) {
  try {
    runLine(line);
  } catch (const ScenarioError& error) {
    return error.message;
  }
  return {};
}
