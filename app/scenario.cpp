#include "app/scenario.h"

#include <charconv>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "app/dump.h"
#include "engine/files.h"
#include "engine/input.h"
#include "engine/pointer.h"
#include "engine/scenes.h"
#include "engine/ui.h"
#include "platform/net/web_service.h"
#include "platform/runtime.h"
#include "platform/ui/ui_layout.h"

namespace {

struct ScenarioError {
  int exitCode;
  std::string message;
};

[[noreturn]] void fail(const std::string& message) {
  throw ScenarioError{1, message};
}
[[noreturn]] void misuse(const std::string& message) {
  throw ScenarioError{2, message};
}

std::vector<std::string> splitWords(const std::string& line) {
  std::vector<std::string> words;
  std::istringstream in(line);
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

double number(const std::string& text) {
  double value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) misuse("not a number: " + text);
  return value;
}

void needArgs(const std::vector<std::string>& words, std::size_t count) {
  if (words.size() < count + 1)
    misuse("'" + words[0] + "' needs " + std::to_string(count) + " argument(s)");
}

engine::SceneObject& object(const std::string& path) {
  engine::SceneObject* found = engine::findByPath(path);
  if (!found) fail("no object at " + path);
  return *found;
}

std::string prefText(const std::string& key) {
  auto& store = engine::Runtime::current().preferences();
  if (auto v = store.getInt(key)) return std::to_string(*v);
  if (auto v = store.getFloat(key)) {
    std::ostringstream out;
    out << *v;
    return out.str();
  }
  if (auto v = store.getString(key)) return *v;
  return "(missing)";
}

bool samePref(const std::string& found, const std::string& expected) {
  if (found == expected) return true;
  double a = 0, b = 0;
  auto ra = std::from_chars(found.data(), found.data() + found.size(), a);
  auto rb = std::from_chars(expected.data(), expected.data() + expected.size(), b);
  return ra.ec == std::errc() && rb.ec == std::errc() && std::abs(a - b) < 1e-4;
}

void press(const std::string& path) {
  engine::SceneObject& target = object(path);
  auto* button = target.component<engine::Button>();
  if (!button) fail(path + " is not a button");
  if (!button->press())
    fail("button " + path + " cannot be pressed (inactive or not interactable)");
}

void slide(const std::string& path, float value) {
  auto* slider = object(path).component<engine::Slider>();
  if (!slider) fail(path + " is not a slider");
  if (!slider->isActiveAndEnabled() || !slider->interactable)
    fail("slider " + path + " is not usable");
  slider->setValue(value);
}

// Web transfers take real time while headless frames take none, so this runs frames until no
// transfer has been open for a few frames in a row (a task starts its next download a frame or
// two after the last one ended), sleeping on the sockets while one is.
bool waitForDownloads(engine::Runtime& runtime, double limitSeconds) {
  using Clock = std::chrono::steady_clock;
  constexpr int kQuietFrames = 10;
  engine::WebClient& client = runtime.service<engine::WebService>().client();
  const auto giveUp = Clock::now() + std::chrono::duration<double>(limitSeconds);
  for (int quiet = 0; quiet < kQuietFrames && !runtime.quitRequested();) {
    if (Clock::now() > giveUp) return false;
    runtime.frame();
    if (client.activeCount() == 0) {
      ++quiet;
    } else {
      quiet = 0;
      client.waitForActivity(10);
    }
  }
  return true;
}

}  // namespace

ScenarioRunner::ScenarioRunner(engine::Runtime& runtime) : runtime_(runtime) {}

void ScenarioRunner::addCommand(const std::string& name, Command command) {
  extra_[name] = std::move(command);
}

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

void ScenarioRunner::runWholeLine(const std::string& line) {
  const auto words = splitWords(line);
  if (words.empty() || words[0].front() == '#') return;
  const auto restStart = line.find(words[0]) + words[0].size();
  std::string rest = line.substr(restStart);
  rest.erase(0, rest.find_first_not_of(" \t"));
  runLine(words, rest);
}

int ScenarioRunner::runText(const std::string& text, const std::string& sourceName) {
  std::istringstream in(text);
  int lineNumber = 0;
  for (std::string line; std::getline(in, line) && !quit_;) {
    ++lineNumber;
    try {
      runWholeLine(line);
    } catch (const ScenarioError& error) {
      std::fprintf(stderr, "%s:%d: %s\n", sourceName.c_str(), lineNumber, error.message.c_str());
      return error.exitCode;
    }
  }
  return 0;
}

