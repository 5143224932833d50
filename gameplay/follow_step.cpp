/*
 * Moves the camera part of the way towards the target's yaw and raised height, sets it back by the
 * distance along that yaw, then turns it to the target.
 */
#include "gameplay/follow_step.h"

#include "engine/math.h"

void followTarget(engine::Transform& camera, const engine::Transform& target,
                  const FollowSettings& settings, float dt) {
  const float wantedYaw = target.eulerAngles().y;
  const float wantedHeight = target.position().y + settings.height;
  // Damping 3 at dt 0.02 closes 6% of the gap; the clamp stops a long step from overshooting.
  const float yaw = engine::lerpAngle(camera.eulerAngles().y, wantedYaw,
                                      engine::clamp01(settings.rotationDamping * dt));
  const float height =
      engine::lerp(camera.position().y, wantedHeight, engine::clamp01(settings.heightDamping * dt));
  engine::Vec3 position =
      target.position() -
      (engine::angleAxis(yaw, engine::kUp) * engine::kForward) * settings.distance;
  position.y = height;
  camera.setPosition(position);
  camera.lookAt(target.position(), engine::kUp);
}
