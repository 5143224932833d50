#pragma once

#include <vector>

#include "engine/component.h"
#include "engine/ref.h"
#include "gameplay/vehicle/offroad_wheel.h"
#include "gameplay/vehicle/other_offroad_elements.h"
#include "gameplay/vehicle/rig_geometry.h"

// Makes the visible running gear follow the physics wheels, and applies the vehicle's
// geometry (track, wheelbase, tyre size, centre height) to the parts and the physics wheels.
//
// Each physics step only follows the steering and sums how far every wheel turned; the parts
// are placed when a frame is drawn (or its poses read), all at once and in the order they hang
// from each other, so steps that nobody sees cost next to nothing.
class SuspensionOffroadCar : public engine::Component {
 public:
  std::vector<OffroadWheel> Wheels;  // in WheelSlot order
  OtherOffroadElements otherElements;
  engine::Ref<engine::SceneObject> CarBody;
  float SteeringAngleMultiplier = 1;
  float SuspensionWidth = 0;
  float WheelsRadius = 1;
  float WheelsWidth = 1;
  float FrontAxleOffset = 0;
  float RearAxlesOffset = 0;
  float RearRearAxlesOffset = 0;
  float CenterHeight = 0;
  float AbsorbersOffset = 0;
  float SteeringWheelOffset_X = 0;
  float SteeringWheelOffset_Y = 0;
  float SteeringWheelOffset_Z = 0;
  float SteeringSpeed = 70;
  bool ShowGUI = false;
  bool EVPConnected = false;
  // What the authoring tool last applied (change detection only).
  RigGeometry lastApplied;

  void centersuspensionchange();
  void TyreWidthChange();
  void DoSuspensionWidthChange();
  // Run by the authoring tool whenever a field is edited; never while the game runs.
  void fieldsEdited();
  // Places every moving part for the wheels' latest poses and the spin summed since last time.
  void poseParts();

  // Degrees a wheel turning at `rpm` turns in one physics step of `step` seconds.
  static float spinPerStep(float rpm, float step);
  float smoothedSteeringAngle() const { return SmoothedSteeringAngle; }
  RigGeometry geometry() const;

  void onPhysicsStep() override;
  void onBeforeDraw() override;
  void onGuiPass() override;

 private:
  void DoCenterHeight();
  void DoWheelsRadiusWidth();
  void DoSuspensionWidth();
  void DoSteeringWheelOffset();
  void DoCardans();
  void spinCardans(float degrees);
  void DoTieRods();
  void DoSteering();
  void DoSteeringWheel();
  void DoAxles();
  void DoAbsorbers(OffroadWheel& wheel);
  void DoArms(OffroadWheel& wheel);
  void DoSprings(OffroadWheel& wheel);
  void DoSteeringJoints(OffroadWheel& wheel, float degrees);
  void CalculateRotationSpeed(OffroadWheel& wheel);
  void followWheel(std::size_t slot);
  void poseWheel(std::size_t slot);
  void placeAxleBeam(engine::SceneObject* beam, const OffroadWheel& left, const OffroadWheel& right,
                     const engine::Vec3& upHint);
  void placeWheelRow(OffroadWheel& wheel, float side, float along, float sw, float ao);

  float SmoothedSteeringAngle = 0;
  // Degrees each wheel turned since its joints were last turned.
  std::vector<float> unposedSpin_;
};
