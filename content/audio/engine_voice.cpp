#include "content/audio/engine_voice.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

#include "content/audio/sound_cache.h"
#include "content/audio/synth.h"
#include "gameplay/vehicle/car_audio.h"

namespace content {

namespace {
using synth::kRate;
using synth::kTwoPi;

constexpr int kHarmonics = 8;
// The high clips are recorded at this many times the idle speed; the pitch rule plays them
// at its inverse, a quarter, of the low clips' pitch.
constexpr int kHighClipRatio = 4;

// Exact phase of `cycles` per `period` samples at sample `i`: whole cycles over the clip stay
// whole however long it is, where a float phase would drift.
float phaseAt(long long cycles, long long i, long long period) {
  return kTwoPi * static_cast<float>((cycles * i) % period) / static_cast<float>(period);
}

struct Partials {
  std::array<float, kHarmonics + 1> weight{};  // [0] is the half-rate tone
  std::array<float, kHarmonics + 1> phase{};
};

// Harmonics fall off as 1/n, faster with the throttle shut (a muffled overrun); under load
// the odd ones grow, which is what makes a labouring engine sound rough.
Partials partialsOf(const EngineLoop& loop) {
  Partials p;
  const float brightness = 0.72f + 0.28f * loop.load;
  p.weight[0] = 0.5f * loop.rumble;
  for (int n = 1; n <= kHarmonics; ++n) {
    float w = std::pow(brightness, static_cast<float>(n - 1)) / static_cast<float>(n);
    if (n > 1 && n % 2 == 1) w *= 1.0f + 1.5f * loop.load * loop.harshness;
    p.weight[static_cast<std::size_t>(n)] = w;
  }
  synth::Noise noise(0x5eed0ull + static_cast<std::uint64_t>(loop.firingHz));
  for (float& phase : p.phase) phase = kTwoPi * (0.5f + 0.5f * noise.next());
  return p;
}

// Combustion noise: a band of hiss above the firing tone, made into a loop of its own.
std::vector<float> combustionNoise(const EngineLoop& loop, std::size_t count) {
  const auto f = static_cast<float>(loop.firingHz);
  synth::BandNoise band(1.5f * f, std::min(10.0f * f + 800.0f, 5000.0f), 0x6a1e5ull);
  const std::size_t fade = synth::samplesIn(0.1f);
  std::vector<float> noise(count + fade);
  for (float& s : noise) s = band.next();
  synth::closeLoop(noise, fade);
  synth::normalise(noise, 1.0f);
  return noise;
}
}  // namespace

std::vector<float> synthesizeEngineLoop(const EngineLoop& loop) {
  const long long period = kRate;
  const auto count = static_cast<std::size_t>(loop.seconds) * kRate;
  const Partials p = partialsOf(loop);
  const std::vector<float> noise = combustionNoise(loop, count);
  const float noiseLevel = 0.05f + 0.4f * loop.load * loop.harshness;
  std::vector<float> out(count);
  for (std::size_t s = 0; s < count; ++s) {
    const auto i = static_cast<long long>(s);
    float value = p.weight[0] * std::sin(phaseAt(loop.firingHz, i, 2 * period) + p.phase[0]);
    for (int n = 1; n <= kHarmonics; ++n) {
      const auto k = static_cast<std::size_t>(n);
      value += p.weight[k] * std::sin(phaseAt(loop.firingHz * n, i, period) + p.phase[k]);
    }
    // Each firing gives a burst of noise: the hiss pulses at the firing rate.
    const float firing = 0.5f + 0.5f * std::cos(phaseAt(loop.firingHz, i, period));
    value += noiseLevel * noise[s] * (0.3f + 0.7f * firing * firing * firing);
    out[s] = value;
  }
  synth::normalise(out, 0.5f + 0.3f * loop.load);
  return out;
}

namespace {
std::string recipeOf(const EngineLoop& loop) {
  return "engine " + std::to_string(loop.firingHz) + " " + std::to_string(loop.seconds) + " " +
         std::to_string(loop.load) + " " + std::to_string(loop.harshness) + " " +
         std::to_string(loop.rumble);
}

std::shared_ptr<engine::AudioClip> clipOf(const std::string& name, const EngineLoop& loop) {
  return cachedClip(name, recipeOf(loop), [loop] { return synthesizeEngineLoop(loop); });
}

int idleClipHz(const EngineVoice& voice) {
  return std::max(1, static_cast<int>(std::lround(voice.firingHz(voice.idleRpm))));
}

EngineClips makeClips(const std::string& name, const EngineVoice& voice) {
  const int low = idleClipHz(voice);
  const int high = low * kHighClipRatio;
  const float h = voice.harshness;
  const float r = voice.rumble;
  return EngineClips{
      clipOf(name + "LowAccel", {low, 2, 1.0f, h, r}),
      clipOf(name + "LowDecel", {low, 2, 0.3f, h, r}),
      clipOf(name + "HighAccel", {high, 1, 1.0f, h, r}),
      clipOf(name + "HighDecel", {high, 1, 0.2f, h, r}),
  };
}
}  // namespace

const EngineClips& engineClips(const std::string& vehicleName, const EngineVoice& voice) {
  static std::map<std::string, EngineClips> made;
  const EngineLoop idle{idleClipHz(voice), 2, 1, voice.harshness, voice.rumble};
  const std::string key = vehicleName + " " + recipeOf(idle);
  auto it = made.find(key);
  if (it == made.end()) it = made.emplace(key, makeClips(vehicleName, voice)).first;
  return it->second;
}

void voiceEngine(CarAudio& audio, const std::string& vehicleName, const EngineVoice& voice) {
  const EngineClips& clips = engineClips(vehicleName, voice);
  audio.lowAccelClip = clips.lowAccel;
  audio.lowDecelClip = clips.lowDecel;
  audio.highAccelClip = clips.highAccel;
  audio.highDecelClip = clips.highDecel;
  // The low clips sound the idle at pitch 1; the rev limit is that many times faster.
  audio.lowPitchMin = 1.0f;
  audio.lowPitchMax = voice.revLimit / voice.idleRpm;
  audio.highPitchMultiplier = 1.0f / kHighClipRatio;
  // The clips' tone is the idle's firing rate rounded to whole hertz; this takes it back.
  audio.pitchMultiplier = voice.firingHz(voice.idleRpm) / static_cast<float>(idleClipHz(voice));
}

}  // namespace content
