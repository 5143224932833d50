/*
 * Reads the stored level number when created, copies that level's template into the scene and puts
 * the selected vehicle at the object tagged "PlayerPos". Level numbers count from 1, so each
 * lookup checks the range and then subtracts one.
 */
#include "gameplay/track_game_controller.h"

#include "core/pref_keys.h"
#include "engine/log.h"
#include "engine/preferences.h"
#include "engine/scenes.h"
#include "gameplay/vehicle_placement.h"

void TrackGameController::onCreated() {
  instance = this;
  const int levelNo = engine::Preferences::getInt(PrefKeys::kLevelNo);
  if (levelNo < 1 || levelNo > static_cast<int>(Levels.size())) {
    // A store that never saw the level selection reads 0: nothing can be placed for it.
    engine::Log::error("No track level " + std::to_string(levelNo) + " to set up");
    return;
  }
  engine::placeCopy(Levels[static_cast<std::size_t>(levelNo - 1)]);
  VehiclePosition = engine::findWithTag("PlayerPos");
  CurrnetVehicle = VehiclePlacement::placeSelected(Vehicles, VehiclePosition);
}

int TrackGameController::currentLevelTime() const {
  const int levelNo = engine::Preferences::getInt(PrefKeys::kLevelNo);
  // Checked against LevelTime's own size, so a level with no time entry gives 0.
  if (levelNo < 1 || levelNo > static_cast<int>(LevelTime.size())) return 0;
  return LevelTime[static_cast<std::size_t>(levelNo - 1)];
}
