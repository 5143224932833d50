/*
 * Takes one damped follow step after each frame and does nothing without a target.
 */
#include "gameplay/smooth_follow.h"

#include "engine/time.h"
#include "gameplay/follow_step.h"

void SmoothFollow::onAfterFrame() {
  if (!target) return;
  followTarget(transform(), target->transform(), {distance, height, heightDamping, rotationDamping},
               engine::Time::frameDuration());
}
