#pragma once

#include "engine/component.h"

// Spins its object about the chosen local axes at `speed` degrees per second.
class ObjectRotation : public engine::Component {
 public:
  float speed = 0;
  bool x = false;
  bool y = false;
  bool z = false;

  void onEnabled() override;
  void onFrame() override;
};
