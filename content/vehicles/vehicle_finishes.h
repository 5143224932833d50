#pragma once

#include <memory>

#include "content/art/vehicles/vehicle_model.h"
#include "engine/material.h"

// The materials of a vehicle's finishes other than its two paint slots, shared by every vehicle.
namespace content {

// Paint is glossy with a sharp highlight; rims a little less so.
inline constexpr float kPaintRoughness = 0.28f;
inline constexpr float kRimRoughness = 0.38f;

std::shared_ptr<engine::Material> finishMaterial(art::Finish finish);

}  // namespace content
