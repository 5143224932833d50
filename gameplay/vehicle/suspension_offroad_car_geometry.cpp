/*
 * Applies the vehicle's adjustable geometry to the parts and the physics wheels, and draws a panel
 * of sliders for it. Positions are worked out from stored default positions or set outright, never
 * added to the current ones, so applying the same values twice gives the same result. The panel
 * writes a slider's value straight into its field and then calls the function that applies that
 * group.
 */
#include "engine/gui.h"
#include "gameplay/vehicle/suspension_offroad_car.h"
#include "gameplay/vehicle/wheel_scale.h"

namespace {
void placeAt(const engine::Ref<engine::SceneObject>& part, const engine::Vec3& local) {
  if (part) part->transform().setLocalPosition(local);
}
}  // namespace

// This and the next two let outside callers apply one group after setting its fields. They leave
// lastApplied alone, so fieldsEdited may apply the same values once more, which changes nothing.
void SuspensionOffroadCar::centersuspensionchange() {
  DoCenterHeight();
}

void SuspensionOffroadCar::TyreWidthChange() {
  DoWheelsRadiusWidth();
}

void SuspensionOffroadCar::DoSuspensionWidthChange() {
  DoSuspensionWidth();
}

void SuspensionOffroadCar::DoCenterHeight() {
  placeAt(otherElements.CenterMiddle,
          otherElements.CenterDefPos + engine::Vec3(0, CenterHeight, 0));
}

// The physics radius follows the model: WheelsRadius 1.25 gives 1.25 * 0.4 = 0.5 m. Width is the
// model's z scale and is not passed to the collider.
void SuspensionOffroadCar::DoWheelsRadiusWidth() {
  for (OffroadWheel& wheel : Wheels) {
    if (wheel.Wheel)
      wheel.Wheel->transform().setLocalScale({WheelsRadius, WheelsRadius, WheelsWidth});
    if (wheel.wheelCollider) wheel.wheelCollider->setRadius(WheelsRadius * kWheelRadiusPerScale);
  }
}

void SuspensionOffroadCar::DoSteeringWheelOffset() {
  placeAt(otherElements.SteeringWheel,
          otherElements.SteeringWheelDefPos +
              engine::Vec3(SteeringWheelOffset_X, SteeringWheelOffset_Y, SteeringWheelOffset_Z));
}

// `side` is -1 for left and 1 for right. With sw 0.2 and ao 0.05, a left wheel's collider shifts
// by -0.2 in x and its absorber top by only -0.15.
void SuspensionOffroadCar::placeWheelRow(OffroadWheel& wheel, float side, float along, float sw,
                                         float ao) {
  placeAt(wheel.AbsorberUp, wheel.AbsorberUpDefPos + engine::Vec3(side * (sw - ao), 0, along));
  if (wheel.wheelCollider)
    wheel.wheelCollider->transform().setLocalPosition(wheel.WheelColliderDefPos +
                                                      engine::Vec3(side * sw, 0, along));
}

void SuspensionOffroadCar::DoSuspensionWidth() {
  OtherOffroadElements& e = otherElements;
  const float sw = SuspensionWidth;
  const float fao = FrontAxleOffset;
  const float rao = RearAxlesOffset;
  // The third axle moves along with the rear one and adds its own offset: 0.1 and 0.05 shift it
  // back by 0.15.
  const float third = RearAxlesOffset + RearRearAxlesOffset;
  const float ao = AbsorbersOffset;
  const bool sixWheels = Wheels.size() > kThirdAxleLeft;
  // Left beams start from their default position and move out by sw. Middle parts shift along
  // their local z instead of x, and right parts are set to sw outright, with no default added.
  placeAt(e.FrontLeftAxle, e.FrontLeftAxleDefPos + engine::Vec3(-sw, 0, fao));
  placeAt(e.FrontMiddleAxle, e.FrontMiddleAxleDefPos + engine::Vec3(0, 0, sw));
  placeAt(e.FrontRightAxle, {sw, 0, 0});
  placeAt(e.RearLeftAxle, e.RearLeftAxleDefPos + engine::Vec3(-sw, 0, -rao));
  placeAt(e.RearMiddleAxle, e.RearMiddleAxleDefPos + engine::Vec3(0, 0, sw));
  placeAt(e.RearRightAxle, {sw, 0, 0});
  if (sixWheels) {
    placeAt(e.RearRearLeftAxle, e.RearRearLeftAxleDefPos + engine::Vec3(-sw, 0, -third));
    placeAt(e.RearRearMiddleAxle, e.RearRearMiddleAxleDefPos + engine::Vec3(0, 0, sw));
    placeAt(e.RearRearRightAxle, {sw, 0, 0});
  }
  // The steering assembly moves with the front axle.
  placeAt(e.Steering, e.SteeringDefPos + engine::Vec3(0, 0, fao));
  // By slot: how far each wheel's axle moves along the body.
  const float along[] = {fao, fao, -rao, -rao, -third, -third};
  // Bounded by the wheels present and by the six entries of `along`, so neither list is read past
  // its end.
  const std::size_t rows = std::min<std::size_t>(Wheels.size(), sixWheels ? 6 : 4);
  for (std::size_t slot = 0; slot < rows; ++slot)
    placeWheelRow(Wheels[slot], slot % 2 == 0 ? -1.0f : 1.0f, along[slot], sw, ao);
  placeAt(e.CenterLeft, {-sw, 0, 0});
  placeAt(e.CenterRight, {sw, 0, 0});
}

