#include "content/hud/driving_controls.h"

#include "content/ui_kit.h"
#include "engine/touch_controls.h"

namespace content {

namespace {
using engine::SceneObject;

constexpr engine::Color kControl{1, 1, 1, 0.35f};
constexpr engine::Color kGas{0.3f, 0.8f, 0.35f, 0.6f};
constexpr engine::Color kBrake{0.85f, 0.25f, 0.2f, 0.6f};

// A group over the whole screen whose widgets sit at their own places; without an image of its
// own it catches no pointer.
SceneObject& group(SceneObject& parent, const std::string& name) {
  SceneObject& object = parent.createChild(name);
  stretch(object);
  return object;
}

// Held, it drives the axis towards `value`; let go, the axis reads 0.
struct Look {
  engine::Color color;
  const char* symbol;
};

// A touch control's face: its colour and a symbol that catches no pointer of its own.
SceneObject& control(SceneObject& parent, const std::string& name, engine::Vec2 position,
                     engine::Vec2 size, const Look& look) {
  SceneObject& object = image(parent, name, position, size, look.color).object();
  label(object, "Symbol", look.symbol, {0, 0}, size, size.y * 0.45f, {1, 1, 1, 0.8f});
  return object;
}

void axisButton(SceneObject& parent, const std::string& name, engine::Vec2 position,
                engine::Vec2 size, const Look& look, const char* axis, float value) {
  auto& touch = control(parent, name, position, size, look).addComponent<engine::TouchAxisButton>();
  touch.axis = axis;
  touch.value = value;
}

// Steering on one side, centred at x: the arrow-button pair and the steering wheel.
struct SteeringNames {
  const char* arrows;
  const char* wheel;
  const char* suffix;
};

void addSteering(SceneObject& side, const SteeringNames& names, float x, SceneObject*& arrows,
                 SceneObject*& wheel) {
  const std::string suffix = names.suffix;
  arrows = &group(side, names.arrows);
  axisButton(*arrows, "SteerLeft" + suffix, {x - 85, -250}, {140, 140}, {kControl, "<"},
             "Horizontal", -1);
  axisButton(*arrows, "SteerRight" + suffix, {x + 85, -250}, {140, 140}, {kControl, ">"},
             "Horizontal", 1);
  wheel = &group(side, names.wheel);
  control(*wheel, "SteeringWheel" + suffix, {x, -210}, {250, 250}, {kControl, "O"})
      .addComponent<engine::TouchSteeringWheel>();
}

void addPedals(SceneObject& side, const std::string& suffix, float x) {
  axisButton(side, "BrakePedal" + suffix, {x - 80, -245}, {120, 170}, {kBrake, "-"}, "Vertical",
             -1);
  axisButton(side, "GasPedal" + suffix, {x + 80, -230}, {120, 200}, {kGas, "+"}, "Vertical", 1);
}
}  // namespace

DrivingControls addDrivingControls(SceneObject& canvas) {
  DrivingControls c;
  c.dialog = &group(canvas, "ControlsDialog");
  c.leftSteering = &group(*c.dialog, "LeftSteering");
  addSteering(*c.leftSteering, {"ButtonLeftObj", "SteeringLeftObj", "L"}, -470, c.leftArrows,
              c.leftWheel);
  c.rightSteering = &group(*c.dialog, "RightSteering");
  addSteering(*c.rightSteering, {"ButtonRightObj", "SteeringRightObj", "R"}, 470, c.rightArrows,
              c.rightWheel);
  c.leftPedals = &group(*c.dialog, "LeftAcelaration");
  addPedals(*c.leftPedals, "L", -470);
  c.rightPedals = &group(*c.dialog, "RightAcelaration");
  addPedals(*c.rightPedals, "R", 470);
  control(*c.dialog, "HandBrake", {0, -290}, {160, 80}, {{0.9f, 0.7f, 0.2f, 0.5f}, "P"})
      .addComponent<engine::TouchKeyButton>()
      .key = engine::Keys::kSpace;
  c.pause = &button(*c.dialog, "PauseBtn", "II", {590, 310}, {80, 80});
  return c;
}

}  // namespace content
