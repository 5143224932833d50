/*
 * Builds the touch controls under one full-screen dialog, twice over: steering and pedals for the
 * left and for the right side. Right-hand slots are the left-hand ones mirrored, and the controls
 * feed input through touch components, the buttons naming an axis or a key. The four side groups
 * each get an opacity component, which is handed to the visibility component on the dialog. No
 * group is switched off here; the returned pointers let the caller choose what to show.
 */
#include "content/hud/driving_controls.h"

#include "content/hud/hud_layout.h"
#include "content/hud/round_button.h"
#include "content/hud/touch_controls_visibility.h"
#include "content/ui_kit.h"
#include "engine/touch_controls.h"

namespace content {

namespace {
using engine::SceneObject;
using hud::mirrored;
using hud::Slot;

constexpr engine::Color kControl = theme::rgb(0x1E252E, 0.55f);
constexpr engine::Color kGas = theme::rgb(0x3FA84C, 0.7f);
constexpr engine::Color kBrake = theme::rgb(0xD9483B, 0.7f);
constexpr engine::Color kHandBrake = theme::rgb(0xF29A1D, 0.6f);

// A group over the whole screen whose widgets sit at their own places; without an image of its
// own it catches no pointer.
SceneObject& group(SceneObject& parent, const std::string& name) {
  SceneObject& object = parent.createChild(name);
  stretch(object);
  return object;
}

// A touch control's face: a rounded translucent plate with its icon, which catches no pointer
// of its own.
SceneObject& control(SceneObject& parent, const std::string& name, const Slot& slot,
                     engine::Color color, Icon shown) {
  SceneObject& object = parent.createChild(name);
  hud::place(object, slot);
  auto& face = object.addComponent<engine::Image>();
  face.color = color;
  // Corner and icon scale with the shorter side: a 128 by 208 pedal gets 32 for the corner and a
  // 70.4 square icon.
  face.style = theme::chipStyle(std::min(slot.size.x, slot.size.y) * 0.25f);
  const float side = std::min(slot.size.x, slot.size.y) * 0.55f;
  icon(object, "Symbol", shown, {0, 0}, {side, side}, {1, 1, 1, 0.9f});
  return object;
}

// Opposite buttons share an axis and differ in the sign of `value`, such as -1 for left and 1 for
// right on "Horizontal".
void axisButton(SceneObject& parent, const std::string& name, const Slot& slot, engine::Color color,
                Icon shown, const char* axis, float value) {
  auto& touch = control(parent, name, slot, color, shown).addComponent<engine::TouchAxisButton>();
  touch.axis = axis;
  touch.value = value;
}

// Steering on one side: the arrow-button pair and the steering wheel.
struct SteeringNames {
  const char* arrows;
  const char* wheel;
  const char* suffix;
};

// Hands the two new groups back through `arrows` and `wheel`. They overlap in the same corner, and
// being separate groups, one can be shown without the other.
void addSteering(SceneObject& side, const SteeringNames& names, bool onRight, SceneObject*& arrows,
                 SceneObject*& wheel) {
  const std::string suffix = names.suffix;
  auto at = [onRight](const Slot& slot) { return onRight ? mirrored(slot) : slot; };
  arrows = &group(side, names.arrows);
  // Mirroring reverses which slot is further left, so the right side swaps inner and outer too:
  // SteerLeft lands at -264 from the right edge and SteerRight at -104.
  axisButton(*arrows, "SteerLeft" + suffix,
             at(onRight ? hud::kSteerInnerLeft : hud::kSteerOuterLeft), kControl, Icon::ArrowLeft,
             "Horizontal", -1);
  axisButton(*arrows, "SteerRight" + suffix,
             at(onRight ? hud::kSteerOuterLeft : hud::kSteerInnerLeft), kControl, Icon::ArrowRight,
             "Horizontal", 1);
  wheel = &group(side, names.wheel);
  SceneObject& turning =
      control(*wheel, "SteeringWheel" + suffix, at(hud::kWheelLeft), kControl, Icon::SteeringWheel);
  // Half the 256 width rounds the plate into a circle.
  turning.component<engine::Image>()->style = theme::chipStyle(hud::kWheelLeft.size.x / 2);
  // Finds the icon by the name `control` gives it, so the two must match; it grows from 140.8 to
  // 230.4.
  turning.findChild("Symbol")->component<engine::UiRect>()->size = hud::kWheelLeft.size * 0.9f;
  turning.addComponent<engine::TouchSteeringWheel>();
}

void addHandBrake(SceneObject& side, const std::string& name, const Slot& slot) {
  SceneObject& brake = side.createChild(name);
  hud::place(brake, slot);
  auto& face = brake.addComponent<engine::Image>();
  face.color = kHandBrake;
  face.style = theme::chipStyle(theme::kButtonRadius);
  label(brake, "Symbol", "P", {0, 0}, slot.size, theme::kHeadingSize);
  // Acts as the space key rather than on an axis, unlike the pedals.
  brake.addComponent<engine::TouchKeyButton>().key = engine::Keys::kSpace;
}

// The gas pedal on the outer side, the brake nearer the middle with the hand brake over it.
void addPedals(SceneObject& side, const std::string& suffix, bool onRight) {
  // The pedals have no left-to-right order to keep, so mirroring alone leaves the gas on the
  // outside.
  auto at = [onRight](const Slot& slot) { return onRight ? mirrored(slot) : slot; };
  axisButton(side, "BrakePedal" + suffix, at(hud::kPedalInnerLeft), kBrake, Icon::BrakePedal,
             "Vertical", -1);
  axisButton(side, "GasPedal" + suffix, at(hud::kPedalOuterLeft), kGas, Icon::GasPedal, "Vertical",
             1);
  addHandBrake(side, "HandBrake" + suffix, at(hud::kHandBrakeLeft));
}

engine::GroupOpacity& fading(SceneObject& object) {
  return object.addComponent<engine::GroupOpacity>();
}
}  // namespace

DrivingControls addDrivingControls(SceneObject& canvas) {
  DrivingControls c;
  c.dialog = &group(canvas, "ControlsDialog");
  auto& visibility = c.dialog->addComponent<TouchControlsVisibility>();
  c.leftSteering = &group(*c.dialog, "LeftSteering");
  addSteering(*c.leftSteering, {"ButtonLeftObj", "SteeringLeftObj", "L"}, false, c.leftArrows,
              c.leftWheel);
  c.rightSteering = &group(*c.dialog, "RightSteering");
  addSteering(*c.rightSteering, {"ButtonRightObj", "SteeringRightObj", "R"}, true, c.rightArrows,
              c.rightWheel);
  c.leftPedals = &group(*c.dialog, "LeftAcelaration");
  addPedals(*c.leftPedals, "L", false);
  c.rightPedals = &group(*c.dialog, "RightAcelaration");
  addPedals(*c.rightPedals, "R", true);
  // Runs once all four groups exist. The pause button hangs directly from the dialog and stays out
  // of this list.
  for (SceneObject* faded : {c.leftSteering, c.rightSteering, c.leftPedals, c.rightPedals})
    visibility.groups.emplace_back(fading(*faded));
  c.pause = &hud::roundButton(*c.dialog, "PauseBtn", Icon::Pause, hud::kPause, theme::Tone::Neutral,
                              0.5f);
  return c;
}

}  // namespace content
