// A scenario file's text: its lines under the length limit, their words and number arguments.
#include <sstream>

#include "app/scenario_commands.h"
#include "app/scenario_text.h"
#include "fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::istringstream in{std::string(FuzzInput::text(data, size))};
  for (std::string line; std::getline(in, line);) {
    if (!scenarioLineProblem(line).empty()) return 0;
    const ScenarioLine split = splitScenarioLine(line);
    for (const std::string& word : split.words) {
      try {
        (void)scenarioNumber(word);
      } catch (const ScenarioError& error) {
        if (error.exitCode != 2) __builtin_trap();
      }
    }
  }
  return 0;
}
