#pragma once

#include <vector>

#include "engine/component.h"
#include "engine/particles.h"
#include "engine/ref.h"
#include "engine/wheel_collider.h"
#include "gameplay/ground_kind.h"

// Dust rising behind every wheel on dry ground and a wake of foam where it runs through water,
// thicker the faster the wheel rolls over the ground and the more it slips. Only looks: nothing
// reads it back, and the mud and splashes stay the wheel effects' own.
class WheelSpray : public engine::Component {
 public:
  struct Wheel {
    engine::Ref<engine::WheelCollider> collider;
    engine::Ref<engine::ParticleSystem> dust;
    engine::Ref<engine::ParticleSystem> wake;
    GroundUnderWheel ground;
  };
  std::vector<Wheel> wheels;
  float dustPerMetre = 2.0f;  // puffs per metre a wheel rolls on dry ground
  float wakePerMetre = 1.5f;
  float grassDust = 0.25f;  // grass raises this share of a trail's dust

  void onFrame() override;

 private:
  void spray(Wheel& wheel);
};
