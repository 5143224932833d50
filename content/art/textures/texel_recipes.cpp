/*
 * Computes one surface point of a texture at a time: height, colour and roughness, from noise with
 * fixed seeds. recipeTexel picks the recipe's function, which samples noise at p, turns some of it
 * into 0..1 masks with smooth, and lays colours over a base by those masks. Height and roughness
 * come from the same masks, so a pebble or puddle lines up in shape, colour and gloss. The
 * functions here keep no state, so points may be computed in whatever order suits the caller.
 */
#include "content/art/textures/texel_recipes.h"

#include <algorithm>
#include <cmath>

#include "content/art/textures/noise.h"

namespace content::art {

using glm::vec2;
using glm::vec3;

namespace {

// Takes 0xRRGGBB, so 0x9C7A54 gives (156, 122, 84) / 255, about (0.61, 0.48, 0.33).
vec3 hex(unsigned rgb) {
  return vec3((rgb >> 16) & 0xff, (rgb >> 8) & 0xff, rgb & 0xff) / 255.0f;
}

// Eases from 0 at `from` to 1 at `to`. `from` may be the larger, which makes a falling mask:
// smooth(0.34, 0.29, 0.30) has t = 0.8 and gives about 0.9. The two must differ, or the division
// is by zero.
float smooth(float from, float to, float x) {
  const float t = std::clamp((x - from) / (to - from), 0.0f, 1.0f);
  return t * t * (3 - 2 * t);
}

// Sparse round stones: 1 at a stone's middle, 0 between stones.
float stones(vec2 p, int cells, float size, float seed) {
  // Full inside 55% of `size` and fading to 0 at `size`: for 0.22 the stone is whole up to 0.121
  // from its middle.
  return smooth(size, size * 0.55f, cellDistance(p, cells, seed));
}

Texel dirt(vec2 p) {
  const float n = fractalNoise(p, 4, 6);
  const float pebble = stones(p, 24, 0.22f, 3);
  vec3 colour = hex(0x9C7A54) * (0.92f + 0.16f * n);
  colour = glm::mix(colour, hex(0x7C6A55), pebble);
  // The weights add up to 1, so the height stays in 0..1 as long as the noise does.
  return {n * 0.6f + pebble * 0.4f, colour, 0.9f};
}

Texel mud(vec2 p) {
  // Two differently seeded noises bend the sampling point, each by at most 0.175 either way for
  // noise in 0..1, which makes the blotches irregular.
  const vec2 warp{fractalNoise(p, 3, 4, 1), fractalNoise(p, 3, 4, 2)};
  const float n = fractalNoise(p + (warp - 0.5f) * 0.35f, 4, 6, 3);
  // Puddles fill the hollows: below them the ground is flat, dark and glossy.
  const float puddle = smooth(0.34f, 0.29f, n);
  const vec3 colour = glm::mix(hex(0x4E3B2A) * (0.9f + 0.2f * n), hex(0x2E241B), puddle);
  // The floor of 0.31 lies inside the puddle's fade (0.34 to 0.29), so the ground levels out where
  // the puddle is already about 65% strong.
  return {std::max(n, 0.31f), colour, glm::mix(0.85f, 0.25f, puddle)};
}

Texel grass(vec2 p) {
  const float blades = fractalNoise(p, 32, 3, 4);
  const float patches = fractalNoise(p, 3, 4, 5);
  vec3 colour = glm::mix(hex(0x4A6A2E), hex(0x5E7F3A), smooth(0.3f, 0.55f, patches));
  // Applied after the first mix: patches under 0.3 keep the darkest green, 0.55 to 0.6 is purely
  // the middle one, and above 0.8 only the lightest is left.
  colour = glm::mix(colour, hex(0x7A9A45), smooth(0.6f, 0.8f, patches));
  colour *= 0.8f + 0.35f * blades;
  return {blades * 0.7f + patches * 0.3f, colour, 0.95f};
}

Texel gravel(vec2 p) {
  const float big = stones(p, 14, 0.5f, 6);
  const float small = stones(p, 30, 0.45f, 7);
  const float shade = fractalNoise(p, 8, 3, 8);
  vec3 colour = hex(0x8C857A) * (0.9f + 0.2f * shade);
  colour = glm::mix(colour, hex(0x6F6A62), small);
  // Mixed last so that big stones cover small ones. The height agrees: it takes the higher of the
  // two, with small stones held to 70%.
  colour = glm::mix(colour, hex(0xA39D92), big);
  return {std::max(big, small * 0.7f) * 0.8f + shade * 0.2f, colour, 0.85f};
}

Texel sand(vec2 p) {
  const float wobble = fractalNoise(p, 2, 3, 9);
  // 22 whole waves along v keep the ripples continuous across the tile's edge; a fraction would
  // leave a seam. The wobble shifts them by up to three waves.
  const float ripple = 0.5f + 0.5f * std::sin((p.y * 22.0f + wobble * 3.0f) * 6.2832f);
  const float grain = fractalNoise(p, 32, 2, 10);
  const vec3 colour = hex(0xC9B07A) * (0.95f + 0.1f * ripple) * (0.97f + 0.06f * grain);
  return {ripple * 0.7f + grain * 0.3f, colour, 0.95f};
}

Texel rock(vec2 p) {
  // Strata: the noise stretched along one axis; cracks: ridged noise.
  const float strata = fractalNoise(vec2(p.x, p.y * 0.25f) * vec2(1, 4), 4, 5, 11);
  // Only the top of the ridged noise counts, which leaves thin lines instead of broad bands.
  const float cracks = smooth(0.86f, 0.97f, ridgedNoise(p, 5, 4, 12));
  vec3 colour = hex(0x7D7A74) * (0.85f + 0.3f * strata);
  colour = glm::mix(colour, hex(0x5E5B56), cracks * 0.9f);
  return {strata * 0.8f - cracks * 0.4f + 0.3f, colour, 0.8f};
}

Texel wood(vec2 p) {
  const float warp = fractalNoise(p, 2, 3, 13);
  const float rings = 0.5f + 0.5f * std::sin((p.x * 12.0f + warp * 2.5f) * 6.2832f);
  const float grain = fractalNoise(vec2(p.x, p.y * 0.1f) * vec2(1, 10), 32, 2, 14);
  const float seam = smooth(0.03f, 0.0f, std::abs(std::fmod(p.x * 4.0f, 1.0f) - 0.5f) - 0.47f);
  vec3 colour = glm::mix(hex(0x8A6239), hex(0x6B4A2B), rings * 0.6f + grain * 0.4f);
  colour *= 1.0f - seam * 0.5f;
  return {rings * 0.4f + grain * 0.4f - seam * 0.5f + 0.3f, colour, 0.8f};
}

Texel metal(vec2 p) {
  const float brushed = fractalNoise(vec2(p.x, p.y * 0.02f) * vec2(1, 50), 64, 2, 15);
  const float scratches = smooth(0.95f, 0.99f, ridgedNoise(p, 7, 3, 16));
  // Distance from the tile's middle measured as a square, so the darkening follows the tile's four
  // borders, starting 0.08 inside them.
  const float edge = smooth(0.42f, 0.5f, std::max(std::abs(p.x - 0.5f), std::abs(p.y - 0.5f)));
  vec3 colour = hex(0xB8B8B8) * (0.93f + 0.1f * brushed);
  colour *= 1.0f - 0.25f * edge - 0.2f * scratches;
  // Scratches cut into the height and raise the roughness from 0.35 to 0.65, so they look dull
  // against the brushed metal.
  return {brushed * 0.3f - scratches * 0.3f + 0.5f, colour, 0.35f + 0.3f * scratches};
}

Texel rubber(vec2 p) {
  const float grain = fractalNoise(p, 48, 2, 17);
  return {grain, hex(0x1E1E1E) * (0.9f + 0.2f * grain), 0.9f};
}

Texel concrete(vec2 p) {
  const float stain = fractalNoise(p, 3, 5, 18);
  const float pores = stones(p, 40, 0.18f, 19);
  vec3 colour = hex(0x9A9790) * (0.88f + 0.2f * stain);
  colour *= 1.0f - pores * 0.3f;
  // The stone mask is subtracted here, which turns the same round shapes into pits.
  return {stain * 0.3f - pores * 0.4f + 0.5f, colour, 0.9f};
}

Texel trail(vec2 p) {
  Texel t = dirt(p);
  // Two ruts a track-width apart across the road (u), darker and packed smooth.
  const float rut =
      std::max(smooth(0.1f, 0.0f, std::abs(p.x - 0.3f)), smooth(0.1f, 0.0f, std::abs(p.x - 0.7f)));
  t.colour *= 1.0f - 0.22f * rut;
  // Pulls the height up to 80% of the way to 0.15, which nearly flattens the pebbles: 0.6 becomes
  // 0.24 in a rut's middle.
  t.height = glm::mix(t.height, 0.15f, rut * 0.8f);
  t.roughness = glm::mix(t.roughness, 0.7f, rut);
  return t;
}

Texel ripples(vec2 p) {
  const float n = fractalNoise(p, 6, 4, 20);
  return {n, vec3(1), 0.1f};
}

}  // namespace

Texel recipeTexel(TextureRecipe recipe, vec2 p) {
  switch (recipe) {
    case TextureRecipe::Dirt:
      return dirt(p);
    case TextureRecipe::Mud:
      return mud(p);
    case TextureRecipe::Grass:
      return grass(p);
    case TextureRecipe::Gravel:
      return gravel(p);
    case TextureRecipe::Sand:
      return sand(p);
    case TextureRecipe::Rock:
      return rock(p);
    case TextureRecipe::Wood:
      return wood(p);
    case TextureRecipe::Metal:
      return metal(p);
    case TextureRecipe::Rubber:
      return rubber(p);
    case TextureRecipe::Concrete:
      return concrete(p);
    case TextureRecipe::Trail:
      return trail(p);
    case TextureRecipe::Ripples:
      return ripples(p);
  }
  // Reached only by a value outside the enumerators, as each of them returns above.
  return dirt(p);
}

float reliefStrength(TextureRecipe recipe) {
  switch (recipe) {
    case TextureRecipe::Gravel:
      return 6.0f;
    case TextureRecipe::Rock:
      return 5.0f;
    case TextureRecipe::Ripples:
      return 3.0f;
    case TextureRecipe::Metal:
    case TextureRecipe::Rubber:
      return 1.5f;
    // A recipe without its own case, a newly added one included, gets this middling strength.
    default:
      return 3.5f;
  }
}

}  // namespace content::art
