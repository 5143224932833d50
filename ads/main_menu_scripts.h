#pragma once

#include "engine/component.h"

// The ad demonstration's main menu.
class MainMenuScripts : public engine::Component {
 public:
  void MainMenuPlay();
};
