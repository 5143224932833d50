/*
 * Runs an ad placement for each button and then, except for PauseMenuPlay, starts a background
 * scene load.
 */
#include "ads/pause_menu_script.h"

#include "ads/ads_loader.h"
#include "engine/scenes.h"

namespace {
// Without a loader the placement is skipped and the scene change still goes ahead.
void placement(void (AdsLoader::*operation)()) {
  if (AdsLoader* loader = AdsLoader::instance.get()) (loader->*operation)();
}
}  // namespace

void PauseMenuScript::PauseMenuPlay() {
  placement(&AdsLoader::PauseMenuAds);
}
void PauseMenuScript::PauseMenu_HomePlay() {
  placement(&AdsLoader::Pause_HomeAds);
  engine::Scenes::loadInBackground("Main Menu");
}
void PauseMenuScript::PauseMenu_RestartPlay() {
  placement(&AdsLoader::Pause_RestartAds);
  engine::Scenes::loadInBackground("Pause");
}
void PauseMenuScript::Next_Scene() {
  // Shares the restart button's placement but goes on to a different scene.
  placement(&AdsLoader::Pause_RestartAds);
  engine::Scenes::loadInBackground("Game Over");
}
