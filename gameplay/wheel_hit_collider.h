#pragma once

#include <vector>

#include "engine/component.h"
#include "engine/particles.h"
#include "engine/ref.h"
#include "engine/wheel_collider.h"

// Mud spray or water splash under one wheel, chosen by the name of the ground it stands on,
// emitting faster the faster the vehicle goes.
class WheelHitCollider : public engine::Component {
 public:
  static inline engine::Ref<WheelHitCollider> instance;

  engine::Ref<engine::WheelCollider> WheelBL;
  std::vector<engine::Ref<engine::ParticleSystem>> Mud;    // entries 0 and 1
  std::vector<engine::Ref<engine::ParticleSystem>> Water;  // entries 0 to 3
  float Speed = 0;  // km/h, handed over by the drive controller
  bool watercheck = false;
  bool mudcheck = false;
  bool Planecheck = false;

  void onStart() override;
  void onPhysicsStep() override;

 private:
  void onMud();
  void onWater();
  void onPlain();
};
