/*
 * Turns scenario lines into stored preferences and a device quality level. Each handler checks its
 * arguments before it changes anything, then returns an empty text, or the complaint if they do
 * not fit.
 */
#include "app/setup_commands.h"

#include <charconv>
#include <string>
#include <vector>

#include "engine/device.h"
#include "engine/preferences.h"

namespace {

// Succeeds only if the number uses up the whole text: "12" passes, "12abc" and "" do not. A value
// out of range for T fails too.
template <typename T>
bool parseWhole(const std::string& text, T& value) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size();
}

std::string setPref(const std::vector<std::string>& args) {
  if (args.size() < 2) return "set-pref needs a key and a value";
  std::string value = args[1];
  for (std::size_t i = 2; i < args.size(); ++i) value += " " + args[i];
  int whole = 0;
  float number = 0;
  // The integer test must come first, since "3" would also parse as a float. "3.0" stops it at the
  // dot and is stored as a float, as is 3000000000, which overflows an int.
  if (parseWhole(value, whole))
    engine::Preferences::setInt(args[0], whole);
  else if (parseWhole(value, number))
    engine::Preferences::setFloat(args[0], number);
  else
    engine::Preferences::setString(args[0], value);
  return {};
}

std::string setQuality(const std::vector<std::string>& args) {
  int level = 0;
  if (args.size() != 1 || !parseWhole(args[0], level) || level < 0 || level > 2)
    return "quality needs a level from 0 to 2";
  engine::Device::setQualityLevel(level);
  return {};
}

}  // namespace

void addSetupCommands(ScenarioCommands& commands) {
  commands.addCommand("set-pref",
                      {"KEY VALUE", "stores VALUE: an integer, else a number, else the text"},
                      onArgs(setPref));
  commands.addCommand("quality", {"LEVEL", "the device's quality level (0 low, 1, 2 high)"},
                      onArgs(setQuality));
}
