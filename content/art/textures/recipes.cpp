/*
 * Turns a recipe into two procedural textures and a material that uses them. surfaceMaps() keeps
 * one pair per recipe, and each pair's fill callbacks share a single lazily made sampling, so the
 * recipe is evaluated over the grid once for both. Colour and height go into the albedo map,
 * normal and roughness into the other. recipeMaterial() then attaches the maps and sets their
 * scale.
 */
#include "content/art/textures/recipes.h"

#include <array>
#include <cmath>
#include <glm/geometric.hpp>
#include <string>
#include <vector>

#include "content/art/textures/texel_recipes.h"

namespace content::art {
namespace {

constexpr int kSize = 256;
// Bump when any recipe changes: cached pictures of the old recipes are then never read.
constexpr const char* kRecipeVersion = "1";

const char* recipeName(TextureRecipe recipe) {
  // Indexed by the enum's value, so the order has to match TextureRecipe. A new recipe needs a
  // name here and a larger cache in surfaceMaps(); past the end, at() throws.
  static constexpr std::array<const char*, 12> kNames{"dirt",   "mud",      "grass", "gravel",
                                                      "sand",   "rock",     "wood",  "metal",
                                                      "rubber", "concrete", "trail", "ripples"};
  return kNames.at(static_cast<std::size_t>(recipe));
}

// The recipe sampled over the whole texture, worked out once for both of its maps.
struct Sampled {
  std::vector<Texel> texels;
};

// Samples at texel centres, from 0.5/256 to 255.5/256, so no column or row is sampled twice where
// the texture wraps.
std::shared_ptr<const Sampled> sample(TextureRecipe recipe) {
  auto out = std::make_shared<Sampled>();
  out->texels.resize(static_cast<std::size_t>(kSize) * kSize);
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x)
      out->texels[static_cast<std::size_t>(y) * kSize + x] =
          recipeTexel(recipe, (glm::vec2(x, y) + 0.5f) / static_cast<float>(kSize));
  return out;
}

// Clamps before scaling, so values outside 0..1 saturate instead of wrapping round; 0.5 rounds to
// 128.
std::uint8_t byte(float v) {
  return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

void fillAlbedo(const Sampled& s, engine::Texture& texture) {
  auto& pixels = texture.pixels();
  for (std::size_t i = 0; i < s.texels.size(); ++i) {
    const Texel& t = s.texels[i];
    pixels[i * 4] = byte(t.colour.r);
    pixels[i * 4 + 1] = byte(t.colour.g);
    pixels[i * 4 + 2] = byte(t.colour.b);
    // Alpha carries the height, not opacity.
    pixels[i * 4 + 3] = byte(t.height);
  }
}

// Normals from the height's slope (wrapping at the edges); rows are stored top first, so the
// texture's v runs against y.
void fillNormal(const Sampled& s, float strength, engine::Texture& texture) {
  auto& pixels = texture.pixels();
  // Adding kSize before the remainder keeps it positive: x = -1 reads column 255, so slopes match
  // across the seam.
  const auto h = [&](int x, int y) {
    return s.texels[static_cast<std::size_t>((y + kSize) % kSize) * kSize + (x + kSize) % kSize]
        .height;
  };
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      const float du = (h(x + 1, y) - h(x - 1, y)) * 0.5f * strength;
      // Takes the row above minus the row below, the reverse of du's order, because v rises as y
      // falls.
      const float dv = (h(x, y - 1) - h(x, y + 1)) * 0.5f * strength;
      // Packs -1..1 into 0..1: level ground is stored as 128, 128, 255.
      const glm::vec3 n = glm::normalize(glm::vec3(-du, -dv, 1.0f)) * 0.5f + 0.5f;
      const std::size_t i = static_cast<std::size_t>(y) * kSize + x;
      pixels[i * 4] = byte(n.x);
      pixels[i * 4 + 1] = byte(n.y);
      pixels[i * 4 + 2] = byte(n.z);
      pixels[i * 4 + 3] = byte(s.texels[i].roughness);
    }
  }
}

SurfaceMaps makeMaps(TextureRecipe recipe) {
  // Both maps share one sampling, made by whichever the renderer asks for first.
  auto shared = std::make_shared<std::shared_ptr<const Sampled>>();
  // The closure holds its own reference to the shared slot, so the sampling outlives makeMaps()
  // and is kept as long as either callback is.
  const auto sampled = [shared, recipe]() -> const Sampled& {
    if (!*shared) *shared = sample(recipe);
    return **shared;
  };
  // The version is part of both names, as in texture-dirt-1-albedo, so bumping it renames the
  // maps.
  const std::string base = std::string("texture-") + recipeName(recipe) + "-" + kRecipeVersion;
  const float strength = reliefStrength(recipe);
  return {engine::Texture::procedural(base + "-albedo", kSize, kSize,
                                      [sampled](engine::Texture& t) { fillAlbedo(sampled(), t); }),
          engine::Texture::procedural(
              base + "-normal", kSize, kSize,
              [sampled, strength](engine::Texture& t) { fillNormal(sampled(), strength, t); })};
}

}  // namespace

const SurfaceMaps& surfaceMaps(TextureRecipe recipe) {
  static std::array<SurfaceMaps, 12> maps;
  SurfaceMaps& slot = maps.at(static_cast<std::size_t>(recipe));
  // An empty albedo marks a recipe not yet built. Slots live in a static array, so returned
  // references stay valid.
  if (!slot.albedo) slot = makeMaps(recipe);
  return slot;
}

std::shared_ptr<engine::Material> recipeMaterial(TextureRecipe recipe, float metres) {
  const SurfaceMaps& maps = surfaceMaps(recipe);
  auto material = engine::Material::create(recipeName(recipe), engine::Color::white());
  material->setTexture("main", maps.albedo);
  material->setTexture("normal", maps.normal);
  // Scale is the inverse of the tile size: 4 metres gives 0.25 repeats per uv unit, which fits uvs
  // in metres. The floor avoids dividing by zero.
  const float repeats = 1.0f / std::max(metres, 0.01f);
  material->setTextureScale("main", {repeats, repeats});
  material->setTextureScale("normal", {repeats, repeats});
  const Texel middle = recipeTexel(recipe, {0.5f, 0.5f});
  // One texel at the centre stands for the whole surface here; the varying roughness is in the
  // normal map's alpha.
  material->roughness = middle.roughness;
  return material;
}

}  // namespace content::art
