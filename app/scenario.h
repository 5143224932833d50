#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/log.h"

namespace engine {
class Runtime;
}

// Runs a scenario: one command a line, '#' comments, against a running game.
class ScenarioRunner {
 public:
  // A command of another module (autopilot, screenshot): gets the words after the command
  // name and returns an empty text on success, else what went wrong.
  using Command = std::function<std::string(const std::vector<std::string>& args)>;

  explicit ScenarioRunner(engine::Runtime& runtime);
  void addCommand(const std::string& name, Command command);

  // Returns the exit code: 0 when every line passed, 1 on a failed expectation, 2 on a line
  // that cannot be understood.
  int runFile(const std::string& path);
  int runText(const std::string& text, const std::string& sourceName = "scenario");
  // One line as a console types it: empty when it passed (or was a comment), else what went
  // wrong.
  std::string runCommand(const std::string& line);
  bool quitAsked() const { return quit_; }

 private:
  struct Failure {
    int exitCode;
    std::string message;
  };
  void runWholeLine(const std::string& line);
  std::string runLine(const std::vector<std::string>& words, const std::string& rest);
  engine::Runtime& runtime_;
  engine::LogCapture log_;
  std::map<std::string, Command> extra_;
  bool quit_ = false;
};
