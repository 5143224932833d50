#include "app/scenario.h"

#include <cstdio>
#include <fstream>
#include <sstream>

#include "app/scenario_builtins.h"

namespace {

std::vector<std::string> splitWords(const std::string& line) {
  std::vector<std::string> words;
  std::istringstream in(line);
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

std::string textAfterFirstWord(const std::string& line, const std::string& first) {
  std::string rest = line.substr(line.find(first) + first.size());
  rest.erase(0, rest.find_first_not_of(" \t"));
  return rest;
}

}  // namespace

ScenarioCommands builtinScenarioCommands() {
  ScenarioCommands commands;
  addDrivingCommands(commands);
  addExpectationCommands(commands);
  return commands;
}

ScenarioRunner::ScenarioRunner(engine::Runtime& runtime, ScenarioCommands commands)
    : runtime_(runtime), commands_(std::move(commands)) {}

int ScenarioRunner::runFile(const std::string& path) {
  std::ifstream in(path);
  if (!in) {
    std::fprintf(stderr, "cannot read scenario %s\n", path.c_str());
    return 2;
  }
  std::ostringstream text;
  text << in.rdbuf();
  return runText(text.str(), path);
}

void ScenarioRunner::runLine(const std::string& line) {
  auto words = splitWords(line);
  if (words.empty() || words[0].front() == '#') return;
  const ScenarioCommand* command = commands_.find(words[0]);
  if (!command) scenarioMisuse("unknown command '" + words[0] + "'");
  const ScenarioCall call{runtime_,
                          log_,
                          quit_,
                          words[0],
                          {words.begin() + 1, words.end()},
                          textAfterFirstWord(line, words[0])};
  const std::string problem = (*command)(call);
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