std::string ScenarioRunner::runCommand(const std::string& line) {
  try {
    runWholeLine(line);
  } catch (const ScenarioError& error) {
    return error.message;
  }
  return {};
}

std::string ScenarioRunner::runLine(const std::vector<std::string>& w, const std::string& rest) {
  const std::string& command = w[0];
  if (command == "wait") {
    needArgs(w, 1);
    runtime_.runSeconds(number(w[1]));
  } else if (command == "frames") {
    needArgs(w, 1);
    runtime_.runFrames(static_cast<int>(number(w[1])));
  } else if (command == "load-scene") {
    needArgs(w, 1);
    if (!runtime_.hasScene(w[1])) fail("no scene " + w[1] + " in the build list");
    engine::Scenes::load(w[1]);
    runtime_.frame();
  } else if (command == "wait-downloads") {
    const double limit = w.size() > 1 ? number(w[1]) : 10.0;
    if (!waitForDownloads(runtime_, limit))
      fail("downloads still running after " + std::to_string(limit) + " s");
  } else if (command == "press") {
    needArgs(w, 1);
    press(w[1]);
  } else if (command == "slide") {
    needArgs(w, 2);
    slide(w[1], static_cast<float>(number(w[2])));
  } else if (command == "axis") {
    needArgs(w, 2);
    engine::Input::setAxis(w[1], static_cast<float>(number(w[2])));
  } else if (command == "key") {
    needArgs(w, 2);
    if (w[2] != "down" && w[2] != "up") misuse("key state must be down or up");
    engine::Input::setKey(static_cast<int>(number(w[1])), w[2] == "down");
  } else if (command == "back") {
    engine::Input::pressBack();
  } else if (command == "expect-scene") {
    needArgs(w, 1);
    const std::string found = engine::Scenes::activeSceneName();
    if (found != w[1]) fail("expected scene " + w[1] + ", found " + found);
  } else if (command == "expect-pref") {
    needArgs(w, 2);
    const std::string found = prefText(w[1]);
    const std::string expected = rest.substr(rest.find(w[1]) + w[1].size() + 1);
    if (!samePref(found, expected))
      fail("expected pref " + w[1] + " = " + expected + ", found " + found);
  } else if (command == "expect-active" || command == "expect-inactive") {
    needArgs(w, 1);
    const bool wantActive = command == "expect-active";
    if (object(w[1]).activeInHierarchy() != wantActive)
      fail("expected " + w[1] + (wantActive ? " active" : " inactive") + ", found " +
           (wantActive ? "inactive" : "active"));
  } else if (command == "expect-pressable") {
    needArgs(w, 1);
    const auto point = engine::Pointer::pressPoint(object(w[1]));
    if (!point) fail("expected " + w[1] + " to take a pointer's press, but it cannot now");
    // From the top-left, as a window's pixels count at the reference size.
    std::printf("%s pressable at %d %d\n", w[1].c_str(), static_cast<int>(point->x),
                static_cast<int>(engine::kReferenceSize.y - point->y));
  } else if (command == "expect-text") {
    needArgs(w, 2);
    auto* label = object(w[1]).componentInChildren<engine::TextLabel>(true);
    if (!label) fail(w[1] + " has no text label");
    const std::string expected = rest.substr(w[1].size() + 1);
    if (label->text != expected)
      fail("expected text of " + w[1] + " \"" + expected + "\", found \"" + label->text + "\"");
  } else if (command == "expect-log") {
    needArgs(w, 1);
    if (!log_.contains(rest)) fail("expected a log line containing \"" + rest + "\"");
  } else if (command == "expect-file") {
    needArgs(w, 1);
    if (!engine::Files::exists(w[1])) fail("expected file " + w[1] + " in the data folder");
  } else if (command == "dump-scene") {
    std::fputs(dumpScene().c_str(), stdout);
  } else if (command == "dump-prefs") {
    std::printf("%s\n", dumpPrefs().c_str());
  } else if (command == "quit") {
    quit_ = true;
  } else if (auto it = extra_.find(command); it != extra_.end()) {
    const std::string problem = it->second({w.begin() + 1, w.end()});
    if (!problem.empty()) fail(problem);
  } else {
    misuse("unknown command '" + command + "'");
  }
  std::fflush(stdout);
  return {};
}
