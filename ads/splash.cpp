/*
 * Starts a task that waits three seconds and then loads "Main Menu" in the background.
 */
#include "ads/splash.h"

#include "engine/scenes.h"

void Splash::onStart() {
  startTask(waitThenLoadMenu());
}

engine::Task Splash::waitThenLoadMenu() {
  co_await engine::waitSeconds(3.0f);
  engine::Scenes::loadInBackground("Main Menu");
}
