/*
 * Looks up the start marker before placing the selected vehicle, because the placement takes it.
 */
#include "gameplay/open_world_game_controller.h"

#include "engine/scenes.h"
#include "gameplay/vehicle_placement.h"

void OpenWorldGameController::onCreated() {
  instance = this;
  VehiclePosition = engine::findWithTag("PlayerPos");
  CurrnetVehicle = VehiclePlacement::placeSelected(Vehicles, VehiclePosition);
}
