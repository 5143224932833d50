#pragma once

#include <string>
#include <vector>

#include "app/scenario_commands.h"
#include "engine/log.h"

// Runs a scenario: one command a line, '#' comments, against a running game.
class ScenarioRunner {
 public:
  ScenarioRunner(engine::Runtime& runtime, ScenarioCommands commands);

  // Returns the exit code: 0 when every line passed, 1 on a failed expectation, 2 on a line
  // that cannot be understood.
  int runFile(const std::string& path);
  int runText(const std::string& text, const std::string& sourceName = "scenario");
  // One line as a console types it: empty when it passed (or was a comment), else what went
  // wrong.
  std::string runCommand(const std::string& line);
  bool quitAsked() const { return quit_; }

 private:
  void runLine(const std::string& line);
  engine::Runtime& runtime_;
  ScenarioCommands commands_;
  engine::LogCapture log_;
  bool quit_ = false;
};

// The built-in commands alone; the game's own add to them.
ScenarioCommands builtinScenarioCommands();
