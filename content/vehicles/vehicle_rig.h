#pragma once

#include <memory>

#include "content/vehicles/vehicle_spec.h"
#include "engine/color.h"
#include "engine/material.h"
#include "engine/scene_object.h"
#include "gameplay/vehicle/suspension_offroad_car.h"

namespace content {

// Colours of the running gear shared by the rig and its linkages.
inline constexpr engine::Color kRigMetal{0.45f, 0.47f, 0.5f, 1};
inline constexpr engine::Color kRigDark{0.15f, 0.15f, 0.17f, 1};

// Parts every rig builder step needs.
struct RigBuild {
  engine::SceneObject& root;
  const VehicleSpec& sheet;
  SuspensionOffroadCar& rig;
  // Shared by every rim, so painting the rims paints all of them.
  std::shared_ptr<engine::Material> rims = nullptr;
  engine::SceneObject* centerMiddle = nullptr;
  engine::SceneObject* steeringRod = nullptr;
  engine::SceneObject* beams[3] = {nullptr, nullptr, nullptr};
  engine::Quat beamRotations[3] = {engine::kIdentity, engine::kIdentity, engine::kIdentity};
};

// Body-relative z of an axle's wheels at zero axle offsets.
float axleZ(const VehicleSpec& sheet, int axle);
// Wheel centre height at rest, in the body's space.
float restWheelY(const VehicleSpec& sheet);

void buildCenter(RigBuild& build);
void buildAxle(RigBuild& build, int axle);
void buildSteering(RigBuild& build);
void buildShafts(RigBuild& build);

}  // namespace content
