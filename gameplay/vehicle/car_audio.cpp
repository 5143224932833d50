/*
 * Plays looping engine clips and sets their pitch and volume every frame from accelarationssound.
 * StartSound adds the sources to this component's own object, onFrame mixes them while
 * m_StartedSound is set, and StopSound removes them. The Simple style uses the high acceleration
 * clip alone, while FourChannel crossfades four.
 */
#include "gameplay/vehicle/car_audio.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/random.h"

namespace {
float easeFade(float f) {
  // Rises quickly and levels off: 0 and 1 stay as they are, 0.5 becomes 0.75, so two crossfaded
  // clips do not dip in the middle.
  return 1.0f - (1.0f - f) * (1.0f - f);
}

void setPitch(engine::Ref<engine::AudioSource>& source, float pitch) {
  if (source) source->pitch = pitch;
}
void setVolume(engine::Ref<engine::AudioSource>& source, float volume) {
  if (source) source->volume = volume;
}
void setDoppler(engine::Ref<engine::AudioSource>& source, float level) {
  if (source) source->dopplerLevel = level;
}
}  // namespace

void CarAudio::onStart() {
  instance = this;
  if (startWhenPlaced) StartSound();
}

void CarAudio::onDestroyed() {
  if (m_StartedSound) StopSound();
}

float CarAudio::ULerp(float from, float to, float value) {
  return (1.0f - value) * from + value * to;
}

engine::AudioSource* CarAudio::SetUpEngineAudioSource(
    const std::shared_ptr<engine::AudioClip>& clip) {
  auto& source = object().addComponent<engine::AudioSource>();
  source.clip = clip;
  // Silent until the first mix in onFrame sets a volume.
  source.volume = 0;
  source.loop = true;
  // A random starting point keeps the loops from running in step with each other; a missing clip
  // starts at 0.
  source.setTime(engine::Random::range(0.0f, clip ? clip->length() : 0.0f));
  source.play();
  source.minDistance = 5;
  source.maxDistance = maxRolloffDistance;
  source.dopplerLevel = 0;
  return &source;
}

void CarAudio::StartSound() {
  m_HighAccel = SetUpEngineAudioSource(highAccelClip);
  if (engineSoundStyle == EngineAudioOptions::FourChannel) {
    m_LowAccel = SetUpEngineAudioSource(lowAccelClip);
    m_LowDecel = SetUpEngineAudioSource(lowDecelClip);
    m_HighDecel = SetUpEngineAudioSource(highDecelClip);
  }
  m_StartedSound = true;
}

void CarAudio::StopSound() {
  // Gathered first so the component list is not changed while it is being walked. This takes every
  // audio source on the object, not just the engine's, so other sounds must live on another
  // object.
  std::vector<engine::AudioSource*> sources;
  for (const auto& c : object().components())
    if (auto* source = dynamic_cast<engine::AudioSource*>(c.get())) sources.push_back(source);
  for (engine::AudioSource* source : sources) engine::destroy(*source);
  m_StartedSound = false;
}

void CarAudio::onFrame() {
  if (!m_StartedSound) return;
  const float a = accelarationssound;
  // Reverse and braking input rev the engine as forward input does: a pitch under zero is no
  // sound at all, and one under the idle is not an engine a player has ever heard.
  const float pitch = std::min(lowPitchMax, ULerp(lowPitchMin, lowPitchMax, std::abs(a)));
  // With the default range of 1 to 6, half throttle gives 0.5 * 1 + 0.5 * 6 = 3.5; the high clips
  // then play at 3.5 * 0.25 = 0.875.
  enginePitch_ = pitch * pitchMultiplier;
  const float doppler = useDoppler ? dopplerLevel : 0.0f;
  if (engineSoundStyle == EngineAudioOptions::Simple) {
    setPitch(m_HighAccel, pitch * pitchMultiplier * highPitchMultiplier);
    setDoppler(m_HighAccel, doppler);
    setVolume(m_HighAccel, 1.0f);
    return;
  }
  mixFourChannel(a, pitch);
  setDoppler(m_HighAccel, doppler);
  setDoppler(m_LowAccel, doppler);
  setDoppler(m_HighDecel, doppler);
  setDoppler(m_LowDecel, doppler);
}

void CarAudio::mixFourChannel(float a, float pitch) {
  setPitch(m_LowAccel, pitch * pitchMultiplier);
  setPitch(m_LowDecel, pitch * pitchMultiplier);
  setPitch(m_HighAccel, pitch * highPitchMultiplier * pitchMultiplier);
  setPitch(m_HighDecel, pitch * highPitchMultiplier * pitchMultiplier);
  // Stays 0 up to an input of 0.2 and reaches 1 at 0.8. Negative input also gives 0, so reversing
  // is heard through the low clips only.
  const float h = std::clamp((a - 0.2f) / (0.8f - 0.2f), 0.0f, 1.0f);
  const float low = easeFade(1.0f - h);
  const float high = easeFade(h);
  const float accel = easeFade(std::abs(a));
  const float decel = easeFade(1.0f - std::abs(a));
  // At an input of 0.5 all four factors are 0.75, so each clip plays at about 0.56.
  setVolume(m_LowAccel, low * accel);
  setVolume(m_LowDecel, low * decel);
  setVolume(m_HighAccel, high * accel);
  setVolume(m_HighDecel, high * decel);
}
