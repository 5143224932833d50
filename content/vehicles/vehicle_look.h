#pragma once

#include <array>
#include <memory>
#include <vector>

#include "content/art/vehicles/body_layout.h"
#include "content/art/vehicles/exhausts.h"
#include "content/art/vehicles/vehicle_model.h"
#include "content/vehicles/vehicle_spec.h"
#include "engine/material.h"
#include "engine/mesh.h"
#include "engine/scene_object.h"

// How a vehicle looks: its body shell, wheels and where its driver sits, made from its sheet.
namespace content {

art::RunningGear runningGearOf(const VehicleSpec& sheet);
art::BodyLayout bodyLayoutOf(const VehicleSpec& sheet);

// The vehicle's meshes, shared by every copy of it and made the first time one is drawn.
struct VehicleMeshes {
  std::array<std::shared_ptr<engine::Mesh>, art::kFinishCount> body;  // one per finish
  std::vector<art::Exhaust> exhausts;
  std::shared_ptr<engine::Mesh> tyre;
  std::shared_ptr<engine::Mesh> spinningTyre;
  std::shared_ptr<engine::Mesh> rim;
  std::shared_ptr<engine::Mesh> spinningRim;
};
const VehicleMeshes& vehicleMeshes(const VehicleSpec& sheet);

// The rims' paint: every rim of one vehicle shares it, so painting the rims paints them all.
std::shared_ptr<engine::Material> rimPaint(const VehicleSpec& sheet);

// The body shell under the rig's centre part (which sits at `centre` in the body's space), one
// child per finish; its paint is the body's paint slot.
engine::SceneObject& buildBodyShell(engine::SceneObject& centerMiddle, const VehicleSpec& sheet,
                                    const engine::Vec3& centre,
                                    const std::shared_ptr<engine::Material>& rims);
// Tyre and rim on a rig's wheel; `left` turns the rim's face outwards on the left side.
void dressWheel(engine::SceneObject& wheel, const VehicleSpec& sheet,
                const std::shared_ptr<engine::Material>& rims, bool left);

}  // namespace content
