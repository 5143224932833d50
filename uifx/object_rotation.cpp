/*
 * Turns the object by a step scaled with frame time, starting from no rotation on each enabling.
 */
#include "uifx/object_rotation.h"

#include "engine/time.h"

void ObjectRotation::onEnabled() {
  transform().setLocalRotation(engine::kIdentity);
}

void ObjectRotation::onFrame() {
  const float step = speed * engine::Time::frameDuration();
  if (x) transform().rotate({step, 0, 0});
  if (y) transform().rotate({0, step, 0});
  if (z) transform().rotate({0, 0, step});
}
