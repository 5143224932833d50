#include "gameplay/wheel_spray.h"

#include <cmath>

#include "engine/time.h"

namespace {

void setRate(engine::Ref<engine::ParticleSystem>& system, float rate) {
  if (engine::ParticleSystem* s = system.get()) {
    s->emissionRate = rate;
    if (rate > 0 && !s->isPlaying()) s->play();
  }
}

}  // namespace

// Every other frame is often enough for how thick a cloud is, and halves what driving costs.
void WheelSpray::onFrame() {
  if (engine::Time::frameCount() % 2 != 0) return;
  for (Wheel& wheel : wheels) spray(wheel);
}

void WheelSpray::spray(Wheel& wheel) {
  engine::WheelCollider* collider = wheel.collider.get();
  engine::WheelHit hit;
  float dust = 0, wake = 0;
  if (collider && collider->groundHit(hit)) {
    // How fast the tread moves over the ground: rolling plus sliding.
    const float rolling = std::abs(collider->rpm()) * collider->radius() * 2 * engine::kPi / 60;
    const float sliding = std::abs(hit.forwardSlip) + std::abs(hit.sidewaysSlip);
    const float speed = rolling + sliding;
    switch (wheel.ground.of(hit)) {
      case GroundKind::Dry:
        dust = dustPerMetre * speed;
        break;
      case GroundKind::Grass:
        dust = grassDust * dustPerMetre * speed;
        break;
      case GroundKind::Water:
        wake = wakePerMetre * speed;
        break;
      default:
        break;
    }
  }
  setRate(wheel.dust, dust);
  setRate(wheel.wake, wake);
}
