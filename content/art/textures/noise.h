#pragma once

#include <glm/vec2.hpp>

// Noise that tiles: every function repeats over the unit square, so textures made from it wrap
// without a seam. Points are in texture space (0 to 1 across the texture).
namespace content::art {

// Fractal Perlin noise in 0..1: `cells` cells across at the first octave, then each octave
// twice as fine at half the strength (lacunarity 2, gain 0.5).
float fractalNoise(glm::vec2 p, int cells, int octaves, float seed = 0);
// Ridged noise in 0..1: 1 along thin crests, where plain noise crosses its middle (cracks).
float ridgedNoise(glm::vec2 p, int cells, int octaves, float seed = 0);
// Distance to the nearest of one random point per cell, in cells (pebbles, stones).
float cellDistance(glm::vec2 p, int cells, float seed = 0);

}  // namespace content::art
