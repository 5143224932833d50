/*
 * Starts each linked platform not yet shaking when a rigid body touches the trigger.
 */
#include "content/levels/shaking_switch.h"

void ShakingSwitch::onTriggerContact(engine::Collider& other) {
  if (!other.attachedRigidBody()) return;
  for (auto& platform : platforms)
    if (platform && !platform->Shaking) platform->StartShaking();
}
