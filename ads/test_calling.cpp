/*
 * Passes the placement buttons on to the AdsLoader methods of the same names through one shared
 * helper; the scene shortcuts and the log button act directly.
 */
#include "ads/test_calling.h"

#include "ads/ads_loader.h"
#include "core/scene_names.h"
#include "engine/scenes.h"

namespace {
// Takes a pointer to member so that the check for a missing loader is written once. Without an
// AdsLoader instance the press does nothing.
void placement(void (AdsLoader::*operation)()) {
  if (AdsLoader* loader = AdsLoader::instance.get()) (loader->*operation)();
}
}  // namespace

void TestCalling::MainMenu_Ads() {
  placement(&AdsLoader::MainMenu_Ads);
}
void TestCalling::PauseMenuAds() {
  placement(&AdsLoader::PauseMenuAds);
}
void TestCalling::Pause_RestartAds() {
  placement(&AdsLoader::Pause_RestartAds);
}
void TestCalling::Pause_HomeAds() {
  placement(&AdsLoader::Pause_HomeAds);
}
void TestCalling::GameOver_HomeAds() {
  placement(&AdsLoader::GameOver_HomeAds);
}
void TestCalling::GameOver_NextAds() {
  placement(&AdsLoader::GameOver_NextAds);
}
void TestCalling::GameOver_RestartAds() {
  placement(&AdsLoader::GameOver_RestartAds);
}
void TestCalling::FreeCash() {
  placement(&AdsLoader::FreeCash);
}

void TestCalling::LoadTestScene() {
  engine::Scenes::load("Test");
}
void TestCalling::LoadGameOver() {
  engine::Scenes::load("GameOver");
}
void TestCalling::LoadMainMenu() {
  engine::Scenes::load(SceneNames::kMainMenu);
}
void TestCalling::LoadPause() {
  engine::Scenes::load("Pause");
}
void TestCalling::ClearLog() {
  // The label is optional, and clearing empties its text but leaves the label itself in place.
  if (DebugText) DebugText->text.clear();
}
