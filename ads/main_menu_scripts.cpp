/*
 * Runs the menu's ad placement, if a loader exists, before loading "Pause".
 */
#include "ads/main_menu_scripts.h"

#include "ads/ads_loader.h"
#include "engine/scenes.h"

void MainMenuScripts::MainMenuPlay() {
  if (AdsLoader::instance) AdsLoader::instance->MainMenu_Ads();
  engine::Scenes::loadInBackground("Pause");
}
