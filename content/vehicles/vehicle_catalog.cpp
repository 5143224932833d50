#include "content/vehicles/vehicle_catalog.h"

namespace content {

namespace {

struct Drive {
  float mass, motorPower, maxSpeed, steeringAngle, brakingTorque;
};
struct Frame {
  float wheelBase, track, wheelsRadius, suspensionDistance, spring, damper;
};

VehicleSpec make(const char* name, engine::Color color, engine::Vec3 chassis, Drive d, Frame f) {
  VehicleSpec s;
  s.name = name;
  s.bodyColor = color;
  s.chassisSize = chassis;
  s.shellSize = chassis + engine::Vec3{0.2f, 0.1f, 0};
  s.mass = d.mass;
  s.motorPower = d.motorPower;
  s.maxSpeed = d.maxSpeed;
  s.steeringAngle = d.steeringAngle;
  s.brakingTorque = d.brakingTorque;
  s.wheelBase = f.wheelBase;
  s.track = f.track;
  s.wheelsRadius = f.wheelsRadius;
  s.suspensionDistance = f.suspensionDistance;
  s.spring = f.spring;
  s.damper = f.damper;
  s.centerOfMass = {0, -0.15f, 0};
  return s;
}

std::vector<VehicleSpec> buildSpecs() {
  std::vector<VehicleSpec> sheets{
      // The free starter: light, forgiving, modest power.
      make("Scout", {0.85f, 0.2f, 0.12f, 1}, {1.2f, 0.55f, 3.8f}, {1400, 600, 24, 32, 1500},
           {2.5f, 1.6f, 1.0f, 0.3f, 32000, 4200}),
      make("Ranger", {0.2f, 0.35f, 0.75f, 1}, {1.3f, 0.6f, 4.6f}, {1700, 750, 27, 30, 1800},
           {2.9f, 1.7f, 1.1f, 0.32f, 40000, 5000}),
      // A light buggy with long soft travel: quick and nimble, easily unsettled.
      make("Mudbug", {0.95f, 0.75f, 0.1f, 1}, {1.1f, 0.45f, 3.2f}, {950, 480, 30, 34, 1100},
           {2.3f, 1.75f, 1.15f, 0.4f, 22000, 2600}),
      make("Trailblazer", {0.15f, 0.55f, 0.3f, 1}, {1.35f, 0.65f, 4.4f}, {1900, 880, 28, 29, 2100},
           {2.8f, 1.75f, 1.2f, 0.35f, 45000, 5500}),
      // A heavy truck: strong and stable, slow to turn and to stop.
      make("Bison", {0.45f, 0.3f, 0.2f, 1}, {1.5f, 0.8f, 5.0f}, {2800, 1400, 22, 26, 3200},
           {3.2f, 1.85f, 1.3f, 0.35f, 70000, 8500}),
      make("Raptor", {0.1f, 0.1f, 0.12f, 1}, {1.35f, 0.6f, 4.5f}, {1600, 900, 34, 28, 2200},
           {2.8f, 1.8f, 1.25f, 0.38f, 36000, 4400}),
      make("Goliath", {0.35f, 0.4f, 0.2f, 1}, {1.5f, 0.8f, 6.0f}, {3200, 1000, 25, 27, 2800},
           {2.6f, 1.85f, 1.35f, 0.36f, 55000, 7000}),
      make("Mammoth", {0.6f, 0.1f, 0.45f, 1}, {1.6f, 0.85f, 6.4f}, {3600, 1250, 26, 25, 3400},
           {2.8f, 1.95f, 1.5f, 0.45f, 60000, 7500}),
  };
  sheets[2].forwardGrip = 1.05f;
  sheets[2].sidewaysGrip = 1.1f;
  sheets[4].centerOfMass = {0, -0.25f, 0};
  for (int six : {6, 7}) {
    sheets[six].axles = 3;
    sheets[six].thirdAxleGap = six == 6 ? 1.5f : 1.6f;
  }
  return sheets;
}

}  // namespace

const std::vector<VehicleSpec>& vehicleSpecs() {
  static const std::vector<VehicleSpec> sheets = buildSpecs();
  return sheets;
}

const std::vector<EngineVoice>& engineVoices() {
  static const std::vector<EngineVoice> voices{
      {45, 95, 0.6f, 1.0f}, {38, 85, 0.65f, 0.95f}, {60, 120, 0.75f, 1.15f}, {40, 90, 0.6f, 1.0f},
      {28, 65, 0.8f, 0.8f}, {50, 110, 0.7f, 1.05f}, {30, 70, 0.8f, 0.85f},   {26, 60, 0.85f, 0.8f},
  };
  return voices;
}

}  // namespace content
