// The command line: the input is the arguments, separated by NUL bytes.
#include <vector>

#include "app/options.h"
#include "fuzz/fuzz_input.h"

// An input "-a\0b" becomes the arguments offroad, -a and b. Exit codes 0 and 2 are accepted, as is
// no exit code; another value traps.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<std::string> arguments{"offroad"};
  std::string current;
  for (const char c : FuzzInput::text(data, size)) {
    if (c == '\0') {
      arguments.push_back(std::move(current));
      current.clear();
    } else {
      current += c;
    }
  }
  // Pushed even when empty, so empty input still passes one empty argument after the program name.
  arguments.push_back(std::move(current));
  std::vector<char*> argv;
  // These pointers go into the strings' own buffers, so the vector must not change from here on.
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  const ParsedOptions parsed =
      parseOptions(static_cast<int>(arguments.size()), argv.data(), "Scenario commands: none\n");
  if (parsed.exitCode && *parsed.exitCode != 0 && *parsed.exitCode != 2) __builtin_trap();
  return 0;
}
