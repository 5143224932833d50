#pragma once

#include "engine/component.h"

// The ad demonstration's pair of scenes that change through the game's loading window, with a
// placement called once the load has started.
class TestSceneLoader : public engine::Component {
 public:
  void LoadSecondScene();
  void LoadFirstScene();
};
