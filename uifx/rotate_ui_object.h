#pragma once

#include "engine/component.h"

// The spinner on the current level's button: one degree about the local z axis per frame.
class RotateUIObject : public engine::Component {
 public:
  void onFrame() override;
};
