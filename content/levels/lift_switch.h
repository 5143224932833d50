#pragma once

#include "engine/component.h"
#include "engine/physics.h"
#include "engine/ref.h"
#include "gameplay/lift.h"

// Sits on a trigger over a lift's platform: sends the lift up once a vehicle has come to rest
// on the platform, and back down a while after the vehicle has driven off.
class LiftSwitch : public engine::Component {
 public:
  engine::Ref<Lift> lift;
  float platformLength = 8;
  float platformWidth = 6;
  float restSpeed = 0.3f;    // m/s
  float returnDelay = 4.0f;  // s off the platform before it goes back down

  void onTriggerContact(engine::Collider& other) override;
  void onFrame() override;

 private:
  bool riderAboard() const;
  engine::Ref<engine::RigidBody> rider_;
  float awayFor_ = 0;
};
