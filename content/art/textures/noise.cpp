/*
 * Produces repeating noise by wrapping the lattice at a whole number of cells. The ridged form
 * folds the fractal one about its middle, while cell distance hashes wrapped cell numbers into
 * points.
 */
#include "content/art/textures/noise.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/noise.hpp>
#include <glm/vec3.hpp>

namespace content::art {

// Needs at least one octave, since the sum is divided by the total amplitude.
float fractalNoise(glm::vec2 p, int cells, int octaves, float seed) {
  float sum = 0, amplitude = 1, total = 0;
  float period = static_cast<float>(cells);
  for (int o = 0; o < octaves; ++o) {
    const glm::vec2 q = p * period + glm::vec2(seed * 17.3f, seed * 5.1f) * period;
    // The period equals the frequency, so every octave wraps over the unit square; doubling keeps
    // it whole.
    sum += amplitude * glm::perlin(q, glm::vec2(period));
    total += amplitude;
    period *= 2;
    amplitude *= 0.5f;
  }
  // The 0.75 stretches contrast and the clamp catches the overshoot: -0.8 becomes -0.1, then 0.
  return std::clamp(sum / total * 0.75f + 0.5f, 0.0f, 1.0f);
}

float ridgedNoise(glm::vec2 p, int cells, int octaves, float seed) {
  return 1.0f - std::abs(fractalNoise(p, cells, octaves, seed) * 2.0f - 1.0f);
}

namespace {
// A repeatable pseudo-random point inside cell (x, y).
glm::vec2 cellPoint(int x, int y, float seed) {
  const float h =
      std::sin(static_cast<float>(x) * 127.1f + static_cast<float>(y) * 311.7f + seed * 74.7f) *
      43758.5453f;
  const float k =
      std::sin(static_cast<float>(x) * 269.5f + static_cast<float>(y) * 183.3f + seed * 91.3f) *
      43758.5453f;
  return {h - std::floor(h), k - std::floor(k)};
}
}  // namespace

float cellDistance(glm::vec2 p, int cells, float seed) {
  const glm::vec2 q = p * static_cast<float>(cells);
  const int cx = static_cast<int>(std::floor(q.x)), cy = static_cast<int>(std::floor(q.y));
  // The point in the cell holding q is at most about 1.42 away, so this start value is always
  // replaced.
  float nearest = 2;
  for (int dy = -1; dy <= 1; ++dy) {
    for (int dx = -1; dx <= 1; ++dx) {
      const int x = cx + dx, y = cy + dy;
      // Wrapped cell numbers, so the points repeat with the texture.
      const int wx = ((x % cells) + cells) % cells, wy = ((y % cells) + cells) % cells;
      // The hash uses the wrapped cell but the position the unwrapped one: with 8 cells, cell -1
      // borrows cell 7's point yet stays beside q.
      const glm::vec2 point = glm::vec2(x, y) + cellPoint(wx, wy, seed);
      nearest = std::min(nearest, glm::length(q - point));
    }
  }
  return nearest;
}

}  // namespace content::art
