/*
 * Mixes tyre, wind and landing sounds from the wheels' contacts and the body's speed.
 * onPhysicsStep measures: it fills groundShare_ and keeps the hardest landing in thumpLevel_.
 * onFrame plays: it eases the ground loops towards those shares, sets the wind and spends the
 * landing on a single thump. Both do nothing until onStart has set thump_.
 */
#include "gameplay/vehicle/car_audio_effects.h"

#include <algorithm>
#include <cmath>

#include "core/pref_keys.h"
#include "engine/preferences.h"
#include "engine/scene_object.h"
#include "engine/time.h"

namespace {
constexpr float kKmhPerMs = 3.6f;
// Thumps closer together than this would rattle; the harder one of them is heard.
constexpr float kThumpGap = 0.15f;
// How fast the tyres follow a change of ground, per second: quick, but without a click.
constexpr float kGroundFollow = 12.0f;
constexpr float kSilentKmh = 2;
// Indexed by Ground, so the order must stay gravel, mud, water.
constexpr std::array<float, CarAudioEffects::kGrounds> kGroundGain{0.45f, 0.6f, 0.7f};

float ramp(float value, float from, float to) {
  // The floor on the divisor avoids dividing by zero when both ends are equal. A value of 75
  // between 30 and 120 gives 0.5.
  return std::clamp((value - from) / std::max(to - from, 1e-3f), 0.0f, 1.0f);
}
}  // namespace

engine::AudioSource& CarAudioEffects::addLoop(engine::SceneObject& sounds,
                                              const std::shared_ptr<engine::AudioClip>& clip) {
  auto& source = sounds.addComponent<engine::AudioSource>();
  source.clip = clip;
  source.loop = true;
  source.volume = 0;
  source.minDistance = 5;
  source.play();
  return source;
}

void CarAudioEffects::onStart() {
  // One missing clip leaves the whole component idle, since thump_ is then never set.
  if (!windClip || !thumpClip) return;
  for (const auto& clip : groundClips)
    if (!clip) return;
  body_ = object().component<engine::RigidBody>();
  for (engine::WheelCollider* collider : object().componentsInChildren<engine::WheelCollider>())
    wheels_.push_back({collider, 0});
  engine::SceneObject& sounds = object().createChild("EffectSounds");
  // The loops play from here on at volume 0; later only volume and pitch change, so a sound fades
  // in without a restart.
  for (int g = 0; g < kGrounds; ++g) ground_[g] = &addLoop(sounds, groundClips[g]);
  wind_ = &addLoop(sounds, windClip);
  auto& thump = sounds.addComponent<engine::AudioSource>();
  thump.clip = thumpClip;
  thump.minDistance = 5;
  thump_ = &thump;
  if (engine::Preferences::getInt(PrefKeys::kGameSound) == 1)
    for (auto* source : sounds.componentsInChildren<engine::AudioSource>()) source->mute = true;
}

CarAudioEffects::Ground CarAudioEffects::groundOf(const engine::WheelHit& hit,
                                                  float& weight) const {
  // Needs a hit that has an object; onPhysicsStep checks this before calling.
  const std::string& name = hit.object()->name();
  weight = 1;
  if (name == mudGround) return Mud;
  if (name == waterGround) return Water;
  if (std::find(softGrounds.begin(), softGrounds.end(), name) != softGrounds.end())
    weight = softGroundShare;
  return Gravel;
}

