#include "content/audio/effect_sounds.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "content/audio/sound_cache.h"
#include "content/audio/synth.h"
#include "gameplay/vehicle/car_audio_effects.h"

namespace content {

namespace {
using synth::kRate;
using synth::kTwoPi;

// Adds a burst that starts at `start`, swells over `attack` seconds and decays by e every
// `decay` seconds; a burst running past the end goes on at the start, so a loop made of bursts
// has no seam. Only a crisp sound may start at once: elsewhere a sudden start clicks.
void addBurst(std::vector<float>& out, std::size_t start, float gain, float decay,
              const std::function<float(float)>& wave, float attack = 0) {
  const std::size_t length = synth::samplesIn(attack + decay * 5);
  for (std::size_t i = 0; i < length; ++i) {
    const float t = static_cast<float>(i) / kRate;
    const float swell = attack > 0 ? std::min(1.0f, t / attack) : 1.0f;
    out[(start + i) % out.size()] += gain * swell * std::exp(-t / decay) * wave(t);
  }
}

// `count` bursts at even spacing, each pushed about by up to half a gap.
template <class Add>
void scatter(std::vector<float>& out, int count, synth::Noise& noise, Add add) {
  const float gap = static_cast<float>(out.size()) / static_cast<float>(count);
  for (int k = 0; k < count; ++k) {
    const float at = (static_cast<float>(k) + 0.5f * noise.next()) * gap;
    add(static_cast<std::size_t>(at + static_cast<float>(out.size())) % out.size());
  }
}

// A loop of filtered noise, its end blended into its start.
std::vector<float> noiseLoop(float seconds, float lowHz, float highHz, std::uint64_t seed) {
  const std::size_t fade = synth::samplesIn(0.1f);
  std::vector<float> out(synth::samplesIn(seconds) + fade);
  synth::BandNoise band(lowHz, highHz, seed);
  for (float& s : out) s = band.next();
  synth::closeLoop(out, fade);
  synth::normalise(out, 1.0f);
  return out;
}

std::vector<float> makeGravel() {
  std::vector<float> out = noiseLoop(2, 60, 400, 11);
  for (float& s : out) s *= 0.15f;  // the rolling rumble under the stones
  synth::Noise noise(12);
  synth::BandNoise grit(1200, 6000, 13);
  scatter(out, 140, noise, [&](std::size_t at) {
    const float gain = 0.4f + 0.6f * std::abs(noise.next());
    addBurst(out, at, gain, 0.002f + 0.003f * std::abs(noise.next()),
             [&grit](float) { return 3 * grit.next(); });
  });
  synth::normalise(out, 0.7f);
  return out;
}

std::vector<float> makeMud() {
  std::vector<float> out(synth::samplesIn(2), 0.0f);
  synth::Noise noise(21);
  synth::BandNoise slop(90, 500, 22);
  synth::LowPass dull(600);  // a second pole: mud keeps nothing bright
  scatter(out, 16, noise, [&](std::size_t at) {
    addBurst(
        out, at, 0.6f + 0.4f * std::abs(noise.next()), 0.04f,
        [&](float) { return 6 * dull(slop.next()); }, 0.01f);
  });
  scatter(out, 5, noise, [&](std::size_t at) {
    // A pop: a tone falling from 420 to 140 Hz as the tread lets go.
    addBurst(
        out, at, 0.5f, 0.02f, [](float t) { return std::sin(kTwoPi * (420 * t - 1400 * t * t)); },
        0.004f);
  });
  synth::normalise(out, 0.7f);
  return out;
}

std::vector<float> makeWater() {
  std::vector<float> out = noiseLoop(2, 1500, 7000, 31);
  for (float& s : out) s *= 0.25f;  // spray
  synth::Noise noise(32);
  synth::BandNoise splash(700, 8000, 33);
  scatter(out, 12, noise, [&](std::size_t at) {
    addBurst(
        out, at, 0.5f + 0.5f * std::abs(noise.next()), 0.05f + 0.06f * std::abs(noise.next()),
        [&splash](float) { return 2 * splash.next(); }, 0.008f);
  });
  synth::normalise(out, 0.7f);
  return out;
}

std::vector<float> makeWind() {
  std::vector<float> out = noiseLoop(4, 150, 900, 41);
  for (std::size_t i = 0; i < out.size(); ++i) {
    // Gusts in whole cycles over the loop's four seconds, so they loop too.
    const float t = static_cast<float>(i) / kRate;
    const float gust =
        0.7f + 0.2f * std::sin(kTwoPi * 0.25f * t) + 0.1f * std::sin(kTwoPi * 0.75f * t + 1.3f);
    out[i] *= gust;
  }
  synth::normalise(out, 0.6f);
  return out;
}

std::vector<float> makeThump() {
  std::vector<float> out(synth::samplesIn(0.4f), 0.0f);
  synth::BandNoise knock(40, 700, 51);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const float t = static_cast<float>(i) / kRate;
    // A body falling in tone from 70 to 45 Hz, and the knock of metal on its stop.
    const float body = std::sin(kTwoPi * (70 * t - 31 * t * t)) * std::exp(-t * 12);
    out[i] = body + 0.6f * knock.next() * std::exp(-t * 60);
  }
  synth::normalise(out, 0.9f);
  return out;
}

std::shared_ptr<engine::AudioClip> kept(const char* name,
                                        const std::function<std::vector<float>()>& make) {
  // The recipe is the code above; raise the number when it changes.
  return cachedClip(name, std::string(name) + " 1", make);
}
}  // namespace

std::shared_ptr<engine::AudioClip> gravelClip() {
  static const auto clip = kept("TyresGravel", makeGravel);
  return clip;
}

std::shared_ptr<engine::AudioClip> mudClip() {
  static const auto clip = kept("TyresMud", makeMud);
  return clip;
}

std::shared_ptr<engine::AudioClip> waterClip() {
  static const auto clip = kept("TyresWater", makeWater);
  return clip;
}

std::shared_ptr<engine::AudioClip> windClip() {
  static const auto clip = kept("Wind", makeWind);
  return clip;
}

std::shared_ptr<engine::AudioClip> thumpClip() {
  static const auto clip = kept("Thump", makeThump);
  return clip;
}

void voiceEffects(CarAudioEffects& effects) {
  if (!engine::Audio::audible()) return;
  effects.groundClips = {gravelClip(), mudClip(), waterClip()};
  effects.windClip = windClip();
  effects.thumpClip = thumpClip();
}

}  // namespace content
