/*
 * Synthesizes the level music as raw samples and wraps them in one clip. The first call to
 * levelMusicClip fills the buffer by summing two tones per sample; later calls return the same
 * shared clip.
 */
#include "content/hud/hud_sounds.h"

#include <array>
#include <cmath>
#include <vector>

#include "engine/math.h"

namespace content {

namespace {
constexpr int kRate = 22050;

float tone(float frequency, int sample) {
  return std::sin(2.0f * engine::kPi * frequency * static_cast<float>(sample) / kRate);
}
}  // namespace

std::shared_ptr<engine::AudioClip> levelMusicClip() {
  static const auto clip = [] {
    // Two bars of a pentatonic line over a low drone; notes in Hz, one per half second.
    constexpr std::array<float, 8> notes{220.0f, 261.6f, 293.7f, 329.6f,
                                         392.0f, 329.6f, 293.7f, 261.6f};
    constexpr int kNote = kRate / 2;
    std::vector<float> samples(notes.size() * kNote);
    for (std::size_t n = 0; n < notes.size(); ++n)
      for (int i = 0; i < kNote; ++i) {
        const int at = static_cast<int>(n) * kNote + i;
        const float envelope = std::exp(-static_cast<float>(i) / (kRate * 0.25f));
        // The absolute sample index keeps the 110 Hz drone unbroken across notes; over 8 * 0.5 = 4
        // s it makes 440 whole cycles, so the drone joins itself at the loop.
        samples[static_cast<std::size_t>(at)] =
            0.25f * envelope * tone(notes[n], at) + 0.08f * tone(110.0f, at);
      }
    return engine::AudioClip::create("LevelMusic", std::move(samples), kRate);
  }();
  return clip;
}

}  // namespace content
