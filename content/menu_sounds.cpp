/*
 * Synthesises the interface's sounds as sample buffers and hands them out as shared clips. Each
 * make function sizes a buffer in seconds and fills it, mostly by mixing in notes through addNote,
 * then sets its level with normalise. The public functions make their clip on first use and keep
 * it in a local static; the back, purchase and reward cues wait until audio is audible.
 */
#include "content/menu_sounds.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "content/audio/sound_cache.h"
#include "content/audio/synth.h"

namespace content {

namespace {
using synth::kRate;
using synth::kTwoPi;
using synth::Noise;

// Equal temperament: 12 steps double the frequency. Note 69 is 440 Hz, so 57 gives 220 Hz and 81
// gives 880 Hz.
float noteHz(int midi) {
  return 440.0f * std::pow(2.0f, static_cast<float>(midi - 69) / 12.0f);
}

// Converts seconds to a sample index, dropping the fraction.
std::size_t at(float seconds) {
  return static_cast<std::size_t>(seconds * kRate);
}

// Adds a note of `length` seconds from `start`, shaped by a fast attack and an exponential decay.
template <class Wave>
void addNote(std::vector<float>& out, float start, float length, float gain, float decay,
             Wave wave) {
  const std::size_t first = at(start);
  // Clips the note to the room left in the buffer; a start beyond the end gives a count of zero.
  const std::size_t count = std::min(at(length), out.size() - std::min(first, out.size()));
  for (std::size_t i = 0; i < count; ++i) {
    const float t = static_cast<float>(i) / kRate;
    // The attack climbs to full level in 5 ms (0.005 * 200 = 1), which avoids a click at the
    // note's start.
    const float attack = std::min(1.0f, t * 200.0f);
    // Samples are added, not assigned, so overlapping notes mix.
    out[first + i] += gain * attack * std::exp(-decay * t) * wave(t);
  }
}

std::vector<float> makeMusic() {
  constexpr float kBeat = 0.5f;
  const int roots[] = {45, 41, 48, 43};  // A minor, F, C, G
  const int chords[][3] = {{57, 60, 64}, {53, 57, 60}, {60, 64, 67}, {55, 59, 62}};
  // Eight bars of four half-second beats fill exactly 16 s, playing the four chords twice.
  std::vector<float> out(at(16.0f), 0.0f);
  Noise noise;
  for (int bar = 0; bar < 8; ++bar) {
    const int chord = bar % 4;
    const float barStart = static_cast<float>(bar) * 4 * kBeat;
    for (int beat = 0; beat < 4; ++beat) {
      const float t0 = barStart + static_cast<float>(beat) * kBeat;
      const float bass = noteHz(roots[chord]);
      addNote(out, t0, kBeat, 0.5f, 4.0f, [bass](float t) {
        // The phase runs from 0 to 1 in each period; the wave is 1 at phase 0, -1 at 0.5 and back
        // to 1.
        const float phase = std::fmod(t * bass, 1.0f);
        return 4.0f * std::abs(phase - 0.5f) - 1.0f;  // triangle
      });
      if (beat % 2 == 0)
        addNote(out, t0, 0.15f, 0.8f, 25.0f,
                [](float t) { return std::sin(kTwoPi * (50.0f * t + 200.0f * t * t)); });
      for (int half = 0; half < 2; ++half) {
        const float t1 = t0 + static_cast<float>(half) * kBeat * 0.5f;
        // Eight half-beats walk the three chord notes as 0 1 2 0 1 2 0 1, an octave above the
        // table, and start over with each bar.
        const float tone = noteHz(chords[chord][(beat * 2 + half) % 3] + 12);
        addNote(out, t1, kBeat * 0.5f, 0.22f, 6.0f, [tone](float t) {
          return std::sin(kTwoPi * tone * t) + 0.3f * std::sin(kTwoPi * 2 * tone * t);
        });
        // The hiss falls only between beats. One generator serves the whole tune, so its sequence
        // runs on from hit to hit.
        if (half == 1)
          addNote(out, t1, 0.04f, 0.12f, 80.0f, [&noise](float) { return noise.next(); });
      }
    }
  }
  // Bass, kick and arpeggio gains add up to more than 1, so the level is set after everything is
  // mixed.
  synth::normalise(out, 0.8f);
  return out;
}

std::vector<float> makeClick() {
  std::vector<float> out(at(0.06f), 0.0f);
  Noise noise;
  // At a decay of 90 the tick falls to about 0.5% by 60 ms, so the buffer's end is not heard as a
  // cut.
  addNote(out, 0, 0.06f, 1.0f, 90.0f, [&noise](float t) {
    return 0.8f * std::sin(kTwoPi * 1800.0f * t) + 0.2f * noise.next();
  });
  synth::normalise(out, 0.7f);
  return out;
}

std::vector<float> makeOcean() {
  constexpr float kLength = 8.0f;
  std::vector<float> out(at(kLength), 0.0f);
  Noise noise;
  float low = 0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const float t = static_cast<float>(i) / kRate;
    low += 0.04f * (noise.next() - low);  // a soft low-pass makes hiss into surf
    // The swell goes from 0.2 up to 1 and back every 4 s, so 8 s holds two whole waves and the
    // loop joins at a quiet point.
    const float swell = 0.2f + 0.8f * 0.5f * (1.0f - std::cos(kTwoPi * t / 4.0f));
    out[i] = low * swell;
  }
  // The swell repeats at the loop point but the filtered noise does not, so the ends need joining.
  synth::closeLoop(out, at(0.25f));
  synth::normalise(out, 0.5f);
  return out;
}

// A struck bar: its first overtone sits 2.76 times above the note and fades faster.
float bell(float hz, float t) {
  return std::sin(kTwoPi * hz * t) + 0.35f * std::exp(-t * 20) * std::sin(kTwoPi * 2.76f * hz * t);
}

// Two soft notes stepping down a fourth: going back.
std::vector<float> makeBack() {
  std::vector<float> out(at(0.16f), 0.0f);
  addNote(out, 0, 0.07f, 0.8f, 45, [](float t) { return std::sin(kTwoPi * noteHz(88) * t); });
  // Starts 10 ms before the first note ends, so the two run together.
  addNote(out, 0.06f, 0.1f, 0.8f, 35, [](float t) { return std::sin(kTwoPi * noteHz(83) * t); });
  synth::normalise(out, 0.6f);
  return out;
}

// The till: the drawer's knock and two bright rings.
std::vector<float> makePurchase() {
  std::vector<float> out(at(0.6f), 0.0f);
  Noise noise(7);
  addNote(out, 0, 0.03f, 0.6f, 150, [&noise](float) { return noise.next(); });
  // Both rings last to the buffer's end: 0.03 + 0.57 and 0.11 + 0.49 are each 0.6 s.
  addNote(out, 0.03f, 0.57f, 0.7f, 7, [](float t) { return bell(noteHz(96), t); });
  addNote(out, 0.11f, 0.49f, 0.8f, 6, [](float t) { return bell(noteHz(100), t); });
  synth::normalise(out, 0.7f);
  return out;
}

// Four notes rising through a major chord, the last one left to ring: something won.
std::vector<float> makeReward() {
  std::vector<float> out(at(0.9f), 0.0f);
  const int notes[] = {84, 88, 91, 96};
  for (int n = 0; n < 4; ++n) {
    const float start = 0.07f * static_cast<float>(n);
    const float hz = noteHz(notes[n]);
    // Every note may ring to the end, but the first three decay at 14 and make way for the last,
    // which decays at 4.
    addNote(out, start, 0.9f - start, 0.6f, n == 3 ? 4.0f : 14.0f,
            [hz](float t) { return bell(hz, t); });
  }
  synth::normalise(out, 0.7f);
  return out;
}

// Cues only a listener needs are not made for a run nobody hears; once made, they are kept.
std::shared_ptr<engine::AudioClip> cue(std::shared_ptr<engine::AudioClip>& made, const char* name,
                                       std::vector<float> (*make)()) {
  // Returns null while nothing is made and audio is inaudible; a later call tries again, so
  // callers must accept null.
  if (!made && engine::Audio::audible()) made = cachedClip(name, std::string(name) + " 1", make);
  return made;
}
}  // namespace

// Made on the first call whether or not audio is audible, unlike the cues below.
std::shared_ptr<engine::AudioClip> menuMusicClip() {
  static const auto clip = cachedClip("MenuMusic", "menu music 1", makeMusic);
  return clip;
}

std::shared_ptr<engine::AudioClip> clickClip() {
  static const auto clip = cachedClip("Click", "click 1", makeClick);
  return clip;
}

std::shared_ptr<engine::AudioClip> oceanClip() {
  static const auto clip = cachedClip("Ocean", "ocean 1", makeOcean);
  return clip;
}

std::shared_ptr<engine::AudioClip> backClip() {
  static std::shared_ptr<engine::AudioClip> made;
  return cue(made, "Back", makeBack);
}

std::shared_ptr<engine::AudioClip> purchaseClip() {
  static std::shared_ptr<engine::AudioClip> made;
  return cue(made, "Purchase", makePurchase);
}

std::shared_ptr<engine::AudioClip> rewardClip() {
  static std::shared_ptr<engine::AudioClip> made;
  return cue(made, "Reward", makeReward);
}

}  // namespace content
