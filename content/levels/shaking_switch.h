#pragma once

#include <vector>

#include "engine/component.h"
#include "engine/physics.h"
#include "engine/ref.h"
#include "gameplay/shaking_platform.h"

// Sits on a trigger ahead of a row of shaking platforms and sets them going when a vehicle
// drives through.
class ShakingSwitch : public engine::Component {
 public:
  std::vector<engine::Ref<ShakingPlatform>> platforms;

  void onTriggerContact(engine::Collider& other) override;
};
