/*
 * Makes noise that repeats without a seam and, from it, a normal map of ripples. tilingNoise needs
 * at least one octave, since it divides by the summed amplitudes.
 */
#include "platform/desktop/tiling_noise.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <glm/gtc/noise.hpp>
#include <glm/vec3.hpp>

namespace desktop {

float tilingNoise(glm::vec2 p, float period, int octaves) {
  float sum = 0, amplitude = 0.5f, norm = 0;
  for (int o = 0; o < octaves; ++o) {
    sum += amplitude * glm::perlin(p, glm::vec2(period));
    norm += amplitude;
    p *= 2.0f;
    // The period doubles along with the position, so each octave still repeats over the same
    // original distance; otherwise the finer ones would show a seam.
    period *= 2.0f;
    amplitude *= 0.5f;
  }
  // Fractal sums bunch up around the middle: stretched, so coverage reads as a share of sky.
  return std::clamp(sum / norm * 1.4f + 0.5f, 0.0f, 1.0f);
}

namespace {

void fillRipples(engine::Texture& texture) {
  const int size = texture.width();
  const auto height = [size](int x, int y) {
    // Adding size first keeps x = -1 from giving a negative remainder: at size 128 it reads column
    // 127, so slopes match across the border.
    const glm::vec2 p = glm::vec2((x + size) % size, (y + size) % size) / static_cast<float>(size);
    return tilingNoise(p * 8.0f, 8.0f, 4);
  };
  auto& pixels = texture.pixels();
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const float du = (height(x + 1, y) - height(x - 1, y)) * 3.0f;
      // Rows count downwards while v points up, hence y - 1 comes first.
      const float dv = (height(x, y - 1) - height(x, y + 1)) * 3.0f;
      const glm::vec3 n = glm::normalize(glm::vec3(-du, -dv, 1.0f)) * 0.5f + 0.5f;
      const std::size_t at = (static_cast<std::size_t>(y) * size + x) * 4;
      pixels[at] = static_cast<std::uint8_t>(n.x * 255);
      pixels[at + 1] = static_cast<std::uint8_t>(n.y * 255);
      pixels[at + 2] = static_cast<std::uint8_t>(n.z * 255);
      pixels[at + 3] = 26;
    }
  }
}

}  // namespace

std::shared_ptr<engine::Texture> rippleTexture() {
  // Built on the first call; later calls share the same texture.
  static const auto ripples = engine::Texture::procedural("water-ripples-2", 128, 128, fillRipples);
  return ripples;
}

}  // namespace desktop
