#include "gameplay/t_player_controller.h"

#include "core/selected_vehicle.h"
#include "gameplay/stored_tuning.h"
#include "gameplay/t_ui_manager.h"
#include "gameplay/vehicle/suspension_offroad_car.h"

void T_PlayerController::onStart() {
  const auto tuning = StoredTuning::read(SelectedVehicle::current());
  if (!tuning) return;
  if (auto* rig = object().component<SuspensionOffroadCar>()) tuning->applyTo(*rig);
}

void T_PlayerController::onTriggerContact(engine::Collider& other) {
  // Only the track has a HUD to report to; elsewhere a finish trigger means nothing.
  if (other.isTrigger() && other.object().compareTag("LevelClear") && T_UIManager::instance)
    T_UIManager::instance->LevelComplete();
}
