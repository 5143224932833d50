#pragma once

#include <string>

#include "content/art/vehicles/body_shape.h"
#include "content/audio/engine_voice.h"
#include "content/sheet_file.h"
#include "engine/color.h"
#include "engine/math.h"
#include "gameplay/vehicle/wheel_scale.h"

namespace content {

enum class Currency { Coins, Diamonds };

// A camera mount in the body's space: where it sits and where it looks.
struct CameraMount {
  engine::Vec3 at;
  engine::Vec3 look;
};

// Everything that sets one vehicle apart: the template builder turns it into a vehicle with
// a body, wheels, drive controller, suspension rig, effects, driver and engine sound. The
// garage's vehicles are read from their sheets (content/data/vehicles/); the defaults here are
// the plain test vehicle's.
struct VehicleSpec {
  std::string name = "TestVehicle";
  int price = 0;
  Currency currency = Currency::Coins;
  float mass = 1500.0f;                        // kg
  engine::Vec3 chassisSize{1.2f, 0.6f, 4.0f};  // solid box of the body, m
  engine::Vec3 shellSize{1.4f, 0.7f, 4.0f};    // visible body
  engine::Color bodyColor{0.8f, 0.15f, 0.1f, 1};
  engine::Color rimColor{0.45f, 0.47f, 0.5f, 1};
  int axles = 2;              // 2 (four wheels) or 3 (six wheels)
  float wheelBase = 2.6f;     // front to rear axle, m
  float thirdAxleGap = 1.3f;  // rear to third axle, m
  float track = 1.7f;         // left to right wheel centre, m, at the default suspension width
  float mountHeight = 0.1f;   // suspension mounts above the body origin, m
  float suspensionDistance = 0.3f;
  float spring = 35000.0f;
  float damper = 4500.0f;
  float wheelMass = 20.0f;
  float forwardGrip = 1.0f;  // peak friction coefficients
  float sidewaysGrip = 1.0f;
  engine::Vec3 centerOfMass{0, -0.1f, 0};  // marker in the body's space
  float drag = 0.05f;
  float angularDrag = 0.1f;
  // Drive controller.
  float motorPower = 450.0f;  // N m per driven wheel
  float steeringAngle = 30.0f;
  float brakingTorque = 1500.0f;
  float topSpeed = 25.0f;  // m/s on flat road; every wheel is driven, the front axle steers
  EngineVoice engineVoice;
  // Rig: defaults of the tuning and geometry values.
  float suspensionWidth = 0.1f;
  float wheelsRadius = 1.0f;  // model scale; see kWheelRadiusPerScale
  float wheelsWidth = 1.0f;
  float absorbersOffset = 0.05f;
  float steeringSpeed = 120.0f;
  float steeringAngleMultiplier = 4.0f;
  CameraMount chaseCamera{{0, 1.0f, 0}, {0, 0, 1}};
  CameraMount hoodCamera{{0, 1.4f, 1.5f}, {0, -0.1f, 1}};
  CameraMount sideCamera{{4, 1.5f, 0}, {-1, -0.2f, 0}};
  CameraMount rearCamera{{0, 2.5f, -7}, {0, -0.2f, 1}};
  // Shape parameters of the body, read by the body's builder; empty for test vehicles.
  SheetSection body;
  art::BodyShape bodyShape;
  bool withSound = true;

  float wheelRadius() const { return wheelsRadius * kWheelRadiusPerScale; }  // m, untuned
  float topSpeedKmh() const { return topSpeed * 3.6f; }
  // Motor torque fades with speed and is gone at this multiple of the top speed: enough of it
  // is left at the top speed to beat drag and rolling resistance there, so the rev limit sets
  // the top speed on flat ground.
  float torqueFadeSpeed() const { return topSpeed * 2.5f; }
};

// A plain four-wheeled offroader and its six-wheeled (three-axle) sibling.
VehicleSpec testVehicleSpec();
VehicleSpec sixWheelVehicleSpec();

}  // namespace content
