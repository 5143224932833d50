/*
 * Turns a vehicle sheet into a template whose build function assembles the whole vehicle under one
 * root. The steps pass results on: buildBody leaves the CenterOfMass child that buildController
 * looks up, and buildRig returns the rig whose wheel colliders the controller and the effects
 * take. A new step belongs after the parts it reads. The two test vehicles differ only in the
 * sheet they supply.
 */
#include "content/vehicles/test_vehicle.h"

#include <string>

#include "content/audio/effect_sounds.h"
#include "content/audio/engine_voice.h"
#include "content/vehicles/driver_figure.h"
#include "content/vehicles/vehicle_effects.h"
#include "content/vehicles/vehicle_rig.h"
#include "engine/physics.h"
#include "gameplay/vehicle/car_audio.h"
#include "gameplay/vehicle/car_audio_effects.h"
#include "gameplay/vehicle/offroad_car_controller.h"

namespace content {

using engine::SceneObject;
using engine::Vec3;

namespace {
// The gearing puts the rev limit a little beyond the top speed's wheel spin, so the tyres' slip
// at full power does not hold a vehicle below its top speed.
constexpr float kRevLimitBeyondTopSpeed = 1.02f;

void buildCameraPoints(SceneObject& root, const VehicleSpec& s) {
  struct Point {
    const char* name;
    const char* tag;
    const CameraMount& mount;
  };
  const Point points[] = {
      {"CameraTarget", "CameraPoint1", s.chaseCamera},
      {"HoodCamera", "CameraPoint2", s.hoodCamera},
      {"SideCamera", "CameraPoint3", s.sideCamera},
      {"RearCamera", "CameraPoint4", s.rearCamera},
  };
  for (const Point& p : points) {
    SceneObject& o = root.createChild(p.name);
    o.setTag(p.tag);
    o.transform().setLocalPosition(p.mount.at);
    o.transform().setLocalRotation(engine::lookRotation(p.mount.look));
  }
}

SuspensionOffroadCar& buildRig(SceneObject& root, const VehicleSpec& s) {
  auto& rig = root.addComponent<SuspensionOffroadCar>();
  // Two slots per axle, left then right, so three axles give six. Later code relies on that order:
  // slot 3 is the right wheel of the second axle.
  rig.Wheels.resize(static_cast<std::size_t>(2 * s.axles));
  rig.SteeringAngleMultiplier = s.steeringAngleMultiplier;
  rig.SuspensionWidth = s.suspensionWidth;
  rig.WheelsRadius = s.wheelsRadius;
  rig.WheelsWidth = s.wheelsWidth;
  rig.AbsorbersOffset = s.absorbersOffset;
  rig.SteeringSpeed = s.steeringSpeed;
  RigBuild build{root, s, rig};
  // The centre and the axles come first because buildSteering uses the centre part and the front
  // knuckles, and buildShafts uses the axle beams.
  buildCenter(build);
  for (int axle = 0; axle < s.axles; ++axle) buildAxle(build, axle);
  buildSteering(build);
  buildShafts(build);
  rig.DoSuspensionWidthChange();
  rig.TyreWidthChange();
  rig.centersuspensionchange();
  rig.fieldsEdited();
  return rig;
}

void buildBody(SceneObject& root, const VehicleSpec& s) {
  auto& body = root.addComponent<engine::RigidBody>();
  body.setMass(s.mass);
  body.setDrag(s.drag);
  body.setAngularDrag(s.angularDrag);
  body.setContinuousCollision(true);
  SceneObject& chassis = root.createChild("Chassis");
  auto& box = chassis.addComponent<engine::BoxCollider>();
  box.setSize(s.chassisSize);
  // Half the height is added so the box's underside stays at mountHeight - 0.05, the same floor
  // runningGearOf gives the body; a box 0.7 high has its centre at mountHeight + 0.3.
  box.setCenter({0, s.mountHeight - 0.05f + s.chassisSize.y / 2, 0});
  root.createChild("CenterOfMass").transform().setLocalPosition(s.centerOfMass);
}

void buildController(SceneObject& root, const VehicleSpec& s, SuspensionOffroadCar& rig) {
  auto& controller = root.addComponent<OffroadCarController>();
  for (std::size_t slot = 0; slot < rig.Wheels.size(); ++slot)
    controller.Wheels.push_back({rig.Wheels[slot].wheelCollider, slot <= kFrontRight, 0});
  controller.MotorPower = s.motorPower;
  controller.SteeringAngle = s.steeringAngle;
  controller.BrakingTorque = s.brakingTorque;
  // Speed over radius is the spin in radians per second, then converted to rpm: 20 m/s on a 0.4 m
  // wheel is 50 rad/s, about 477 rpm. With a rev limit of 6000 the gear ratio below is 6000 / (477
  // * 1.02), about 12.3.
  const float topWheelRpm = s.topSpeed / s.wheelRadius() / engine::kRpmToRadPerSecond;
  controller.RevLimit = s.engineVoice.revLimit;
  controller.IdleRpm = s.engineVoice.idleRpm;
  controller.GearRatio = s.engineVoice.revLimit / (topWheelRpm * kRevLimitBeyondTopSpeed);
  controller.MaxSpeed = s.torqueFadeSpeed();
  controller.CenterOfMass = root.findChild("CenterOfMass");
}

void buildSound(SceneObject& root, const VehicleSpec& s) {
  voiceEngine(root.addComponent<CarAudio>(), s.name, s.engineVoice);
  voiceEffects(root.addComponent<CarAudioEffects>());
}
}  // namespace

engine::Template vehicleTemplate(const VehicleSpec& sheet) {
  engine::Template recipe;
  recipe.name = sheet.name;
  // The sheet is captured by value because the template outlives the call; testVehicle, for one,
  // passes a temporary.
  recipe.build = [sheet](SceneObject& root) {
    buildBody(root, sheet);
    SuspensionOffroadCar& rig = buildRig(root, sheet);
    buildController(root, sheet, rig);
    if (sheet.withSound) buildSound(root, sheet);
    buildEffects(root, sheet, rig);
    buildDriver(sheet, rig);
    buildCameraPoints(root, sheet);
  };
  return recipe;
}

VehicleSpec testVehicleSpec() {
  return VehicleSpec{};
}

VehicleSpec sixWheelVehicleSpec() {
  // Fields not set here keep VehicleSpec's defaults.
  VehicleSpec sheet;
  sheet.name = "SixWheelTestVehicle";
  sheet.axles = 3;
  sheet.mass = 2400;
  sheet.wheelBase = 2.4f;
  sheet.thirdAxleGap = 1.4f;
  sheet.chassisSize = {1.3f, 0.7f, 5.2f};
  sheet.shellSize = {1.5f, 0.8f, 5.2f};
  sheet.bodyColor = {0.2f, 0.45f, 0.2f, 1};
  return sheet;
}

engine::Template testVehicle() {
  return vehicleTemplate(testVehicleSpec());
}

engine::Template sixWheelTestVehicle() {
  return vehicleTemplate(sixWheelVehicleSpec());
}

}  // namespace content
