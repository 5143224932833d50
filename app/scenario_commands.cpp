/*
 * Keeps the table of command names with their usage and function, and gives commands the helpers
 * that read arguments and end a line by throwing. As those throwing helpers do not return, a
 * caller can go straight on after a check.
 */
#include "app/scenario_commands.h"

#include <algorithm>
#include <charconv>

ScenarioCommand onArgs(std::string (*check)(const std::vector<std::string>& args)) {
  return [check](const ScenarioCall& call) { return check(call.args); };
}

void scenarioFail(const std::string& message) {
  throw ScenarioError{1, message};
}

void scenarioMisuse(const std::string& message) {
  throw ScenarioError{2, message};
}

// The whole word must be a number, or the line ends as misuse: "2.5" passes, "2.5s" does not.
double scenarioNumber(const std::string& text) {
  double value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size())
    scenarioMisuse("not a number: " + text);
  return value;
}

// Checks for a minimum only; extra words are let through.
void needArgs(const ScenarioCall& call, std::size_t count) {
  if (call.args.size() < count)
    scenarioMisuse("'" + call.name + "' needs " + std::to_string(count) + " argument(s)");
}

void ScenarioCommands::addCommand(const std::string& name, ScenarioUsage usage,
                                  ScenarioCommand command) {
  // Adding a name again replaces the earlier command.
  table_[name] = {std::move(usage), std::move(command)};
}

const ScenarioCommand* ScenarioCommands::find(const std::string& name) const {
  const auto it = table_.find(name);
  // The pointer leads into the table, so it must not outlive this object.
  return it == table_.end() ? nullptr : &it->second.run;
}

std::string ScenarioCommands::help() const {
  std::string text = "Scenario commands (one a line, '#' starts a comment):\n";
  constexpr std::size_t kMeaningColumn = 36;
  for (const auto& [name, entry] : table_) {
    std::string line = "  " + name + " " + entry.usage.arguments;
    // Pads to the meaning column, but by at least one space: a 20-character line grows to 36, a
    // 40-character one to 41.
    line.resize(std::max(line.size() + 1, kMeaningColumn), ' ');
    text += line + entry.usage.meaning + "\n";
  }
  return text;
}
