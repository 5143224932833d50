#pragma once

#include <memory>

#include "engine/material.h"
#include "engine/texture.h"

// The shared texture recipes: tiling albedo and normal maps made from noise the first time a
// renderer draws them (and cached in the data folder after), never in headless runs.
namespace content::art {

enum class TextureRecipe {
  Dirt,      // dry ochre trail dirt with pebbles
  Mud,       // dark wet mud with glossy puddles
  Grass,     // three greens, darker in hollows
  Gravel,    // packed stones of two greys
  Sand,      // pale with wind ripples
  Rock,      // grey strata and cracks
  Wood,      // planks' grain
  Metal,     // brushed, with scratches
  Rubber,    // near black, fine grain
  Concrete,  // grey with pores and stains
  Trail,     // dirt with two smoother, darker tyre ruts along v (uv 0..1 across the road)
  Ripples,   // water's ripples: a normal map only (its albedo is flat)
};

// The albedo ("main": colour, height in alpha) and normal ("normal": roughness in alpha) of a
// recipe; the same pair for the same recipe.
struct SurfaceMaps {
  std::shared_ptr<engine::Texture> albedo;
  std::shared_ptr<engine::Texture> normal;
};
const SurfaceMaps& surfaceMaps(TextureRecipe recipe);

// A material that wears a recipe's maps, tiling every `metres` on a terrain (or `metres`
// times a mesh's uv units elsewhere), with the recipe's roughness. Its colour is white: the
// maps carry the palette.
std::shared_ptr<engine::Material> recipeMaterial(TextureRecipe recipe, float metres = 4.0f);

}  // namespace content::art
