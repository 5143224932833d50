#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio.h"

class CarAudio;

namespace content {

// What a vehicle's engine sounds like, from its sheet. A four-stroke engine fires every
// cylinder once in two turns, so its firing rate is rpm / 60 × cylinders / 2.
struct EngineVoice {
  int cylinders = 6;
  float idleRpm = 800;
  float revLimit = 5500;
  // 0..1: how much the odd harmonics and the combustion's noise grow under load.
  float harshness = 0.6f;
  // 0..1: the weight of the tone at half the firing rate, the uneven beat of the cylinders.
  float rumble = 0.5f;

  float firingHz(float rpm) const { return rpm / 60.0f * static_cast<float>(cylinders) / 2.0f; }
};

// One looping clip of the voice, as if recorded at a steady engine speed.
struct EngineLoop {
  int firingHz = 40;  // whole hertz over whole seconds: every partial loops seamlessly
  int seconds = 1;
  float load = 1;  // 0 coasting with the throttle shut .. 1 pulling hard
  float harshness = 0.6f;
  float rumble = 0.5f;
};

std::vector<float> synthesizeEngineLoop(const EngineLoop& loop);

// The four clips of the engine sound: low and high engine speed, accelerating and decelerating.
struct EngineClips {
  std::shared_ptr<engine::AudioClip> lowAccel;
  std::shared_ptr<engine::AudioClip> lowDecel;
  std::shared_ptr<engine::AudioClip> highAccel;
  std::shared_ptr<engine::AudioClip> highDecel;
};

// The clips are recorded at idle (low) and at four times idle (high), so that the engine
// sound's pitch rule, which plays the high clips at a quarter of the low clips' pitch, gives
// both the same note. Made once per vehicle name and kept in the data folder.
const EngineClips& engineClips(const std::string& vehicleName, const EngineVoice& voice);

// Hands `voice` to the engine sound: its clips, and pitches that make throttle 0 sound the
// idle and throttle 1 the rev limit.
void voiceEngine(CarAudio& audio, const std::string& vehicleName, const EngineVoice& voice);

}  // namespace content
