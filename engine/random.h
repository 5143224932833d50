#pragma once

#include <cstdint>

// The one source of randomness, seeded at start-up so runs repeat exactly.
namespace engine::Random {

void seed(std::uint64_t seed);
// Integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
int range(int minInclusive, int maxExclusive);
// Float in [minInclusive, maxInclusive].
float range(float minInclusive, float maxInclusive);
float value();

}  // namespace engine::Random