// How fast the wheel's suspension was pushed in during the last step; a wheel coming down
// from the air lands from full extension.
float CarAudioEffects::landingSpeed(Wheel& wheel, const engine::WheelHit* hit) const {
  float compression = 0;
  if (hit) {
    const engine::Transform& mount = wheel.collider->transform();
    // Distance from the mount to the contact along the mount's up axis. With 0.3 m of suspension,
    // a 0.4 m radius and a reach of 0.6 m, the compression is 0.1 m.
    const float reach = glm::dot(mount.position() - hit->point, mount.rotation() * engine::kUp);
    compression = std::clamp(wheel.collider->suspensionDistance + wheel.collider->radius() - reach,
                             0.0f, wheel.collider->suspensionDistance);
  }
  // Going from 0 to 0.1 m in a 0.02 s step is 5 m/s; a suspension that extends gives a negative
  // speed and no thump.
  const float speed = (compression - wheel.compression) / engine::Time::physicsStep();
  // Stored in the air too, as 0, so that the next landing is measured from full extension.
  wheel.compression = compression;
  return speed;
}

void CarAudioEffects::onPhysicsStep() {
  if (!thump_ || wheels_.empty()) return;
  std::array<float, kGrounds> on{};
  for (Wheel& wheel : wheels_) {
    if (!wheel.collider) continue;
    engine::WheelHit hit;
    const bool grounded = wheel.collider->groundHit(hit) && hit.object();
    float weight = 0;
    if (grounded) on[groundOf(hit, weight)] += weight;
    const float speed = landingSpeed(wheel, grounded ? &hit : nullptr);
    // Several wheels or steps may land before the next frame, and the maximum keeps the hardest.
    // By default 2.6 m/s is halfway up the ramp and gives 0.3 + 0.7 * 0.5 = 0.65.
    if (speed > thumpFromSpeed)
      thumpLevel_ =
          std::max(thumpLevel_, 0.3f + 0.7f * ramp(speed, thumpFromSpeed, thumpFullSpeed));
  }
  // Divided by all wheels, so airborne ones lower the total: of four, two in mud and one on grass
  // give mud 0.5 and gravel 0.35 / 4 = 0.0875.
  for (int g = 0; g < kGrounds; ++g) groundShare_[g] = on[g] / static_cast<float>(wheels_.size());
}

void CarAudioEffects::onFrame() {
  if (!thump_) return;
  const float kmh = body_ ? glm::length(body_->velocity()) * kKmhPerMs : 0.0f;
  const float dt = engine::Time::frameDuration();
  mixGrounds(kmh, dt);
  mixWind(kmh);
  playThump(dt);
}

void CarAudioEffects::mixGrounds(float kmh, float dt) {
  // The tyres grow louder with speed and a little brighter: the crunches come faster. A
  // creeping vehicle's tyres are silent.
  const float loudness = std::pow(ramp(kmh, kSilentKmh, tyresFullKmh), 0.7f);
  const float pitch = 0.8f + 0.5f * ramp(kmh, 0, 2 * tyresFullKmh);
  // Capped at 1 so a long frame lands on the target and does not overshoot; a 0.02 s frame closes
  // 0.24 of the gap.
  const float follow = std::min(1.0f, dt * kGroundFollow);
  for (int g = 0; g < kGrounds; ++g) {
    engine::AudioSource* source = ground_[g].get();
    if (!source) continue;
    const float target = groundShare_[g] * loudness * kGroundGain[g];
    source->volume += (target - source->volume) * follow;
    source->pitch = pitch;
  }
}

void CarAudioEffects::mixWind(float kmh) {
  if (!wind_) return;
  const float w = ramp(kmh, windFromKmh, windFullKmh);
  // Squared so the wind comes in gently: halfway up the ramp the volume is 0.6 * 0.25 = 0.15.
  wind_->volume = 0.6f * w * w;
  wind_->pitch = 0.8f + 0.5f * w;
}

void CarAudioEffects::playThump(float dt) {
  sinceThump_ += dt;
  // A landing inside the gap keeps its level and is played once the gap has passed.
  if (thumpLevel_ <= 0 || sinceThump_ < kThumpGap) return;
  // A harder landing is louder and deeper.
  thump_->volume = thumpLevel_;
  thump_->pitch = 1.15f - 0.3f * thumpLevel_;
  thump_->play();
  thumpLevel_ = 0;
  sinceThump_ = 0;
}
