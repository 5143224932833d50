#include "gameplay/t_player_controller.h"

#include "core/pref_keys.h"
#include "engine/preferences.h"
#include "engine/scenes.h"
#include "gameplay/stored_tuning.h"
#include "gameplay/t_ui_manager.h"
#include "gameplay/vehicle/suspension_offroad_car.h"
#include "menu/menu_manager.h"

namespace {
int vehicleIndex() {
  if (engine::Scenes::activeSceneName() == "MainMenu")
    return Menu_Manager::instance ? Menu_Manager::instance->GunCounter : 0;
  return engine::Preferences::getInt(PrefKeys::kWeaponNo);
}
}  // namespace

void T_PlayerController::onStart() {
  const auto tuning = StoredTuning::read(vehicleIndex());
  if (!tuning) return;
  if (auto* rig = object().component<SuspensionOffroadCar>()) tuning->applyTo(*rig);
}

void T_PlayerController::onTriggerContact(engine::Collider& other) {
  // Only the track has a HUD to report to; elsewhere a finish trigger means nothing.
  if (other.isTrigger() && other.object().compareTag("LevelClear") && T_UIManager::instance)
    T_UIManager::instance->LevelComplete();
}