namespace {
// Rows are filled by position, so the order of these members must match the braces in onGuiPass.
struct PanelRow {
  const char* label;
  engine::Gui::Rect labelRect;
  engine::Gui::Rect sliderRect;
  float min;
  float max;
};

void slider(const PanelRow& row, float& field) {
  engine::Gui::label(row.labelRect, row.label);
  field = engine::Gui::horizontalSlider(row.sliderRect, field, row.min, row.max);
}
}  // namespace

void SuspensionOffroadCar::onGuiPass() {
  if (!ShowGUI) return;
  namespace Gui = engine::Gui;
  Gui::skin().label.normalTextColor = engine::Color::white();
  Gui::box({0, 0, 250, 270}, "");
  slider({"Suspension width", {10, 10, 120, 20}, {130, 15, 100, 20}, 0.05f, 0.3f}, SuspensionWidth);
  slider({"Front axle offset", {10, 30, 100, 20}, {130, 35, 100, 20}, -0.07f, 0.3f},
         FrontAxleOffset);
  slider({"Rear axles offset", {10, 50, 100, 20}, {130, 55, 100, 20}, -0.14f, 0.3f},
         RearAxlesOffset);
  slider({"Absorbers offset", {10, 70, 100, 20}, {130, 75, 100, 20}, 0.0f, 0.3f}, AbsorbersOffset);
  // Asked after the group's sliders, so the fields already hold the new values when they are
  // applied.
  if (Gui::changed()) DoSuspensionWidth();
  slider({"Wheels radius", {10, 90, 100, 20}, {130, 95, 100, 20}, 1.0f, 1.5f}, WheelsRadius);
  slider({"Wheels width", {10, 110, 100, 20}, {130, 115, 100, 20}, 1.0f, 1.5f}, WheelsWidth);
  if (Gui::changed()) DoWheelsRadiusWidth();
  slider({"Center height", {10, 130, 100, 20}, {130, 135, 100, 20}, -0.1f, 0.1f}, CenterHeight);
  if (Gui::changed()) DoCenterHeight();
  slider({"Steering wheel X", {10, 150, 100, 20}, {130, 155, 100, 20}, -0.1f, 0.1f},
         SteeringWheelOffset_X);
  slider({"Steering wheel Y", {10, 170, 100, 20}, {130, 175, 100, 20}, -0.1f, 0.1f},
         SteeringWheelOffset_Y);
  slider({"Steering wheel Z", {10, 190, 130, 20}, {130, 195, 100, 20}, -0.4f, 0.1f},
         SteeringWheelOffset_Z);
  if (Gui::changed()) DoSteeringWheelOffset();
  // Needs no apply step: onPhysicsStep reads the speed afresh every time.
  slider({"Steering speed", {10, 210, 130, 20}, {130, 215, 100, 20}, 70.0f, 200.0f}, SteeringSpeed);
  if (CarBody) {
    // The toggle starts from the body's own active flag, so no second copy of the state has to be
    // kept in step.
    const bool shown = Gui::toggle({10, 230, 100, 20}, CarBody->activeSelf(), "Show car body");
    CarBody->setActive(shown);
  }
}
