/*
 * Commands that compare what the game shows or has stored with what a script expects. A mismatch
 * is returned as a text, which the runner reports as a failed expectation; a missing object or too
 * few words throws from the helpers instead. Values that may hold spaces are cut from the call's
 * rest, because the split words would lose the spacing. They run no frames, so a script must first
 * let the game reach the state it asks about.
 */
#include <charconv>
#include <cmath>
#include <cstdio>
#include <sstream>

#include "app/scenario_builtins.h"
#include "engine/files.h"
#include "engine/log.h"
#include "engine/pointer.h"
#include "engine/scenes.h"
#include "engine/ui.h"
#include "platform/runtime.h"
#include "platform/ui/ui_layout.h"

namespace {

// The caller does not know the stored type, so integer, float and string are tried in turn. An
// absent key gives "(missing)", which a script can itself expect in order to check that nothing is
// stored.
std::string prefText(engine::Runtime& runtime, const std::string& key) {
  auto& store = runtime.preferences();
  if (auto v = store.getInt(key)) return std::to_string(*v);
  if (auto v = store.getFloat(key)) {
    // A stream prints a float in its short form, so 0.5 shows as "0.5" where std::to_string would
    // give "0.500000".
    std::ostringstream out;
    out << *v;
    return out.str();
  }
  if (auto v = store.getString(key)) return *v;
  return "(missing)";
}

// Equal texts match at once. Otherwise both are read as numbers that must differ by less than
// 0.0001, so "1" matches "1.0" and "0.33333" matches "0.333333".
bool samePref(const std::string& found, const std::string& expected) {
  if (found == expected) return true;
  double a = 0, b = 0;
  auto ra = std::from_chars(found.data(), found.data() + found.size(), a);
  auto rb = std::from_chars(expected.data(), expected.data() + expected.size(), b);
  return ra.ec == std::errc() && rb.ec == std::errc() && std::abs(a - b) < 1e-4;
}

std::string expectScene(const ScenarioCall& call) {
  needArgs(call, 1);
  const std::string found = engine::Scenes::activeSceneName();
  if (found != call.args[0]) return "expected scene " + call.args[0] + ", found " + found;
  return {};
}

std::string expectPref(const ScenarioCall& call) {
  needArgs(call, 2);
  const std::string& key = call.args[0];
  const std::string found = prefText(call.runtime, key);
  // The value starts one separator after the key and runs to the end of the line: for "name Big
  // Red" the key takes 4 characters, so the cut is at 5 and gives "Big Red".
  const std::string expected = call.rest.substr(call.rest.find(key) + key.size() + 1);
  if (!samePref(found, expected))
    return "expected pref " + key + " = " + expected + ", found " + found;
  return {};
}

// Serves both expect-active and expect-inactive. It asks for the state in the hierarchy, so an
// object that is itself switched on still counts as inactive under an inactive parent.
std::string expectActiveState(const ScenarioCall& call, bool wantActive) {
  needArgs(call, 1);
  if (scenarioObject(call.args[0]).activeInHierarchy() == wantActive) return {};
  return "expected " + call.args[0] + (wantActive ? " active" : " inactive") + ", found " +
         (wantActive ? "inactive" : "active");
}

// Passes when the pointer code finds a point to press, and prints that point. The y is subtracted
// from the reference height to count from the top: with a height of 1000, a y of 900 prints as
// 100.
std::string expectPressable(const ScenarioCall& call) {
  needArgs(call, 1);
  const std::string& path = call.args[0];
  const auto point = engine::Pointer::pressPoint(scenarioObject(path));
  if (!point) return "expected " + path + " to take a pointer's press, but it cannot now";
  // From the top-left, as a window's pixels count at the reference size.
  std::printf("%s pressable at %d %d\n", path.c_str(), static_cast<int>(point->x),
              static_cast<int>(engine::kReferenceSize.y - point->y));
  return {};
}

std::string expectText(const ScenarioCall& call) {
  needArgs(call, 2);
  const std::string& path = call.args[0];
  auto* label = scenarioObject(path).componentInChildren<engine::TextLabel>(true);
  if (!label) return path + " has no text label";
  // The path is the first word, so the wanted text starts one character after it, spaces included:
  // "Menu/Title New Game" is cut at 11 and gives "New Game".
  const std::string expected = call.rest.substr(path.size() + 1);
  if (label->text != expected)
    return "expected text of " + path + " \"" + expected + "\", found \"" + label->text + "\"";
  return {};
}

std::string expectLog(const ScenarioCall& call) {
  needArgs(call, 1);
  // The whole rest of the line is searched for as one piece. A match does not use up the log line,
  // so a later expectation can find it again.
  if (!call.log.contains(call.rest)) return "expected a log line containing \"" + call.rest + "\"";
  return {};
}

std::string expectFile(const ScenarioCall& call) {
  needArgs(call, 1);
  if (!engine::Files::exists(call.args[0]))
    return "expected file " + call.args[0] + " in the data folder";
  return {};
}

}  // namespace

// Throws instead of returning null, so callers can use the reference at once. A missing object
// counts as a failed expectation with exit code 1, not as misuse.
engine::SceneObject& scenarioObject(const std::string& path) {
  engine::SceneObject* found = engine::findByPath(path);
  if (!found) scenarioFail("no object at " + path);
  return *found;
}

void addExpectationCommands(ScenarioCommands& commands) {
  commands.addCommand("expect-scene", {"SCENE", "the active scene"}, expectScene);
  commands.addCommand("expect-pref", {"KEY VALUE", "a stored value"}, expectPref);
  // The lambdas fix the wanted state, since a command function takes nothing but the call.
  commands.addCommand("expect-active", {"PATH", "the object is active in the hierarchy"},
                      [](const ScenarioCall& call) { return expectActiveState(call, true); });
  commands.addCommand("expect-inactive", {"PATH", "the object is not active in the hierarchy"},
                      [](const ScenarioCall& call) { return expectActiveState(call, false); });
  commands.addCommand("expect-pressable", {"PATH", "a pointer can press it; prints where"},
                      expectPressable);
  commands.addCommand("expect-text", {"PATH TEXT", "the text of the label at or under PATH"},
                      expectText);
  commands.addCommand("expect-log", {"TEXT", "a log line so far contains TEXT"}, expectLog);
  commands.addCommand("expect-file", {"FILE", "the data folder holds FILE"}, expectFile);
}
