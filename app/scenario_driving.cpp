/*
 * Commands that drive the game: they let time pass, load scenes, work widgets, feed input, print
 * state and quit. A command returns an empty text when done, or the reason its target could not
 * take it, while missing words and bad numbers throw out of the shared helpers. Widget and input
 * commands run no frames themselves, so a script follows them with wait or frames when an effect
 * needs time to show.
 */
#include <chrono>
#include <cstdio>

#include "app/dump.h"
#include "app/scenario_builtins.h"
#include "engine/input.h"
#include "engine/scenes.h"
#include "engine/ui.h"
#include "platform/net/web_service.h"
#include "platform/runtime.h"

namespace {

std::string wait(const ScenarioCall& call) {
  needArgs(call, 1);
  call.runtime.runSeconds(scenarioNumber(call.args[0]));
  return {};
}

std::string frames(const ScenarioCall& call) {
  needArgs(call, 1);
  // The cast drops a fraction, so 2.9 runs two frames.
  call.runtime.runFrames(static_cast<int>(scenarioNumber(call.args[0])));
  return {};
}

std::string loadScene(const ScenarioCall& call) {
  needArgs(call, 1);
  const std::string& scene = call.args[0];
  // Checked before loading, so an unknown name fails this line with a clear message.
  if (!call.runtime.hasScene(scene)) return "no scene " + scene + " in the build list";
  engine::Scenes::load(scene);
  // Gives the game one frame to act on the request before the next line looks at the scene.
  call.runtime.frame();
  return {};
}

// Web transfers take real time while headless frames take none, so this runs frames until no
// transfer has been open for a few frames in a row (a task starts its next download a frame or
// two after the last one ended), sleeping on the sockets while one is.
bool waitForDownloads(engine::Runtime& runtime, double limitSeconds) {
  using Clock = std::chrono::steady_clock;
  constexpr int kQuietFrames = 10;
  engine::WebClient& client = runtime.service<engine::WebService>().client();
  // The limit is measured on a steady real-time clock, because game time says nothing about how
  // long a transfer has taken.
  const auto giveUp = Clock::now() + std::chrono::duration<double>(limitSeconds);
  // A quit request also ends the wait, and the result is then true, so the line passes.
  for (int quiet = 0; quiet < kQuietFrames && !runtime.quitRequested();) {
    if (Clock::now() > giveUp) return false;
    runtime.frame();
    if (client.activeCount() == 0) {
      ++quiet;
    } else {
      // An open transfer starts the count again: after nine quiet frames and a busy one, ten more
      // quiet frames are needed.
      quiet = 0;
      // Without this pause the loop would race through frames while the transfer waits for the
      // network.
      client.waitForActivity(10);
    }
  }
  return true;
}

std::string waitDownloads(const ScenarioCall& call) {
  // The argument is optional, so needArgs is not called; without it the limit is ten seconds.
  const double limit = call.args.empty() ? 10.0 : scenarioNumber(call.args[0]);
  if (!waitForDownloads(call.runtime, limit))
    return "downloads still running after " + std::to_string(limit) + " s";
  return {};
}

std::string press(const ScenarioCall& call) {
  needArgs(call, 1);
  const std::string& path = call.args[0];
  // A missing object ends the line inside scenarioObject, so just the component needs a null check
  // here.
  auto* button = scenarioObject(path).component<engine::Button>();
  if (!button) return path + " is not a button";
  if (!button->press())
    return "button " + path + " cannot be pressed (inactive or not interactable)";
  return {};
}

std::string slide(const ScenarioCall& call) {
  needArgs(call, 2);
  const std::string& path = call.args[0];
  const auto value = static_cast<float>(scenarioNumber(call.args[1]));
  auto* slider = scenarioObject(path).component<engine::Slider>();
  if (!slider) return path + " is not a slider";
  // Tested here, before setValue, so a script cannot move a slider that is disabled or not
  // interactable.
  if (!slider->isActiveAndEnabled() || !slider->interactable)
    return "slider " + path + " is not usable";
  slider->setValue(value);
  return {};
}

std::string axis(const ScenarioCall& call) {
  needArgs(call, 2);
  engine::Input::setAxis(call.args[0], static_cast<float>(scenarioNumber(call.args[1])));
  return {};
}

std::string key(const ScenarioCall& call) {
  needArgs(call, 2);
  const std::string& state = call.args[1];
  // The state is checked before any key is set, so a misspelt one changes no input.
  if (state != "down" && state != "up") scenarioMisuse("key state must be down or up");
  engine::Input::setKey(static_cast<int>(scenarioNumber(call.args[0])), state == "down");
  return {};
}

std::string back(const ScenarioCall&) {
  engine::Input::pressBack();
  return {};
}

std::string printScene(const ScenarioCall&) {
  std::fputs(dumpScene().c_str(), stdout);
  return {};
}

std::string printPrefs(const ScenarioCall&) {
  std::printf("%s\n", dumpPrefs().c_str());
  return {};
}

std::string quit(const ScenarioCall& call) {
  // Just raises the runner's flag: a scenario text stops before its next line, and the windowed
  // console asks the runtime to quit when it sees the flag.
  call.quitAsked = true;
  return {};
}

}  // namespace

void addDrivingCommands(ScenarioCommands& commands) {
  commands.addCommand("wait", {"SECONDS", "runs the game that long"}, wait);
  commands.addCommand("frames", {"COUNT", "runs that many frames"}, frames);
  commands.addCommand("load-scene", {"SCENE", "loads a scene of the build list"}, loadScene);
  commands.addCommand("wait-downloads", {"[SECONDS]", "runs until no web transfer is open"},
                      waitDownloads);
  commands.addCommand("press", {"PATH", "presses the button at PATH"}, press);
  commands.addCommand("slide", {"PATH VALUE", "sets the slider at PATH"}, slide);
  commands.addCommand("axis", {"NAME VALUE", "holds an input axis"}, axis);
  commands.addCommand("key", {"CODE down|up", "holds or lets go of a key"}, key);
  commands.addCommand("back", {"", "presses the back button"}, back);
  commands.addCommand("dump-scene", {"", "prints the scene tree and its components"}, printScene);
  commands.addCommand("dump-prefs", {"", "prints the preference store"}, printPrefs);
  commands.addCommand("quit", {"", "ends the scenario"}, quit);
}
