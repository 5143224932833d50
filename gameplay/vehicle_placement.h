#pragma once

#include <vector>

#include "engine/ref.h"
#include "engine/scene_object.h"
#include "engine/template.h"

// The level scenes' common set-up step: the vehicle chosen in the garage at the start marker.
namespace VehiclePlacement {

// Places Vehicles["WeaponNo"] at the marker's pose; logs and places nothing when the index or
// the marker is missing.
engine::Ref<engine::SceneObject> placeSelected(const std::vector<engine::Template>& vehicles,
                                               const engine::Ref<engine::SceneObject>& marker);

}  // namespace VehiclePlacement
