/*
 * Schedules one named call, counted in scaled time, that loads the menu.
 */
#include "core/splash.h"

#include "core/scene_names.h"
#include "engine/scenes.h"

void splash::onStart() {
  callLater("waitformenu", 3.0f, [this] { waitformenu(); });
}

void splash::waitformenu() {
  engine::Scenes::load(SceneNames::kMainMenu);
}
