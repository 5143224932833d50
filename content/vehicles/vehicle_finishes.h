#pragma once

#include <memory>

#include "content/art/vehicles/vehicle_model.h"
#include "engine/material.h"

// The materials of a vehicle's finishes other than its two paint slots, shared by every vehicle.
namespace content {

std::shared_ptr<engine::Material> finishMaterial(art::Finish finish);

}  // namespace content
