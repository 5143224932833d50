#pragma once

#include "engine/component.h"

// The launch scene's only behaviour: 3 s after it starts, the main menu replaces it.
class splash : public engine::Component {
 public:
  void onStart() override;
  void waitformenu();
};
