#pragma once

#include "engine/component.h"
#include "engine/physics.h"

// Sits on every vehicle template: applies the player's stored tuning when the vehicle starts,
// and reports the finish when the vehicle enters the trigger tagged "LevelClear".
class T_PlayerController : public engine::Component {
 public:
  void onStart() override;
  void onTriggerContact(engine::Collider& other) override;
};
