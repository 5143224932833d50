#include "content/menu_sounds.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "content/audio/synth.h"

namespace content {

namespace {
using synth::kRate;
using synth::kTwoPi;
using synth::Noise;

float noteHz(int midi) {
  return 440.0f * std::pow(2.0f, static_cast<float>(midi - 69) / 12.0f);
}

std::size_t at(float seconds) {
  return static_cast<std::size_t>(seconds * kRate);
}

// Adds a note of `length` seconds from `start`, shaped by a fast attack and an exponential decay.
template <class Wave>
void addNote(std::vector<float>& out, float start, float length, float gain, float decay,
             Wave wave) {
  const std::size_t first = at(start);
  const std::size_t count = std::min(at(length), out.size() - std::min(first, out.size()));
  for (std::size_t i = 0; i < count; ++i) {
    const float t = static_cast<float>(i) / kRate;
    const float attack = std::min(1.0f, t * 200.0f);
    out[first + i] += gain * attack * std::exp(-decay * t) * wave(t);
  }
}

std::shared_ptr<engine::AudioClip> makeMusic() {
  constexpr float kBeat = 0.5f;
  const int roots[] = {45, 41, 48, 43};  // A minor, F, C, G
  const int chords[][3] = {{57, 60, 64}, {53, 57, 60}, {60, 64, 67}, {55, 59, 62}};
  std::vector<float> out(at(16.0f), 0.0f);
  Noise noise;
  for (int bar = 0; bar < 8; ++bar) {
    const int chord = bar % 4;
    const float barStart = static_cast<float>(bar) * 4 * kBeat;
    for (int beat = 0; beat < 4; ++beat) {
      const float t0 = barStart + static_cast<float>(beat) * kBeat;
      const float bass = noteHz(roots[chord]);
      addNote(out, t0, kBeat, 0.5f, 4.0f, [bass](float t) {
        const float phase = std::fmod(t * bass, 1.0f);
        return 4.0f * std::abs(phase - 0.5f) - 1.0f;  // triangle
      });
      if (beat % 2 == 0)
        addNote(out, t0, 0.15f, 0.8f, 25.0f,
                [](float t) { return std::sin(kTwoPi * (50.0f * t + 200.0f * t * t)); });
      for (int half = 0; half < 2; ++half) {
        const float t1 = t0 + static_cast<float>(half) * kBeat * 0.5f;
        const float tone = noteHz(chords[chord][(beat * 2 + half) % 3] + 12);
        addNote(out, t1, kBeat * 0.5f, 0.22f, 6.0f, [tone](float t) {
          return std::sin(kTwoPi * tone * t) + 0.3f * std::sin(kTwoPi * 2 * tone * t);
        });
        if (half == 1)
          addNote(out, t1, 0.04f, 0.12f, 80.0f, [&noise](float) { return noise.next(); });
      }
    }
  }
  synth::normalise(out, 0.8f);
  return engine::AudioClip::create("MenuMusic", std::move(out), kRate);
}

std::shared_ptr<engine::AudioClip> makeClick() {
  std::vector<float> out(at(0.06f), 0.0f);
  Noise noise;
  addNote(out, 0, 0.06f, 1.0f, 90.0f, [&noise](float t) {
    return 0.8f * std::sin(kTwoPi * 1800.0f * t) + 0.2f * noise.next();
  });
  synth::normalise(out, 0.7f);
  return engine::AudioClip::create("Click", std::move(out), kRate);
}

std::shared_ptr<engine::AudioClip> makeOcean() {
  constexpr float kLength = 8.0f;
  std::vector<float> out(at(kLength), 0.0f);
  Noise noise;
  float low = 0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const float t = static_cast<float>(i) / kRate;
    low += 0.04f * (noise.next() - low);  // a soft low-pass makes hiss into surf
    const float swell = 0.2f + 0.8f * 0.5f * (1.0f - std::cos(kTwoPi * t / 4.0f));
    out[i] = low * swell;
  }
  synth::closeLoop(out, at(0.25f));
  synth::normalise(out, 0.5f);
  return engine::AudioClip::create("Ocean", std::move(out), kRate);
}
}  // namespace

std::shared_ptr<engine::AudioClip> menuMusicClip() {
  static const auto clip = makeMusic();
  return clip;
}

std::shared_ptr<engine::AudioClip> clickClip() {
  static const auto clip = makeClick();
  return clip;
}

std::shared_ptr<engine::AudioClip> oceanClip() {
  static const auto clip = makeOcean();
  return clip;
}

}  // namespace content
