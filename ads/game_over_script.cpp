/*
 * Each button runs its ad placement first and then starts a background scene load, which happens
 * whether or not an ad appeared.
 */
#include "ads/game_over_script.h"

#include "ads/ads_loader.h"
#include "engine/scenes.h"

namespace {
// Takes the placement as a member pointer so the check for a missing loader stands in one place.
void placement(void (AdsLoader::*operation)()) {
  if (AdsLoader* loader = AdsLoader::instance.get()) (loader->*operation)();
}
}  // namespace

void GameOverScript::GOHome() {
  placement(&AdsLoader::GameOver_HomeAds);
  engine::Scenes::loadInBackground("Main Menu");
}
void GameOverScript::GO_NextPlay() {
  placement(&AdsLoader::GameOver_NextAds);
  engine::Scenes::loadInBackground("Main Menu");
}
void GameOverScript::GO_RestartPlay() {
  placement(&AdsLoader::GameOver_RestartAds);
  engine::Scenes::loadInBackground("Game Over");
}
