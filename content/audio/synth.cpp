/*
 * Works out filter gain, loop seams and levels for the synthesised sounds; closeLoop shortens its
 * buffer, so callers add the fade to the length they want.
 */
#include "content/audio/synth.h"

#include <algorithm>
#include <cmath>

namespace content::synth {

LowPass::LowPass(float cutoffHz, int rate)
    : gain_(1.0f - std::exp(-kTwoPi * cutoffHz / static_cast<float>(rate))) {}

std::size_t samplesIn(float seconds, int rate) {
  return static_cast<std::size_t>(std::lround(seconds * static_cast<float>(rate)));
}

void closeLoop(std::vector<float>& samples, std::size_t fade) {
  // At most half the sound, so that the blended head and the dropped tail never overlap.
  fade = std::min(fade, samples.size() / 2);
  if (fade == 0) return;
  const std::size_t tail = samples.size() - fade;
  for (std::size_t i = 0; i < fade; ++i) {
    // Equal power keeps noise as loud through the blend as either side of it.
    const float w = static_cast<float>(i) / static_cast<float>(fade) * kTwoPi / 4;
    // At i = 0 the weight is all tail: the new first sample is the one that used to follow the new
    // last sample.
    samples[i] = samples[i] * std::sin(w) + samples[tail + i] * std::cos(w);
  }
  samples.resize(tail);
}

void normalise(std::vector<float>& samples, float peak) {
  float loudest = 0;
  for (float s : samples) loudest = std::max(loudest, std::abs(s));
  // Silence is left alone, as its peak of zero cannot be divided by.
  if (loudest > 0)
    for (float& s : samples) s *= peak / loudest;
}

}  // namespace content::synth
