/*
 * Copies the chosen vehicle's template into the scene at the marker, paints it and registers it as
 * the driven vehicle.
 */
#include "gameplay/vehicle_placement.h"

#include <string>

#include "core/driven_vehicle.h"
#include "core/selected_vehicle.h"
#include "core/vehicle_paint.h"
#include "engine/log.h"

namespace VehiclePlacement {

engine::Ref<engine::SceneObject> placeSelected(const std::vector<engine::Template>& vehicles,
                                               const engine::Ref<engine::SceneObject>& marker) {
  const int weaponNo = SelectedVehicle::current();
  // The negative test must come before the cast to size_t, which would turn -1 into a huge index.
  if (weaponNo < 0 || weaponNo >= static_cast<int>(vehicles.size())) {
    engine::Log::error("No vehicle " + std::to_string(weaponNo) + " to place");
    return {};
  }
  if (!marker) {
    engine::Log::error("No object tagged PlayerPos to place the vehicle at");
    return {};
  }
  const engine::Transform& at = marker->transform();
  engine::Ref<engine::SceneObject> placed =
      engine::placeCopy(vehicles[static_cast<std::size_t>(weaponNo)], at.position(), at.rotation());
  if (placed) VehiclePaint::applyTo(weaponNo, *placed);
  // Also reached when the copy came out null, which is then handed on.
  DrivenVehicle::set(placed.get());
  return placed;
}

}  // namespace VehiclePlacement
