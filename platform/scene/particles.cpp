#include "engine/particles.h"

#include <algorithm>
#include <cmath>

#include "engine/random.h"
#include "engine/time.h"

namespace engine {

void ParticleSystem::onStart() {
  // Each system draws from its own sequence, seeded once from the game's random service, so
  // visual effects never shift the game's own random draws afterwards.
  rng_ = static_cast<std::uint32_t>(Random::range(1, 0x7fffffff));
  if (playOnStart && !playing_) play();
}

void ParticleSystem::onFrame() {
  simulate(Time::frameDuration());
}

void ParticleSystem::play() {
  if (!playing_) elapsed_ = 0;
  playing_ = true;
}

void ParticleSystem::stop(bool clear) {
  playing_ = false;
  emitCarry_ = 0;
  if (clear) particles_.clear();
}

float ParticleSystem::nextRandom() {
  if (rng_ == 0) rng_ = 0x9e3779b9u;
  rng_ ^= rng_ << 13;
  rng_ ^= rng_ >> 17;
  rng_ ^= rng_ << 5;
  return static_cast<float>(rng_ & 0xffffff) / static_cast<float>(0x1000000);
}

void ParticleSystem::emit(const Vec3& origin, const Quat& rotation) {
  if (static_cast<int>(particles_.size()) >= maxParticles) return;
  const float spread = coneAngle * nextRandom();
  const float around = 360.0f * nextRandom();
  const Vec3 direction =
      rotation * (angleAxis(around, kForward) * (angleAxis(spread, kRight) * kForward));
  Particle p;
  p.position = origin;
  p.velocity = direction * startSpeed;
  p.lifetime = std::max(startLifetime, 1e-3f);
  p.size = startSize;
  p.color = startColor;
  particles_.push_back(p);
}

void ParticleSystem::simulate(float dt) {
  if (dt <= 0) return;
  for (Particle& p : particles_) {
    p.age += dt;
    p.velocity += gravity * dt;
    p.position += p.velocity * dt;
    const float t = std::min(p.age / p.lifetime, 1.0f);
    p.size = lerp(startSize, endSize, t);
    p.color = lerp(startColor, endColor, t);
  }
  particles_.erase(std::remove_if(particles_.begin(), particles_.end(),
                                  [](const Particle& p) { return p.age >= p.lifetime; }),
                   particles_.end());
  if (!playing_) return;
  elapsed_ += dt;
  if (!loop && elapsed_ >= duration) {
    playing_ = false;
    return;
  }
  emitCarry_ += std::max(emissionRate, 0.0f) * dt;
  if (emitCarry_ < 1.0f) return;
  const Vec3 origin = transform().position();
  const Quat rotation = transform().rotation();
  while (emitCarry_ >= 1.0f) {
    emit(origin, rotation);
    emitCarry_ -= 1.0f;
  }
}

}  // namespace engine
