#pragma once

#include "engine/component.h"

// The ad demonstration's result screen.
class GameOverScript : public engine::Component {
 public:
  void GOHome();
  void GO_NextPlay();
  void GO_RestartPlay();
};
