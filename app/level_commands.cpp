/*
 * Checks a running level for scenario lines. Each check reads live engine state, compares it with
 * the words typed and returns an empty text on a match or a sentence on what was wrong. The checks
 * are registered through onArgs, so they get just the words after the command name and reach the
 * runtime, where they need it, through engine statics.
 */
#include "app/level_commands.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <string>

#include "core/driven_vehicle.h"
#include "engine/physics.h"
#include "engine/scenes.h"
#include "engine/time.h"
#include "engine/ui.h"
#include "gameplay/vehicle/suspension_offroad_car.h"
#include "platform/runtime.h"

namespace {
// The number must use up the whole word: "1.5" gives 1.5, while "1.5s", "+1" and an empty word
// give nothing.
std::optional<float> number(const std::string& text) {
  float value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::string expectTimeScale(const std::vector<std::string>& args) {
  const auto wanted = args.size() == 1 ? number(args[0]) : std::nullopt;
  if (!wanted) return "expect-time-scale needs a number";
  const float found = engine::Time::timeScale();
  // Compared with a small tolerance, because the typed decimal and the running value are floats
  // that may differ by rounding.
  if (std::abs(found - *wanted) > 1e-6f)
    return "expected time scale " + args[0] + ", found " + std::to_string(found);
  return {};
}

std::string expectVehicle(const std::vector<std::string>& args) {
  if (args.size() != 1 || (args[0] != "frozen" && args[0] != "free"))
    return "expect-vehicle needs frozen or free";
  engine::SceneObject* vehicle = DrivenVehicle::get();
  auto* body = vehicle ? vehicle->component<engine::RigidBody>() : nullptr;
  if (!body) return "no driven vehicle in this scene";
  // A kinematic body is not moved by forces, and that is what counts as frozen here.
  const bool frozen = body->isKinematic();
  if (frozen != (args[0] == "frozen"))
    return "expected the vehicle " + args[0] + ", found it " + (frozen ? "frozen" : "free");
  return {};
}

// Notes the label's text, runs the game for the given seconds and looks again. Only the two ends
// are compared, so a text that changes and changes back in between still passes.
std::string expectTextHeld(const std::vector<std::string>& args) {
  const auto seconds = args.size() == 2 ? number(args[1]) : std::nullopt;
  if (!seconds) return "expect-text-held needs a path and seconds";
  engine::SceneObject* object = engine::findByPath(args[0]);
  auto* label = object ? object->componentInChildren<engine::TextLabel>(true) : nullptr;
  if (!label) return args[0] + " has no text label";
  // The frames run below may destroy the label, so it is reached afterwards through this Ref,
  // which is tested first, and not through the raw pointer. The old text is copied for the same
  // reason.
  engine::Ref<engine::TextLabel> held(label);
  const std::string before = label->text;
  engine::Runtime::current().runSeconds(*seconds);
  if (!held) return args[0] + " went away";
  if (held->text != before)
    return "expected " + args[0] + " to keep \"" + before + "\", found \"" + held->text + "\"";
  return {};
}

// Takes the values in the order center height, wheels width, wheels radius, suspension width. Each
// must be within 0.0001: for a found 0.5, 0.50005 passes and 0.501 fails.
std::string expectTuning(const std::vector<std::string>& args) {
  if (args.size() != 4) return "expect-tuning needs four values";
  engine::SceneObject* vehicle = DrivenVehicle::get();
  auto* rig = vehicle ? vehicle->component<SuspensionOffroadCar>() : nullptr;
  if (!rig) return "no driven vehicle with a suspension rig in this scene";
  const float found[] = {rig->CenterHeight, rig->WheelsWidth, rig->WheelsRadius,
                         rig->SuspensionWidth};
  // Found values are gathered even after a mismatch, so the failure text can show the whole set
  // beside the wanted one.
  std::string shown;
  bool same = true;
  for (std::size_t i = 0; i < 4; ++i) {
    const auto wanted = number(args[i]);
    if (!wanted) return "not a number: " + args[i];
    same = same && std::abs(found[i] - *wanted) < 1e-4f;
    if (i > 0) shown += ' ';
    shown += std::to_string(found[i]);
  }
  if (same) return {};
  return "expected tuning " + args[0] + " " + args[1] + " " + args[2] + " " + args[3] + ", found " +
         shown;
}
}  // namespace

void addLevelCommands(ScenarioCommands& commands) {
  commands.addCommand("expect-time-scale", {"VALUE", "the global time scale"},
                      onArgs(expectTimeScale));
  commands.addCommand("expect-vehicle", {"frozen|free", "whether the driven vehicle is held still"},
                      onArgs(expectVehicle));
  commands.addCommand("expect-text-held", {"PATH SECONDS", "runs that long; the text stays"},
                      onArgs(expectTextHeld));
  commands.addCommand("expect-tuning", {"C W R S", "the driven vehicle's tuning"},
                      onArgs(expectTuning));
}
