#include "engine/particles.h"

#include <algorithm>
#include <cmath>

#include "engine/random.h"
#include "engine/time.h"

namespace engine {

namespace {
// The object's forward axis tipped `spread` radians about its right axis, then turned `around`
// radians about the forward axis: the same direction as composing the two rotations, worked out
// with one sine and cosine each, since every particle born pays for it.
Vec3 coneDirection(float spread, float around) {
  const float tip = std::sin(spread);
  return {tip * std::sin(around), -tip * std::cos(around), std::cos(spread)};
}
}  // namespace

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

void ParticleSystem::stop(bool clearParticles) {
  playing_ = false;
  emitCarry_ = 0;
  if (clearParticles) clear();
}

float ParticleSystem::nextRandom() {
  if (rng_ == 0) rng_ = 0x9e3779b9u;
  rng_ ^= rng_ << 13;
  rng_ ^= rng_ >> 17;
  rng_ ^= rng_ << 5;
  return static_cast<float>(rng_ & 0xffffff) / static_cast<float>(0x1000000);
}

void ParticleSystem::clear() {
  births_.clear();
  firstLiving_ = 0;
  particlesStale_ = true;
}

void ParticleSystem::compact() {
  births_.erase(births_.begin(), births_.begin() + static_cast<std::ptrdiff_t>(firstLiving_));
  firstLiving_ = 0;
}

void ParticleSystem::emit(const Vec3& origin, const Quat& rotation) {
  if (static_cast<int>(births_.size() - firstLiving_) >= maxParticles) {
    // Births behind an older, longer-lived one may be dead already: count only the living.
    compact();
    births_.erase(std::remove_if(births_.begin(), births_.end(),
                                 [this](const Birth& b) { return clock_ - b.time >= b.lifetime; }),
                  births_.end());
    if (static_cast<int>(births_.size()) >= maxParticles) return;
  }
  const float spread = coneAngle * kDegToRad * nextRandom();
  const float around = 2 * kPi * nextRandom();
  const Vec3 direction = rotation * coneDirection(spread, around);
  births_.push_back({origin, direction * startSpeed, clock_, std::max(startLifetime, 1e-3f)});
}

// Particles mostly die in the order they were born.
void ParticleSystem::dropDead() {
  while (firstLiving_ < births_.size() &&
         clock_ - births_[firstLiving_].time >= births_[firstLiving_].lifetime)
    ++firstLiving_;
  if (firstLiving_ * 2 >= births_.size()) compact();
}

void ParticleSystem::simulate(float dt) {
  if (dt <= 0) return;
  clock_ += dt;
  particlesStale_ = true;
  if (firstLiving_ < births_.size()) dropDead();
  if (playing_) emitDue(dt);
}

void ParticleSystem::emitDue(float dt) {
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

const std::vector<Particle>& ParticleSystem::particles() const {
  if (!particlesStale_) return particles_;
  particlesStale_ = false;
  particles_.clear();
  for (std::size_t i = firstLiving_; i < births_.size(); ++i) {
    const Birth& b = births_[i];
    const auto age = static_cast<float>(clock_ - b.time);
    if (age >= b.lifetime) continue;
    Particle p;
    p.age = age;
    p.lifetime = b.lifetime;
    p.velocity = b.velocity + gravity * age;
    p.position = b.origin + b.velocity * age + 0.5f * gravity * age * age;
    const float t = std::min(age / b.lifetime, 1.0f);
    p.size = lerp(startSize, endSize, t);
    p.color = lerp(startColor, endColor, t);
    particles_.push_back(p);
  }
  return particles_;
}

}  // namespace engine
