/*
 * Builds looping engine clips sample by sample: six harmonics of the firing tone, swelled at half
 * the firing rate and mixed with pseudo-random grit. engineClips makes its four clips on the first
 * call and hands out the same set afterwards.
 */
#include "content/audio/engine_sound.h"

#include <cmath>
#include <cstdint>
#include <vector>

namespace content {

std::shared_ptr<engine::AudioClip> synthesizeEngineLoop(const char* name, int firingHz,
                                                        float harshness, float seconds,
                                                        int sampleRate) {
  const int count = static_cast<int>(seconds * static_cast<float>(sampleRate));
  std::vector<float> samples(static_cast<std::size_t>(count));
  std::uint32_t noise = 0x1234567u;
  constexpr float kTau = 6.28318530718f;
  for (int i = 0; i < count; ++i) {
    // Whole cycles per clip of every partial keep the loop seamless.
    const float t = static_cast<float>(i) / static_cast<float>(sampleRate);
    float value = 0;
    for (int harmonic = 1; harmonic <= 6; ++harmonic) {
      const float weight = std::pow(harshness, static_cast<float>(harmonic - 1)) / harmonic;
      value += weight * std::sin(kTau * static_cast<float>(firingHz * harmonic) * t);
    }
    noise = noise * 1664525u + 1013904223u;
    // The top 24 bits over 2^24 give 0..1, so the grit stays within ±0.1 × harshness; the fixed
    // seed repeats the same noise on each call.
    const float grit = (static_cast<float>(noise >> 8) / 16777216.0f - 0.5f) * 0.2f * harshness;
    const float pulse = 0.75f + 0.25f * std::sin(kTau * static_cast<float>(firingHz / 2) * t);
    // The 0.35 is headroom: at harshness 0.7 the six weights add up to about 1.68, which holds the
    // peak to roughly 0.61.
    samples[static_cast<std::size_t>(i)] = 0.35f * (value * pulse + grit);
  }
  return engine::AudioClip::create(name, std::move(samples), sampleRate, 1);
}

const EngineClips& engineClips() {
  static const EngineClips clips{
      synthesizeEngineLoop("EngineLowAccel", 40, 0.7f),
      synthesizeEngineLoop("EngineLowDecel", 40, 0.35f),
      synthesizeEngineLoop("EngineHighAccel", 90, 0.65f),
      synthesizeEngineLoop("EngineHighDecel", 90, 0.3f),
  };
  return clips;
}

}  // namespace content
