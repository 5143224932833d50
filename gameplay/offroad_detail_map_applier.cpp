/*
 * Sets, clears or shifts detail textures on each non-null entry of materials. The entries are
 * shared pointers, so a change shows wherever else the same material is used.
 */
#include "gameplay/offroad_detail_map_applier.h"

#include "engine/random.h"

void OffroadDetailMapApplier::ApplyDetailMaps() {
  for (auto& material : materials)
    if (material) {
      material->setTexture("_DetailAlbedoMap", DiffuseMap);
      material->setTexture("_DetailNormalMap", NormalMap);
    }
}

void OffroadDetailMapApplier::DeleteDetailMaps() {
  for (auto& material : materials)
    if (material) {
      material->setTexture("_DetailAlbedoMap", nullptr);
      material->setTexture("_DetailNormalMap", nullptr);
    }
}

void OffroadDetailMapApplier::RandomizeDetailMaps() {
  for (auto& material : materials)
    if (material) {
      // Drawn afresh for each material, so neighbouring surfaces do not get one common offset.
      const float x = engine::Random::value();
      const float y = engine::Random::value();
      material->setTextureOffset("_DetailAlbedoMap", {x, y});
    }
}
