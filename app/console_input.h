#pragma once

#include <string>
#include <vector>

// Lines typed on standard input while the game runs, read without ever waiting for them, so a
// test or a developer can question a game in its window between frames.
class ConsoleInput {
 public:
  // The complete lines that have arrived since the last call.
  std::vector<std::string> takeLines();
  bool closed() const { return closed_; }

 private:
  std::string pending_;
  bool closed_ = false;
};
