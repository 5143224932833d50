/*
 * Draws its numbers from the current runtime's one generator, so the seed and the order of calls
 * fix the sequence.
 */
#include "engine/random.h"

#include "platform/runtime.h"

namespace engine::Random {

void seed(std::uint64_t value) {
  Runtime::current().random().seed(value);
}

int range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  // Widened to 64 bits because INT_MIN to INT_MAX spans more than an int holds.
  const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) -
                                               static_cast<std::int64_t>(minInclusive));
  return static_cast<int>(minInclusive +
                          static_cast<std::int64_t>(Runtime::current().random()() % span));
}

float value() {
  // The top 24 bits fit a float exactly, so the result stays below 1.
  return static_cast<float>(Runtime::current().random()() >> 40) / static_cast<float>(1 << 24);
}

float range(float minInclusive, float maxInclusive) {
  return minInclusive + (maxInclusive - minInclusive) * value();
}

}  // namespace engine::Random
