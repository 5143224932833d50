#include "core/splash.h"

#include "engine/scenes.h"

void splash::onStart() {
  callLater("waitformenu", 3.0f, [this] { waitformenu(); });
}

void splash::waitformenu() {
  engine::Scenes::load("MainMenu");
}
