#pragma once

#include <memory>

#include "engine/audio.h"

namespace content {

// Seamlessly looping engine clips of our own synthesis: a firing tone with its harmonics and
// a little combustion noise. Accelerating clips are harsher than decelerating ones.
struct EngineClips {
  std::shared_ptr<engine::AudioClip> lowAccel;
  std::shared_ptr<engine::AudioClip> lowDecel;
  std::shared_ptr<engine::AudioClip> highAccel;
  std::shared_ptr<engine::AudioClip> highDecel;
};

// Made once and shared by every vehicle.
const EngineClips& engineClips();
std::shared_ptr<engine::AudioClip> synthesizeEngineLoop(const char* name, int firingHz,
                                                        float harshness, float seconds = 1.0f,
                                                        int sampleRate = 22050);

}  // namespace content
