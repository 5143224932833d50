#pragma once

#include <vector>

#include "engine/component.h"
#include "engine/ref.h"
#include "gameplay/vehicle/offroad_wheel.h"
#include "gameplay/vehicle/other_offroad_elements.h"

// Makes the visible running gear follow the physics wheels, and applies the vehicle's
// geometry (track, wheelbase, tyre size, centre height) to the parts and the physics wheels.
class SuspensionOffroadCar : public engine::Component {
 public:
  std::vector<OffroadWheel> Wheels;  // 0 FL, 1 FR, 2 RL, 3 RR, 4 third-axle L, 5 third-axle R
  OtherOffroadElements otherElements;
  engine::Ref<engine::SceneObject> CarBody;
  float SteeringAngleMultiplier = 1;
  float SuspensionWidth = 0;
  float _suspensionWidth = 0;
  float WheelsRadius = 1;
  float _wheelsRadius = 0;
  float WheelsWidth = 1;
  float _wheelsWidth = 0;
  float FrontAxleOffset = 0;
  float _frontAxleOffset = 0;
  float RearAxlesOffset = 0;
  float _rearAxlesOffset = 0;
  float RearRearAxlesOffset = 0;
  float _rearRearAxlesOffset = 0;
  float CenterHeight = 0;
  float _centerHeight = 0;
  float AbsorbersOffset = 0;
  float _absorbersOffset = 0;
  float SteeringWheelOffset_X = 0;
  float _steeringWheelOffset_X = 0;
  float SteeringWheelOffset_Y = 0;
  float _steeringWheelOffset_Y = 0;
  float SteeringWheelOffset_Z = 0;
  float _steeringWheelOffset_Z = 0;
  float SteeringSpeed = 70;
  bool ShowGUI = false;
  bool EVPConnected = false;

  void centersuspensionchange();
  void TyreWidthChange();
  void DoSuspensionWidthChange();
  // Run by the authoring tool whenever a field is edited; never while the game runs.
  void fieldsEdited();

  // Degrees a wheel turning at `rpm` spins in one physics step of `step` seconds.
  static float spinPerStep(float rpm, float step);
  float smoothedSteeringAngle() const { return SmoothedSteeringAngle; }

  void onPhysicsStep() override;
  void onGuiPass() override;

 private:
  void DoCenterHeight();
  void DoWheelsRadiusWidth();
  void DoSuspensionWidth();
  void DoSteeringWheelOffset();
  void DoCardans(bool spin);
  void DoTieRods();
  void DoSteering();
  void DoSteeringWheel();
  void DoAxles();
  void DoAbsorbers(OffroadWheel& wheel);
  void DoArms(OffroadWheel& wheel);
  void DoSprings(OffroadWheel& wheel);
  void DoSteeringJoints(OffroadWheel& wheel);
  void CalculateRotationSpeed(OffroadWheel& wheel);
  void updateWheel(OffroadWheel& wheel);
  void placeAxleBeam(engine::SceneObject* beam, const OffroadWheel& left, const OffroadWheel& right,
                     const engine::Vec3& upHint);
  void placeWheelRow(OffroadWheel& wheel, float side, float along, float sw, float ao);

  float SmoothedSteeringAngle = 0;
};
