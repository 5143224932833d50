#pragma once

#include "engine/component.h"
#include "engine/particles.h"
#include "engine/ref.h"

// Holds the vehicle's exhaust particle system; it emits as it is set up in the scene.
class excuast : public engine::Component {
 public:
  float engineRevs = 0;
  float exhaustRate = 0;
  engine::Ref<engine::ParticleSystem> exhaust;
  // The emission settings live on the particle system itself.
  engine::Ref<engine::ParticleSystem> emissionModule;

  void onStart() override;
};
