#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "content/art/textures/recipes.h"

namespace content::art {

// One point of a recipe: how high the surface stands there (0..1), its colour (sRGB, 0..1)
// and how rough it is (0 mirror, 1 matt).
struct Texel {
  float height;
  glm::vec3 colour;
  float roughness;
};

// The recipe at texture point `p` (0..1 across, tiling).
Texel recipeTexel(TextureRecipe recipe, glm::vec2 p);
// How strongly the recipe's height turns its normals.
float reliefStrength(TextureRecipe recipe);

}  // namespace content::art
