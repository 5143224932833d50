#pragma once

#include <cstdint>
#include <vector>

// Small building blocks of the sounds we make: noise, gentle filters and loop seams.
namespace content::synth {

constexpr int kRate = 22050;
constexpr float kTwoPi = 6.28318530718f;

// Our own noise source: the game's seeded random service must not be drawn from here, or
// making a sound would shift every later random choice.
class Noise {
 public:
  explicit Noise(std::uint64_t seed = 0x0ff5eedull) : state_(seed) {}
  // Uniform in -1..1.
  float next() {
    state_ = state_ * 6364136223846793005ull + 1442695040888963407ull;
    return static_cast<float>(state_ >> 40) / static_cast<float>(1ull << 23) - 1.0f;
  }

 private:
  std::uint64_t state_;
};

// A one-pole low-pass filter; `cutoffHz` is where it has fallen by 3 dB.
class LowPass {
 public:
  explicit LowPass(float cutoffHz, int rate = kRate);
  float operator()(float in) { return state_ += gain_ * (in - state_); }

 private:
  float gain_;
  float state_ = 0;
};

// What the low-pass takes away: a one-pole high-pass filter.
class HighPass {
 public:
  explicit HighPass(float cutoffHz, int rate = kRate) : low_(cutoffHz, rate) {}
  float operator()(float in) { return in - low_(in); }

 private:
  LowPass low_;
};

// Noise between two cutoffs, for a band of hiss or rumble.
class BandNoise {
 public:
  BandNoise(float lowHz, float highHz, std::uint64_t seed)
      : noise_(seed), highPass_(lowHz), lowPass_(highHz) {}
  float next() { return lowPass_(highPass_(noise_.next())); }

 private:
  Noise noise_;
  HighPass highPass_;
  LowPass lowPass_;
};

std::size_t samplesIn(float seconds, int rate = kRate);
// Blends the last `fade` samples into the first ones and drops them, so that the sound runs
// on from its end into its start without a seam.
void closeLoop(std::vector<float>& samples, std::size_t fade);
// Scales the sound so its loudest sample reaches `peak`.
void normalise(std::vector<float>& samples, float peak);

}  // namespace content::synth
