/*
 * Makes a flat water grid centred on the origin, with the depth under each vertex stored in its
 * colour, and the material to draw it with.
 */
#include "content/art/water.h"

#include <algorithm>
#include <cmath>

#include "content/art/textures/recipes.h"

namespace content::art {

namespace {
constexpr float kDeep = 2.0f;  // metres of water that look fully deep
}  // namespace

std::shared_ptr<engine::Mesh> waterMesh(engine::Vec2 size, float cell,
                                        const std::function<float(engine::Vec2)>& depthAt) {
  // Rounded up so that cells are never larger than asked: 10 m at a cell of 3 gives 5 columns, 2.5
  // apart. At least two keep the divisions below from being by zero.
  const int columns = std::max(2, static_cast<int>(std::ceil(size.x / cell)) + 1);
  const int rows = std::max(2, static_cast<int>(std::ceil(size.y / cell)) + 1);
  const float dx = size.x / static_cast<float>(columns - 1);
  const float dz = size.y / static_cast<float>(rows - 1);
  auto mesh = engine::Mesh::heightfield(
      std::vector<float>(static_cast<std::size_t>(columns) * rows), columns, rows, 1.0f);
  mesh->name = "Water";
  for (auto& p : mesh->positions) {
    p.x = p.x * dx - size.x * 0.5f;
    p.z = p.z * dz - size.y * 0.5f;
    // Alpha holds the share of full depth: 0.5 m gives 0.25, and ground above the water gives 0.
    const float depth = std::clamp(depthAt({p.x, p.z}) / kDeep, 0.0f, 1.0f);
    mesh->colors.push_back({1, 1, 1, depth});
  }
  ++mesh->revision;
  return mesh;
}

std::shared_ptr<engine::Material> waterMaterial() {
  auto material = engine::Material::create("Water", {0.31f, 0.541f, 0.545f, 0.55f});
  material->kind = engine::MaterialKind::Water;
  material->transparent = true;
  material->roughness = 0.1f;
  material->deepColor = {0.122f, 0.306f, 0.373f, 1};
  material->setTexture("normal", surfaceMaps(TextureRecipe::Ripples).normal);
  return material;
}

}  // namespace content::art
