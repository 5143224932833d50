#pragma once

#include "engine/component.h"

// The ad demonstration's pause screen.
class PauseMenuScript : public engine::Component {
 public:
  void PauseMenuPlay();
  void PauseMenu_HomePlay();
  void PauseMenu_RestartPlay();
  void Next_Scene();
};
