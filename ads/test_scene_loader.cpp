/*
 * Both methods use one helper that asks for the level load first and calls the ad placement after
 * it.
 */
#include "ads/test_scene_loader.h"

#include "ads/ads_loader.h"
#include "core/loading_manager.h"

namespace {
// Each instance is checked by itself, so a missing loading manager does not keep the placement
// from being called.
void loadThenCall(const char* load, const char* leave, void (AdsLoader::*placement)()) {
  if (LoadingManager* loading = LoadingManager::instance.get()) loading->LoadLevel(load, leave);
  if (AdsLoader* loader = AdsLoader::instance.get()) (loader->*placement)();
}
}  // namespace

void TestSceneLoader::LoadSecondScene() {
  loadThenCall("SecondScene", "FirstScene", &AdsLoader::MainMenu_Ads);
}

void TestSceneLoader::LoadFirstScene() {
  loadThenCall("FirstScene", "SecondScene", &AdsLoader::GameOver_HomeAds);
}
