/*
 * Moves t between 0 and 1 each frame and maps it to a height between DownPos and UpPos. onStart
 * must record DownPos before StartShaking derives UpPos from it.
 */
#include "gameplay/shaking_platform.h"

#include "engine/time.h"

void ShakingPlatform::onStart() {
  DownPos = transform().position();
}

void ShakingPlatform::StartShaking() {
  // ShakingHeight is read here, so a change takes effect at the next start.
  UpPos = DownPos + engine::Vec3(0, ShakingHeight, 0);
  Shaking = true;
  GoingUp = true;
  t = PhaseOffset;
}

void ShakingPlatform::StopShaking() {
  Shaking = false;
}

void ShakingPlatform::onFrame() {
  const float step = engine::Time::frameDuration() * ShakingSpeed;
  if (Shaking) {
    t = engine::moveTowards(t, GoingUp ? 1.0f : 0.0f, step);
    if (t == 1.0f && GoingUp)
      GoingUp = false;
    else if (t == 0.0f && !GoingUp)
      GoingUp = true;
  } else {
    t = engine::moveTowards(t, 0.0f, step);
  }
  transform().setPosition(engine::lerp(DownPos, UpPos, engine::clamp01(t)));
}
