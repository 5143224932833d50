#pragma once

#include "engine/component.h"
#include "engine/math.h"

// A platform that bobs between its start and ShakingHeight above it, a triangle wave, while
// switched on; switched off, it glides back down.
class ShakingPlatform : public engine::Component {
 public:
  float ShakingSpeed = 1;
  float ShakingHeight = 0;
  float PhaseOffset = 0;
  bool Shaking = false;
  float t = 0;
  bool GoingUp = true;
  engine::Vec3 DownPos{0, 0, 0};
  engine::Vec3 UpPos{0, 0, 0};

  void StartShaking();
  void StopShaking();
  void onStart() override;
  void onFrame() override;
};
