#pragma once

#include <glm/vec2.hpp>
#include <memory>

#include "engine/texture.h"

namespace desktop {

// Fractal Perlin noise in 0..1 that wraps around every `period` cells, stretched so that a
// threshold reads as a share of the area.
float tilingNoise(glm::vec2 p, float period, int octaves);

// The renderer's own ripples for water that brings no normal map: a tiling normal map of
// small waves, made on first use and kept in the data folder.
std::shared_ptr<engine::Texture> rippleTexture();

}  // namespace desktop
