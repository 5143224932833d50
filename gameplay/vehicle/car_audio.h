#pragma once

#include <memory>

#include "engine/audio.h"
#include "engine/component.h"
#include "engine/ref.h"
#include "gameplay/vehicle/engine_audio_options.h"

// The engine sound: looping clips whose pitch and loudness follow the throttle, either one
// clip or four crossfaded (low and high revs, each accelerating and decelerating).
class CarAudio : public engine::Component {
 public:
  static inline engine::Ref<CarAudio> instance;

  float accelarationssound = 0;
  EngineAudioOptions engineSoundStyle = EngineAudioOptions::FourChannel;
  std::shared_ptr<engine::AudioClip> lowAccelClip;
  std::shared_ptr<engine::AudioClip> lowDecelClip;
  std::shared_ptr<engine::AudioClip> highAccelClip;
  std::shared_ptr<engine::AudioClip> highDecelClip;
  float pitchMultiplier = 1.0f;
  float lowPitchMin = 1.0f;
  float lowPitchMax = 6.0f;
  float highPitchMultiplier = 0.25f;
  float maxRolloffDistance = 500.0f;
  float dopplerLevel = 1.0f;
  bool useDoppler = true;
  // The sound starts when the vehicle is placed and stops when it is destroyed.
  bool startWhenPlaced = true;

  void onStart() override;
  void onFrame() override;
  void onDestroyed() override;

  static float ULerp(float from, float to, float value);
  // The engine's pitch as the last mix set it (the low clips', the high ones follow at their
  // ratio); 0 while the sound is stopped.
  float enginePitch() const { return m_StartedSound ? enginePitch_ : 0.0f; }

 private:
  void StartSound();
  void StopSound();
  engine::AudioSource* SetUpEngineAudioSource(const std::shared_ptr<engine::AudioClip>& clip);
  void mixFourChannel(float a, float pitch);

  engine::Ref<engine::AudioSource> m_LowAccel;
  engine::Ref<engine::AudioSource> m_LowDecel;
  engine::Ref<engine::AudioSource> m_HighAccel;
  engine::Ref<engine::AudioSource> m_HighDecel;
  bool m_StartedSound = false;
  float enginePitch_ = 0;
};
