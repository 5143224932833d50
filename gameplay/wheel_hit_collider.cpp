/*
 * Looks up what the wheel stands on each physics step and switches between mud, water and no
 * spray. The two flags remember which effect is running, so play and stop are called for mud and
 * water only on a change, while the rate follows Speed every step. With no ground contact or an
 * unlisted surface, everything stays as it was.
 */
#include "gameplay/wheel_hit_collider.h"

namespace {
using Systems = std::vector<engine::Ref<engine::ParticleSystem>>;

// Only the first `count` entries take part; missing ones are skipped.
template <class F>
void each(Systems& systems, std::size_t count, F&& action) {
  for (std::size_t i = 0; i < count && i < systems.size(); ++i)
    if (engine::ParticleSystem* system = systems[i].get()) action(*system);
}

void play(Systems& systems, std::size_t count) {
  each(systems, count, [](engine::ParticleSystem& s) { s.play(); });
}
void stop(Systems& systems, std::size_t count) {
  each(systems, count, [](engine::ParticleSystem& s) { s.stop(); });
}
void setRate(Systems& systems, std::size_t count, float rate) {
  each(systems, count, [rate](engine::ParticleSystem& s) { s.emissionRate = rate; });
}
}  // namespace

void WheelHitCollider::onStart() {
  instance = this;
}

void WheelHitCollider::onPhysicsStep() {
  engine::WheelHit hit;
  if (!WheelBL || !WheelBL->groundHit(hit) || !hit.object()) return;
  const std::string& surface = hit.object()->name();
  if (surface == "Terrain")
    onMud();
  else if (surface == "Water")
    onWater();
  else if (surface == "Plane010" && !Planecheck)
    onPlain();
}

void WheelHitCollider::onMud() {
  if (!mudcheck) {
    play(Mud, 2);
    stop(Water, 4);
    watercheck = false;
    mudcheck = true;
  }
  // Mud emits three times as fast as water: Speed 20 gives 60.
  setRate(Mud, 2, Speed * 3.0f);
}

void WheelHitCollider::onWater() {
  if (!watercheck) {
    stop(Mud, 2);
    play(Water, 4);
    watercheck = true;
    mudcheck = false;
  }
  setRate(Water, 4, Speed);
}

void WheelHitCollider::onPlain() {
  stop(Water, 4);
  stop(Mud, 2);
  // Clearing both flags lets the next mud or water contact start its particles again.
  watercheck = false;
  mudcheck = false;
}
